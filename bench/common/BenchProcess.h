// Starting a program as a whole process, and timing it to its end, the way the benchmarks time
// the outside tools they compare with (and the product's own programs, so both sides pay for
// starting a process alike).
#pragma once

#include <sys/types.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct SpawnOptions {
  std::string outputPath;                               // standard output; /dev/null when empty
  std::string folder;                                   // the working folder; this process's when empty
  std::optional<std::vector<std::string>> environment;  // "NAME=value" entries; this process's when unset
};

// Starts argv[0] (a path) with argv, standard input from /dev/null and standard error to
// /dev/null, and returns its process id for the caller to wait for; throws std::runtime_error
// when it cannot be started.
pid_t Spawn(const std::vector<std::string>& argv, const SpawnOptions& options = {});

// The seconds a process took from its start to its end, and the processor time it spent in its
// own code (user) and in the kernel's on its behalf (system): reading a cached file is nearly all
// system time, the kernel's copy out of the page cache.
struct ProcessTimes {
  double seconds = 0;
  double user = 0;
  double system = 0;
};

// Runs argv as Spawn starts it, standard output to outputPath, and returns its times. A run is
// only a measure when it did its work: an exit code not among expectedExitCodes (cmp and grep say
// "different" and "no match" with 1), or an end by a signal, throws std::runtime_error, as does a
// program that cannot be started.
ProcessTimes RunProcessTimes(const std::vector<std::string>& argv, std::initializer_list<int> expectedExitCodes,
                             const std::string& outputPath = "");
// The same run; the seconds from its start to its end.
double RunProcess(const std::vector<std::string>& argv, std::initializer_list<int> expectedExitCodes,
                  const std::string& outputPath = "");

}  // namespace bench
