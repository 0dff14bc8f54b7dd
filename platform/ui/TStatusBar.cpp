// Status bars.
#include "ui/TStatusBar.h"

#include <QFrame>
#include <QLabel>

#include "rtl/Exception.h"
#include "ansitext/AnsiText.h"
#include "ui/ResizeNotifier.h"

namespace {
using StatusBarWidget = ResizeNotifier<QFrame>;
}

void TStatusPanel::SetText(const AnsiString& text) {
  m_text = text;
  m_label->setText(ToQString(text));
}

void TStatusPanel::SetWidth(int width) {
  // Negative widths become 0, and every change lays out the whole bar again.
  m_width = std::max(0, width);
  m_bar->LayOutPanels();
}

TStatusPanel* TStatusBar::Collection::Items(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return m_panels[static_cast<std::size_t>(index)].get();
}

TStatusPanel* TStatusBar::Collection::Add() {
  QLabel* label = MakePanelLabel(m_bar->Widget());
  // A panel added in simple mode starts hidden, as SetSimplePanel would have left it.
  label->setVisible(!m_bar->m_simplePanel);
  // The index is Count() before the push, so panels are numbered 0, 1, 2 in the order they are
  // added.
  m_panels.push_back(std::unique_ptr<TStatusPanel>(new TStatusPanel(m_bar, label, Count())));
  m_bar->LayOutPanels();
  return m_panels.back().get();
}

void TStatusBar::Collection::Clear() {
  // Each label is deleted explicitly; otherwise it would stay on the bar's widget after its panel
  // is gone.
  for (auto& panel : m_panels) delete panel->m_label;
  m_panels.clear();
}

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner, new StatusBarWidget), m_panels(this) {
  m_simpleLabel = new QLabel(Widget());
  m_simpleLabel->setTextFormat(Qt::PlainText);
  m_simpleLabel->hide();
  // Each resize of the bar lays the panels out again; the destructor clears this callback so it
  // cannot reach a bar being destroyed.
  static_cast<StatusBarWidget*>(Widget())->onResize = [this] { LayOutPanels(); };
  SetBounds(0, 0, 200, 19);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() {
  BeginDestroy();
  static_cast<StatusBarWidget*>(Widget())->onResize = nullptr;
}

QLabel* TStatusBar::MakePanelLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setTextFormat(Qt::PlainText);
  return label;
}

int TStatusBar::PanelWidthFor(const AnsiString& text) const {
  // The probe has no parent and is freed on return; it takes the bar's font so its size hint
  // matches a real panel showing that text.
  std::unique_ptr<QLabel> probe(MakePanelLabel(nullptr));
  probe->setFont(Widget()->font());
  probe->setText(ToQString(text));
  return probe->sizeHint().width();
}

void TStatusBar::LayOutPanels() {
  int x = 0;
  int height = Widget()->height();
  for (auto& panel : m_panels.m_panels) {
    // Panels run left to right at their own widths over the full height: widths 50 and 80 put them
    // at x 0 and 50; panels past the right edge are clipped by the bar.
    panel->m_label->setGeometry(x, 0, panel->m_width, height);
    x += panel->m_width;
  }
  // The simple label is always sized to the whole bar, whichever mode is on.
  m_simpleLabel->setGeometry(0, 0, Widget()->width(), height);
}

void TStatusBar::SetSimplePanel(bool simple) {
  m_simplePanel = simple;
  m_simpleLabel->setVisible(simple);
  for (auto& panel : m_panels.m_panels) panel->m_label->setVisible(!simple);
}

void TStatusBar::SetSimpleText(const AnsiString& text) {
  m_simpleText = text;
  m_simpleLabel->setText(ToQString(text));
}
