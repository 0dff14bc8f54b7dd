// File find and compare against grep -rlF, grep -rbaoF, find -iname and cmp -l on generated data.
// Product and tool are timed the same way, as whole processes that write their results to a
// file in the data folder, run alternately, and each row is followed by the user and system time
// of both sides' fastest runs; the results are checked against the tools' own output first
// (grep's byte offsets, cmp -l's list). The engines also run in process, for the
// longest time the windows would have gone without processing events (max_gap_ms; the target
// is under 100 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <utility>

#include "BenchData.h"
#include "BenchProcess.h"
#include "BenchSummary.h"
#include "engines/find_compare/FileCompareEngine.h"
#include "engines/find_compare/FileFindEngine.h"

namespace {

using Clock = std::chrono::steady_clock;

// Stands in for the window's message processing: records the longest gap between calls within
// one run, counting from the run's start to its end (where the window processes events again).
class GapRecorder {
public:
  void Start() { m_last = Clock::now(); }
  void Call() {
    const auto now = Clock::now();
    m_maxGap = std::max(m_maxGap, now - m_last);
    m_last = now;
  }
  void Finish() { Call(); }
  double MaxGapMs() const { return std::chrono::duration<double, std::milli>(m_maxGap).count(); }

private:
  Clock::time_point m_last = Clock::now();
  Clock::duration m_maxGap{};
};

std::string OutputFile(const std::string& name) { return bench::DataFolder() + "/find_compare/" + name; }

// Each of these returns the times its process took, and throws when it did not end as it should.
bench::ProcessTimes FindText(const std::string& folder, const std::string& output) {
  return bench::RunProcessTimes({FIND_COMPARE_TOOL, "find", folder, "*.*", kNeedle}, {0}, output);
}

// grep ends with 1 when nothing matched, with 2 on an error.
bench::ProcessTimes Grep(const std::string& options, const std::string& folder, const std::string& output) {
  return bench::RunProcessTimes({"/usr/bin/grep", options, kNeedle, folder}, {0, 1}, output);
}

bench::ProcessTimes CompareFiles(const std::string& a, const std::string& b, const std::string& output) {
  return bench::RunProcessTimes({FIND_COMPARE_TOOL, "compare", a, b}, {0}, output);
}

// cmp ends with 1 when the files differ, with 2 on an error.
bench::ProcessTimes Cmp(const std::string& a, const std::string& b, const std::string& output) {
  return bench::RunProcessTimes({"/usr/bin/cmp", "-l", a, b}, {0, 1}, output);
}

// The times of the fastest of the runs of one side, whose user and system time tell the work of
// the program itself from the kernel's (for a cached file, the copy out of the page cache).
class FastestRun {
public:
  // Hands back the run's seconds, for the timing.
  double Note(const bench::ProcessTimes& times) {
    if (times.seconds < m_fastest.seconds) m_fastest = times;
    return times.seconds;
  }
  const bench::ProcessTimes& Fastest() const { return m_fastest; }

private:
  bench::ProcessTimes m_fastest{INFINITY, 0, 0};
};

// Times the product and its reference alternately, records the row, and prints the user and
// system time of each side's fastest run beside it.
bench::Timings RecordAgainst(const std::string& measure, int rounds,
                             const std::function<bench::ProcessTimes()>& product,
                             const std::function<bench::ProcessTimes()>& reference, double target) {
  FastestRun ours, theirs;
  const bench::Timings times = bench::TimeAlternately(
      rounds, [&] { return ours.Note(product()); }, [&] { return theirs.Note(reference()); });
  bench::Record(measure, times.product * 1e3, times.reference * 1e3, "ms", bench::Goal::TimeAtMost, target);
  auto split = [](const bench::ProcessTimes& run) {
    char text[96];
    std::snprintf(text, sizeof text, "%.1f ms (user %.1f, system %.1f)", run.seconds * 1e3, run.user * 1e3,
                  run.system * 1e3);
    return std::string(text);
  };
  std::printf("%s: fastest runs, product %s, reference %s\n", measure.c_str(), split(ours.Fastest()).c_str(),
              split(theirs.Fastest()).c_str());
  return times;
}

using Matches = std::set<std::pair<std::string, uint64_t>>;

// The find's lines: a file's path, then "    Found at: %Xh" for each match in it.
Matches ProductMatches(const std::string& folder) {
  const std::string out = OutputFile("find_lines.txt");
  FindText(folder, out);
  Matches matches;
  std::ifstream in(out);
  std::string file;
  const std::string prefix = "    Found at: ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(prefix, 0) != 0)
      file = line;
    else
      matches.emplace(file, std::stoull(line.substr(prefix.size()), nullptr, 16));
  }
  return matches;
}

