// Watching a started program from the event loop without blocking it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "os/Process.h"
#include "ui/ProcessWatcher.h"

namespace {

std::unique_ptr<Process> StartProbe(const std::string& arguments) {
  ProcessOptions options;
  options.program = PROBE_PATH;
  options.arguments = arguments;
  std::error_code error;
  auto process = Process::Start(options, error);
  EXPECT_TRUE(process) << error.message();
  return process;
}

// Runs the event loop until `done` holds or five seconds have passed.
template <typename Condition>
void RunEventsUntil(Condition done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

class ProcessWatcherTest : public ::testing::Test {
protected:
  int argc = 1;
  char name[16] = "watcher_tests";
  char* argv[2] = {name, nullptr};
  QCoreApplication app{argc, argv};
};

TEST_F(ProcessWatcherTest, FiresWhenTheProgramEndsWhileTheLoopKeepsRunning) {
  auto process = StartProbe("write /dev/null 300");
  ASSERT_TRUE(process);
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(10);
  std::optional<int> exitCode;
  ProcessWatcher watcher(std::move(process), [&](int code) { exitCode = code; });
  EXPECT_TRUE(watcher.Running());
  RunEventsUntil([&] { return exitCode.has_value(); });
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
    watcher.reset();
  });
  RunEventsUntil([&] { return watcher == nullptr; });
  EXPECT_EQ(exitCode, 3);
  QCoreApplication::processEvents();
}

}  // namespace
