// Watching a started program from the event loop without blocking it.
#include <gtest/gtest.h>

#include <QTimer>

#include "os/Process.h"
#include "rtl/Exception.h"
#include "ui/testing/UiTestDriver.h"
#include "ui/ProcessWatcher.h"

namespace {

// Records a failed start through EXPECT and returns nullptr, so each caller can ASSERT on the
// result.
std::unique_ptr<Process> StartProbe(const std::string& arguments) {
  ProcessOptions options;
  options.program = PROBE_PATH;
  options.arguments = arguments;
  auto started = Process::Start(options);
  EXPECT_TRUE(started) << started.error().message;
  return started ? std::move(*started) : nullptr;
}

class ProcessWatcherTest : public ::testing::Test {
protected:
  // gtest runs this once before the suite's first test, so the application exists before any timer
  // or watcher is made.
  static void SetUpTestSuite() { UserInput::EnsureApplication(); }
};

TEST_F(ProcessWatcherTest, FiresWhenTheProgramEndsWhileTheLoopKeepsRunning) {
  auto process = StartProbe("write /dev/null 300");
  ASSERT_TRUE(process);
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  // The ticker fires every 10 ms and only gets through if the event loop keeps turning while the
  // probe runs.
  ticker.start(10);
  std::optional<int> exitCode;
  // The watcher takes over the process; its handler receives the exit code once the program ends.
  ProcessWatcher watcher(std::move(process), [&](int code) { exitCode = code; });
  EXPECT_TRUE(watcher.Running());
  UserInput::RunUntil([&] { return exitCode.has_value(); });
  ASSERT_TRUE(exitCode);
  EXPECT_EQ(*exitCode, 0);
  EXPECT_FALSE(watcher.Running());
  // A blocking wait would have let no tick through during the program's 300 ms.
  EXPECT_GE(ticks, 5);
}

TEST_F(ProcessWatcherTest, HandlerMayEndTheWatcher) {
  auto process = StartProbe("exit 3");
  ASSERT_TRUE(process);
  std::unique_ptr<ProcessWatcher> watcher;
  int exitCode = -1;
  watcher = std::make_unique<ProcessWatcher>(std::move(process), [&](int code) {
    exitCode = code;
    // Destroys the watcher from inside its own handler; the loop below ends once the pointer is
    // null.
    watcher.reset();
  });
  UserInput::RunUntil([&] { return watcher == nullptr; });
  EXPECT_EQ(exitCode, 3);
  // Delivers any events still queued after the watcher is gone, while the test is still running.
  UserInput::ProcessEvents();
}

TEST_F(ProcessWatcherTest, HandlerExceptionIsShownNotThrownThroughTheLoop) {
  MessageBoxRecorder boxes;
  auto process = StartProbe("exit 0");
  ASSERT_TRUE(process);
  // The handler's exception must turn into exactly one message box, shown with a trailing period
  // added, not propagate out of the event loop.
  ProcessWatcher watcher(std::move(process), [](int) { throw Exception("Cannot open file out.txt"); });
  UserInput::RunUntil([&] { return boxes.Count() > 0; });
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().Text, "Cannot open file out.txt.");
  EXPECT_FALSE(watcher.Running());
}

}  // namespace