// grep -rbaoF: "path:offset:match" for each match.
Matches GrepMatches(const std::string& folder) {
  const std::string out = OutputFile("grep_offsets.txt");
  Grep("-rbaoF", folder, out);
  Matches matches;
  std::ifstream in(out);
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find(':');
    const size_t second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    matches.emplace(line.substr(0, first), std::stoull(line.substr(first + 1, second - first - 1)));
  }
  return matches;
}

// The compare's rows as the tool prints them: decimal offset, hex offset, the two bytes in hex.
std::vector<FileCompareRow> ProductRows(const std::string& a, const std::string& b) {
  const std::string out = OutputFile("compare_rows.txt");
  CompareFiles(a, b, out);
  std::vector<FileCompareRow> rows;
  std::ifstream in(out);
  FileCompareRow row;
  // The summary line at the end has fewer words and ends the reading.
  while (in >> row.decimalOffset >> row.hexOffset >> row.first >> row.second) rows.push_back(row);
  return rows;
}

// cmp -l: 1-based decimal offset, then the two bytes in octal.
std::vector<FileCompareRow> CmpRows(const std::string& a, const std::string& b) {
  const std::string out = OutputFile("cmp_list.txt");
  Cmp(a, b, out);
  std::vector<FileCompareRow> rows;
  std::ifstream in(out);
  uint64_t offset;
  std::string first, second;
  while (in >> offset >> first >> second) {
    rows.push_back(FileCompareRow::For(offset - 1, static_cast<unsigned char>(std::stoul(first, nullptr, 8)),
                                       static_cast<unsigned char>(std::stoul(second, nullptr, 8))));
  }
  return rows;
}

std::string TreeLabel(const BenchData& data) {
  return std::to_string(data.fileCount) + " files / " + std::to_string(data.actualTreeBytes >> 20) + " MB";
}

// The text find against grep listing the files (-rlF) and the offsets (-rbaoF) of the same word.
void BM_FindTextAgainstGrep(benchmark::State& state) try {
  const BenchData& data = GetBenchData();
  if (ProductMatches(data.tree) != GrepMatches(data.tree)) {
    state.SkipWithError("found offsets differ from grep's");
    return;
  }
  const std::string ours = OutputFile("find_out.txt");
  const std::string theirs = OutputFile("grep_out.txt");
  bench::Timings files, offsets;
  for (auto _ : state) {
    files = RecordAgainst(
        "File Find, text, " + TreeLabel(data) + " (grep -rlF)", 15, [&] { return FindText(data.tree, ours); },
        [&] { return Grep("-rlF", data.tree, theirs); }, 0.75);
    offsets = RecordAgainst(
        "File Find, text, " + TreeLabel(data) + " (grep -rbaoF)", 15, [&] { return FindText(data.tree, ours); },
        [&] { return Grep("-rbaoF", data.tree, theirs); }, 0.75);
  }
  state.counters["product_ms"] = offsets.product * 1e3;
  state.counters["grep_rlF_ms"] = files.reference * 1e3;
  state.counters["grep_rbaoF_ms"] = offsets.reference * 1e3;
} catch (const std::exception& e) {
  state.SkipWithError(e.what());
}

// The text find through a few large files that do not hold the word, against grep -rlF, which
// then reads them to their ends as well.
void BM_FindLargeFilesAgainstGrep(benchmark::State& state) try {
  const BenchData& data = GetBenchData();
  if (ProductMatches(data.largeFiles) != GrepMatches(data.largeFiles)) {
    state.SkipWithError("found offsets differ from grep's");
    return;
  }
  const std::string ours = OutputFile("find_out.txt");
  const std::string theirs = OutputFile("grep_out.txt");
  for (auto _ : state) {
    RecordAgainst(
        "File Find, text, " + std::to_string(data.compareSets.size()) + " large files / " +
            std::to_string(data.largeFilesBytes >> 20) + " MB (grep -rlF)",
        7, [&] { return FindText(data.largeFiles, ours); }, [&] { return Grep("-rlF", data.largeFiles, theirs); },
        0.75);
  }
} catch (const std::exception& e) {
  state.SkipWithError(e.what());
}

// A find by name that matches nothing, against find -iname.
void BM_FindNamesAgainstFind(benchmark::State& state) try {
  const BenchData& data = GetBenchData();
  bench::Timings times;
  for (auto _ : state) {
    times = bench::TimeAlternately(
        15,
        [&] {
          return bench::RunProcess({FIND_COMPARE_TOOL, "find", data.tree, "*.nomatch"}, {0});
        },
        [&] {
          return bench::RunProcess({"/usr/bin/find", data.tree, "-iname", "*.nomatch"}, {0});
        });
  }
  bench::Record("File Find, names, nothing matching, " + std::to_string(data.fileCount) + " files (find -iname)",
                times.product * 1e3, times.reference * 1e3, "ms", bench::Goal::TimeAtMost, 1.0);
} catch (const std::exception& e) {
  state.SkipWithError(e.what());
}

