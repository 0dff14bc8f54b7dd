// A started child program: started with posix_spawn and no shell, watched through a pidfd so a
// window can wait for it without blocking. The child is never killed by this object: a program
// may outlive the IDE, and one still running when its Process goes away is reaped in the
// background when it ends.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "os/ProcessOptions.h"
#include "rtl/Result.h"

class Process {
public:
  // Starts options.program with stdin from /dev/null, stdout and stderr as the options say,
  // and no other open descriptor. Fails as NotStarted, with the system's error, when it does
  // not start (missing file, not executable, folder missing, no capture file for a captured
  // stream).
  static Result<std::unique_ptr<Process>> Start(const ProcessOptions& options);

  // The argument vector Start passes: the program as given, then the split arguments.
  static std::vector<std::string> ArgumentVector(const ProcessOptions& options);

  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t Pid() const { return m_pid; }
  // Readable once the child has ended; -1 where the system offers no pidfd.
  int PidFd() const { return m_pidFd; }

  // True once the child has ended (never blocks); collects its exit status.
  bool HasEnded();
  // Blocks until the child ends; for callers without windows. Returns the exit code.
  int WaitForEnd();
  // The exit code once ended: the program's own, or 128 + signal number.
  std::optional<int> ExitCode() const { return m_exitCode; }

private:
  Process(pid_t pid, int pidFd) : m_pid(pid), m_pidFd(pidFd) {}
  void Collect(int status);

  pid_t m_pid;
  int m_pidFd;
  std::optional<int> m_exitCode;
};
