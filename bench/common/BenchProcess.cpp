// BenchProcess: posix_spawn, and waitpid for the end of a timed run.
#include "BenchProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

// The parent's environment, passed on when SpawnOptions gives none.
extern char** environ;

namespace bench {

namespace {

// The result points into the strings, so they must outlive it; the trailing null ends the list as
// posix_spawn requires.
std::vector<char*> NullEnded(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (const std::string& text : strings) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

std::string HowItEnded(int status) {
  if (WIFEXITED(status)) return "ended with exit code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
  return "ended in an unknown way";
}

}  // namespace

// The child reads from /dev/null and writes stdout to outputPath (created or truncated) or to
// /dev/null, and stderr to /dev/null; argv[0] is taken as a path, with no PATH search.
pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options) {
  std::vector<char*> args = NullEnded(argv);
  std::vector<char*> environment;
  if (options.environment) environment = NullEnded(*options.environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!options.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const char* output = options.outputPath.empty() ? "/dev/null" : options.outputPath.c_str();
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed =
      posix_spawn(&pid, args[0], &actions, nullptr, args.data(), options.environment ? environment.data() : environ);
  // The actions are destroyed before the throw, so they are freed on failure too.
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

ProcessTimes RunProcessTimes(const std::vector<std::string>& argv, std::initializer_list<int> expectedExitCodes,
                             const std::string& outputPath) {
  SpawnOptions options;
  options.outputPath = outputPath;
  // Timing starts before the spawn, so the wall time includes starting the process.
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = Spawn(argv, options);
  int status = 0;
  struct rusage usage {};
  // wait4 also fills in the child's CPU usage; a wait interrupted by a signal is retried.
  while (::wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for " + argv[0]);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A signal, or an exit code outside the list, throws: with {0}, exit code 1 gives "... ended
  // with exit code 1".
  const bool expected = WIFEXITED(status) && std::find(expectedExitCodes.begin(), expectedExitCodes.end(),
                                                       WEXITSTATUS(status)) != expectedExitCodes.end();
  if (!expected) throw std::runtime_error(argv[0] + " " + HowItEnded(status));
  // tv_sec 2 and tv_usec 500000 give 2.5 seconds.
  auto secondsOf = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return {seconds, secondsOf(usage.ru_utime), secondsOf(usage.ru_stime)};
}

double RunProcess(const std::vector<std::string>& argv, std::initializer_list<int> expectedExitCodes,
                  const std::string& outputPath) {
  return RunProcessTimes(argv, expectedExitCodes, outputPath).seconds;
}

}  // namespace bench