// Checks the compare's rows against cmp -l's list for the two files; throws when they differ.
void ExpectRowsAsCmp(const std::string& a, const std::string& b) {
  const std::vector<FileCompareRow> rows = ProductRows(a, b);
  if (rows.empty() || rows != CmpRows(a, b)) throw std::runtime_error("difference list differs from cmp -l for " + b);
}

// The compare against cmp, for each size of files: identical files (cmp stops at nothing), files
// with a few differences far apart, and files with a difference every kilobyte or few (cmp -l
// lists them all, as the compare does).
void BM_CompareAgainstCmp(benchmark::State& state) try {
  const BenchData& data = GetBenchData();
  for (const CompareSet& set : data.compareSets) {
    ExpectRowsAsCmp(set.identicalA, set.sparseChanges);
    ExpectRowsAsCmp(set.identicalA, set.denseChanges);
  }
  const std::string ours = OutputFile("compare_out.txt");
  const std::string theirs = OutputFile("cmp_out.txt");
  struct Case {
    std::string CompareSet::*second;
    std::string label;
    double target;
  };
  for (auto _ : state) {
    for (const CompareSet& set : data.compareSets) {
      const std::string size = std::to_string(set.bytes >> 20) + " MB";
      const uint64_t sparse = CmpRows(set.identicalA, set.sparseChanges).size();
      const Case cases[] = {
          {&CompareSet::identicalB, "identical " + size + " files", 0.3},
          {&CompareSet::sparseChanges, size + " files with " + std::to_string(sparse) + " differences", 0.3},
          {&CompareSet::denseChanges, size + " files with " + std::to_string(kDenseChanges) + " differences", 0.5},
      };
      for (const Case& c : cases) {
        const std::string& second = set.*c.second;
        RecordAgainst(
            "File Compare, " + c.label + " (cmp -l)", 7, [&] { return CompareFiles(set.identicalA, second, ours); },
            [&] { return Cmp(set.identicalA, second, theirs); }, c.target);
      }
    }
  }
} catch (const std::exception& e) {
  state.SkipWithError(e.what());
}

// In process: how long the windows would wait between two chances to process events. Returns the
// result lines listed over all iterations.
size_t RunFindInProcess(benchmark::State& state, const std::string& mask, const std::string& text) {
  const BenchData& data = GetBenchData();
  GapRecorder gaps;
  size_t lines = 0;
  for (auto _ : state) {
    FileFindEngine engine({[&](const std::string&) { ++lines; }, nullptr, [&] { gaps.Call(); }});
    gaps.Start();
    engine.Run({data.tree, mask, true, text});
    gaps.Finish();
  }
  state.counters["max_gap_ms"] = gaps.MaxGapMs();
  return lines;
}

void BM_FindTextInProcess(benchmark::State& state) {
  const BenchData& data = GetBenchData();
  size_t lines = RunFindInProcess(state, "*.*", std::string(kNeedle));
  state.counters["lines"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(data.actualTreeBytes * state.iterations()));
}

void BM_FindNamesInProcess(benchmark::State& state) {
  if (RunFindInProcess(state, "*.nomatch", {}) != 0) state.SkipWithError("a name matched");
  state.counters["files"] = GetBenchData().fileCount;
}

void Compare(benchmark::State& state, const std::string& b, uint64_t expected) {
  const CompareSet& set = GetBenchData().compareSets.front();
  GapRecorder gaps;
  for (auto _ : state) {
    FileCompareEngine engine;
    gaps.Start();
    engine.Open(set.identicalA, b);
    const auto result = engine.Compare({nullptr, nullptr, [&] { gaps.Call(); }});
    gaps.Finish();
    if (!result || result->differences != expected) state.SkipWithError("unexpected differences");
  }
  state.counters["max_gap_ms"] = gaps.MaxGapMs();
  state.SetBytesProcessed(static_cast<int64_t>(2 * set.bytes * state.iterations()));
}

void BM_CompareIdenticalInProcess(benchmark::State& state) {
  Compare(state, GetBenchData().compareSets.front().identicalB, 0);
}

void BM_CompareDifferentInProcess(benchmark::State& state) try {
  const CompareSet& set = GetBenchData().compareSets.front();
  static const uint64_t differences = CmpRows(set.identicalA, set.sparseChanges).size();
  Compare(state, set.sparseChanges, differences);
} catch (const std::exception& e) {
  state.SkipWithError(e.what());
}

void BM_CompareDenseInProcess(benchmark::State& state) {
  Compare(state, GetBenchData().compareSets.front().denseChanges, kDenseChanges);
}

}  // namespace

BENCHMARK(BM_FindTextAgainstGrep)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FindLargeFilesAgainstGrep)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FindNamesAgainstFind)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CompareAgainstCmp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FindTextInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindNamesInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompareIdenticalInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompareDifferentInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompareDenseInProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
