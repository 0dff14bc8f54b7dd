// Framewright's message sink: a real box in a GUI process, standard error elsewhere, and the
// loaded library showing its errors through the host's application.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <thread>

#include "Framewright.h"
#include "HostMessageSink.h"
#include "SkeletonTestSupport.h"
#include "support/TempFolder.h"

namespace framewright {
namespace {

using orrery::os::MessageIcon;

// Checks where HostMessageSink sends a message. With no QApplication, or from a thread other than
// the GUI thread, it goes to standard error; otherwise it opens a modal QMessageBox. BoxAnswerer
// polls with a QTimer for the active modal widget, copies its text, caption and icon into a
// SeenBox, and accepts the box so each blocking ShowMessage call returns. App() builds one
// process-wide QApplication on first use, so the standard-error test has to run before any test
// that calls it.
struct SeenBox {
  QStringList texts;
  QString text;
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int count = 0;
};

// Answers every message box that opens while it lives, noting what it showed.
class BoxAnswerer {
public:
  explicit BoxAnswerer(SeenBox& seen) {
    // The lambda holds seen by reference, so the SeenBox must outlive the answerer. The timer
    // fires only while an event loop runs, such as the one a modal box runs while it is open.
    QObject::connect(&m_timer, &QTimer::timeout, [&seen] {
      // This is null when a tick comes before the box is up; the next tick tries again.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen.text = box->text();
      seen.texts << box->text();
      seen.caption = box->windowTitle();
      seen.icon = box->icon();
      ++seen.count;
      box->accept();
    });
    m_timer.start(10);
  }

private:
  QTimer m_timer;
};

// Runs first, before any application object exists.
TEST(HostMessageSinkTest, WithoutAnApplicationPrintsToStandardError) {
  // The QApplication from App() is never destroyed, so this check fails if any test that calls
  // App() runs earlier.
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  HostMessageSink sink;
  ::testing::internal::CaptureStderr();
  sink.Beep();
  sink.ShowMessage("File <x> not found", "Error", MessageIcon::Error);
  // Beep adds nothing to standard error, and the message is printed as the caption, a colon and a
  // space, then the text.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: File <x> not found\n");
}

QApplication& App() {
  // QApplication keeps argc and argv for its whole life, so both are static to outlive it.
  static int argc = 1;
  static char name[] = "framewright_gui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

TEST(HostMessageSinkTest, ShowsABoxWithTextCaptionAndIcon) {
  App();
  SeenBox seen;
  BoxAnswerer answerer(seen);
  HostMessageSink sink;
  sink.Beep();
  sink.ShowMessage("Path for file <a\\b.asm> not found ", "Error", MessageIcon::Error);
  // A count of 1 shows that the Beep before the message opened no box of its own.
  EXPECT_EQ(seen.count, 1);
  EXPECT_EQ(seen.text, "Path for file <a\\b.asm> not found ");
  EXPECT_EQ(seen.caption, "Error");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
}

TEST(HostMessageSinkTest, BytesThatAreNotUtf8AreShownAsWindows1252) {
  App();
  SeenBox seen;
  BoxAnswerer answerer(seen);
  HostMessageSink sink;
  // The first text is not valid UTF-8 and must be read as Windows-1252; the second is valid UTF-8
  // and comes through unchanged.
  sink.ShowMessage("File <caf\xe9 \x80>", "Error", MessageIcon::Error);
  sink.ShowMessage("File <caf\xc3\xa9>", "Error", MessageIcon::Error);
  EXPECT_EQ(seen.texts, QStringList({QString::fromUtf8("File <caf\xc3\xa9 \xe2\x82\xac>"),
                                     QString::fromUtf8("File <caf\xc3\xa9>")}));
}

TEST(HostMessageSinkTest, AWorkerThreadPrintsToStandardError) {
  App();
  HostMessageSink sink;
  ::testing::internal::CaptureStderr();
  // Even with an application present, a call from a worker thread prints instead of opening a box.
  std::thread worker([&sink] { sink.ShowMessage("Invalid file ID", "Error", MessageIcon::Error); });
  worker.join();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Invalid file ID\n");
}

TEST(HostMessageSinkTest, LoadedLibraryShowsItsErrorInTheHostsApplication) {
  App();
  void* library = ::dlopen(ORRERY_FRAMEWRIGHT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << ::dlerror();
  auto build = reinterpret_cast<int (*)(const TSkeletonParams*)>(::dlsym(library, "BuildSkeleton"));
  ASSERT_NE(build, nullptr);
  TempFolder folder{"framewright"};
  testing::Record record;
  record.TargetDir = folder.Path().string() + "/missing";
  const TSkeletonParams params = record.Params();
  SeenBox seen;
  {
    // The answerer's scope ends before the checks so its timer stops; the library's sink has to
    // reach this process's QApplication for the box to appear.
    BoxAnswerer answerer(seen);
    EXPECT_EQ(build(&params), 0);
  }
  EXPECT_EQ(seen.count, 1);
  EXPECT_EQ(seen.text.toStdString(), "Path for file <" + record.TargetDir + "/demo.asm> not found ");
  EXPECT_EQ(seen.caption, "Error");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  ::dlclose(library);
}

}  // namespace
}  // namespace framewright
