// The progress window while a library is written, with an application object in the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QWidget>
#include <string>

#include "code_library/Codevault.h"
#include "support/TempFolder.h"

namespace {

char* Text(const std::string& s) { return const_cast<char*>(s.c_str()); }

// Watches every window that is shown and counts the steps of its progress bar.
class ShowRecorder : public QObject {
public:
  // Sees every event in the application; only a Show of a top-level window is recorded, and
  // returning false lets each event go on to its widget.
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::Show && widget && widget->isWindow()) {
      ++shown;
      title = widget->windowTitle().toStdString();
      clientSize = widget->size();
      flags = widget->windowFlags();
      if (auto* bar = widget->findChild<QProgressBar*>("ProgressBar")) {
        barGeometry = bar->geometry();
        barMaximum = bar->maximum();
        // Counts every value change of the bar from here on; the bar is found by its object name
        // "ProgressBar".
        QObject::connect(bar, &QProgressBar::valueChanged, [this] { ++steps; });
      }
    }
    return false;
  }
  int shown = 0;
  int steps = 0;
  std::string title;
  QSize clientSize;
  QRect barGeometry;
  int barMaximum = 0;
  Qt::WindowFlags flags;
};

TEST(ProgressWindow, ShowsWhileOutputScrCompressesAndIsGoneAfterwards) {
  int argc = 1;
  char name[] = "progress_test";
  char* argv[] = {name, nullptr};
  // Unlike the boundary test, an application object exists here, so OutputSCR shows its progress
  // window.
  QApplication application(argc, argv);
  ShowRecorder recorder;
  application.installEventFilter(&recorder);

  TempFolder folder{"codevault"};
  TSourceCode doc(Text(folder / "none.scr"), Text(""));
  auto* e = new TCodeElement(Text("Fill"), Text("WIN32"));
  // Forty appended lines make a text long enough for the bar to step many times.
  for (int i = 0; i < 40; ++i) e->InsertLine(0, Text("  mov [edi+" + std::to_string(i) + "], al"), imAppend);
  doc.Add(e);
  doc.OutputSCR(Text(folder / "out.scr"));

  EXPECT_EQ(recorder.shown, 1);
  EXPECT_EQ(recorder.title, "Building SCR File...");
  EXPECT_EQ(recorder.clientSize, QSize(207, 32));
  EXPECT_EQ(recorder.barGeometry, QRect(8, 8, 193, 17));
  EXPECT_EQ(recorder.barMaximum, 100);
  EXPECT_FALSE(recorder.flags & Qt::WindowCloseButtonHint);
  // CreateBuffer with no buffer returns the text's size including its closing NUL, so one is taken
  // off.
  unsigned long size = doc.CreateBuffer(nullptr) - 1;
  // The expected count follows from the text length: a 1260-byte text would give (1260 - 60) / 12
  // = 100 steps.
  EXPECT_EQ(recorder.steps, static_cast<int>((size - 60) / (size / 100)));
  // Once OutputSCR returns, the window is no longer among the top-level widgets.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    EXPECT_NE(window->windowTitle().toStdString(), "Building SCR File...");
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "out.scr"));
}

}  // namespace
