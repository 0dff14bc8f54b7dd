// Starting a program as a whole process and timing it to its end, the way the benchmarks time
// the outside tools they compare with (and the product's own programs, so both sides pay for
// starting a process alike).
#pragma once

#include <string>
#include <vector>

namespace bench {

struct ProcessTimes {
  double wall = 0;  // seconds from the start to the end of the process
  double cpu = 0;   // its user and system time
  int exitCode = -1;
};

// Runs argv[0] (a path) with argv, standard output to outputPath (or /dev/null when empty),
// standard error to /dev/null; throws std::runtime_error when it cannot be started.
ProcessTimes RunProcess(const std::vector<std::string>& argv, const std::string& outputPath = "");

}  // namespace bench
