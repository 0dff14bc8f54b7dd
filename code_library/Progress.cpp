// Progress: a small dialog-style window with one progress bar, centred on the screen.
#include "code_library/Progress.h"

#include <QFont>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

TWorking* Working = nullptr;

TWorking::TWorking(QWidget* owner) : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Working");
  setWindowTitle("Building SCR File...");
  QFont font("MS Sans Serif");
  font.setPixelSize(11);
  setFont(font);
  setFixedSize(207, 32);

  ProgressBar = new QProgressBar(this);
  ProgressBar->setObjectName("ProgressBar");
  ProgressBar->setGeometry(8, 8, 193, 17);
  ProgressBar->setRange(0, 100);
  ProgressBar->setValue(0);
  ProgressBar->setTextVisible(false);

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void TWorking::StepIt() {
  int next = ProgressBar->value() + 1;
  ProgressBar->setValue(next > ProgressBar->maximum() ? ProgressBar->minimum() : next);
  // No events are processed while compressing, so the bar paints itself at once.
  ProgressBar->repaint();
}
