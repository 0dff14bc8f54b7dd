// The comparisons `make bench` sums up at its end: each measure against its reference, timed in
// the same run on the same input, and the ratio between them set against its target.
//
// A benchmark records its rows as it finishes them; they are printed when the program ends and,
// when ORRERY_BENCH_SUMMARY names a file, appended to it for the table of the whole run.
#pragma once

#include <functional>
#include <string>

namespace bench {

// How the ratio of a row is formed and what it must reach.
enum class Goal {
  TimeAtMost,      // product time / reference time, at most the target
  SpeedUpAtLeast,  // reference time / product time, at least the target
  RateAtLeast,     // the product's rate alone (no reference), at least the target
};

void Record(const std::string& measure, double product, double reference, const std::string& unit, Goal goal,
            double target);

// The times in seconds of the two sides, run alternately so that a change in the machine's load
// falls on both alike: the best of the rounds, as other programs on the machine can only ever
// add to a time, and the median.
struct Timings {
  double product = 0;  // the best
  double reference = 0;
  double productMedian = 0;
  double referenceMedian = 0;
};
Timings TimeAlternately(int rounds, const std::function<double()>& product, const std::function<double()>& reference);
// The best of rounds runs of one side alone.
double BestSeconds(int rounds, const std::function<double()>& run);

// Seconds of wall-clock time that action takes.
double Seconds(const std::function<void()>& action);

// The folder generated inputs live in: bench-data/ in the build folder.
std::string DataFolder();

}  // namespace bench
