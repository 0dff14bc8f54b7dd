// Time from starting Orreryide to its "Orrery+" window being on screen, with a warm file cache,
// against a bare Qt main window with a menu and a label started the same way, run alternately.
// Runs on $DISPLAY when it is set, otherwise on an Xvfb server of its own. Each start of the
// IDE uses a fresh copy of the program folder, so every run sees the shipped settings files.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BenchProcess.h"
#include "BenchSummary.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

void Stop(pid_t pid) {
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

// A display to run on: $DISPLAY, or a private Xvfb started here and stopped at exit.
class Display {
public:
  Display() {
    if (const char* d = std::getenv("DISPLAY"); d && *d) {
      m_name = d;
    } else {
      int pipeFds[2];
      if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe");
      bench::SpawnOptions options;
      options.environment.emplace();  // none
      m_server = bench::Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp"},
                              options);
      ::close(pipeFds[1]);
      std::string number;
      char c;
      while (::read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
      ::close(pipeFds[0]);
      if (number.empty()) throw std::runtime_error("Xvfb did not start");
      m_name = ":" + number;
    }
    m_display = XOpenDisplay(m_name.c_str());
    if (!m_display) throw std::runtime_error("cannot open display " + m_name);
  }
  ~Display() {
    if (m_display) XCloseDisplay(m_display);
    if (m_server > 0) Stop(m_server);
  }
  const std::string& Name() const { return m_name; }

  bool MainWindowShown() { return FindViewable(DefaultRootWindow(m_display)); }

private:
  bool FindViewable(Window window) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_display, window, &root, &parent, &children, &count)) return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
      char* name = nullptr;
      if (XFetchName(m_display, children[i], &name) && name) {
        XWindowAttributes attributes;
        found = std::string(name) == "Orrery+" && XGetWindowAttributes(m_display, children[i], &attributes) &&
                attributes.map_state == IsViewable;
        XFree(name);
      }
      if (!found) found = FindViewable(children[i]);
    }
    if (children) XFree(children);
    return found;
  }

  std::string m_name;
  pid_t m_server = -1;
  ::Display* m_display = nullptr;
};

std::vector<std::string> ChildEnvironment(const std::string& display) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(entry);
  }
  env.push_back("DISPLAY=" + display);
  env.push_back("QT_QPA_PLATFORM=xcb");
  return env;
}

// Seconds from the start of the process to its "Orrery+" window being viewable.
double TimeOneStart(Display& display, const std::string& program, const fs::path& folder,
                    const std::vector<std::string>& env) {
  bench::SpawnOptions options;
  options.folder = folder.string();
  options.environment = env;
  auto start = std::chrono::steady_clock::now();
  pid_t ide = bench::Spawn({program}, options);
  auto deadline = start + std::chrono::seconds(20);
  while (!display.MainWindowShown()) {
    if (std::chrono::steady_clock::now() > deadline) {
      Stop(ide);
      throw std::runtime_error("no \"Orrery+\" window within 20 s");
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Stop(ide);
  return seconds;
}

void BM_StartToMainWindowShown(benchmark::State& state) {
  try {
    Display display;
    fs::path work = fs::path(bench::DataFolder()) / ("startup-" + std::to_string(::getpid()));
    auto env = ChildEnvironment(display.Name());
    auto freshCopy = [&] {
      fs::remove_all(work);
      fs::copy(ORRERY_PROGRAM_DIR, work, fs::copy_options::recursive);
    };
    const std::string ide = (work / "Orreryide").string();
    freshCopy();
    // Warms the file cache for both.
    TimeOneStart(display, ide, work, env);
    TimeOneStart(display, BARE_QT_WINDOW, work, env);
    bench::Timings times;
    for (auto _ : state) {
      times = bench::TimeAlternately(
          15,
          [&] {
            freshCopy();
            return TimeOneStart(display, ide, work, env);
          },
          [&] { return TimeOneStart(display, BARE_QT_WINDOW, work, env); });
    }
    fs::remove_all(work);
    state.counters["ide_ms"] = times.product * 1e3;
    state.counters["bare_window_ms"] = times.reference * 1e3;
    state.counters["ide_median_ms"] = times.productMedian * 1e3;
    state.counters["bare_window_median_ms"] = times.referenceMedian * 1e3;
    bench::Record("Start-up to the \"Orrery+\" window shown (bare QMainWindow with menu and label)",
                  times.product * 1e3, times.reference * 1e3, "ms", bench::Goal::TimeAtMost, 1.1);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

}  // namespace

BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(1);
