// File find and compare against grep -rF, grep -rbaoF, find -iname and cmp on generated data.
// Each engine benchmark also reports the longest time the windows would have gone without
// processing events (max_gap_ms; the target is under 100 ms). The results are checked once
// against the tools' own output before timing: grep's byte offsets, and cmp -l's list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "BenchData.h"
#include "engines/FileCompareEngine.h"
#include "engines/FileFindEngine.h"
#include "os/Process.h"
#include "os/ProcessCaptureFile.h"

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

// Runs a tool to its end; with `capturePath` its output lands there, else in /dev/null.
bool RunTool(const std::string& program, const std::string& arguments, const std::string& capturePath = "") {
  ProcessOptions options;
  options.program = program;
  options.arguments = arguments;
  std::unique_ptr<ProcessCaptureFile> capture;
  std::error_code error;
  if (!capturePath.empty()) {
    capture = ProcessCaptureFile::Create(capturePath, error);
    if (!capture) return false;
    options.captureFd = capture->Fd();
    options.output = ProcessStream::Capture;
  }
  auto process = Process::Start(options, error);
  return process && process->WaitForEnd() <= 1;
}

std::set<std::pair<std::string, uint64_t>> EngineMatches(const BenchData& data) {
  std::set<std::pair<std::string, uint64_t>> matches;
  std::string file;
  FileFindEngine engine({[&](const std::string& line) {
                           const std::string prefix = "    Found at: ";
                           if (line.rfind(prefix, 0) != 0) {
                             file = line;
                             return;
                           }
                           matches.emplace(file, std::stoull(line.substr(prefix.size()), nullptr, 16));
                         },
                         nullptr, nullptr});
  engine.Run({data.tree, "*.*", true, std::string(kNeedle)});
  return matches;
}

std::set<std::pair<std::string, uint64_t>> GrepMatches(const BenchData& data) {
  const std::string out = "/tmp/orrery_bench_find_compare/grep_offsets.txt";
  RunTool("/usr/bin/grep", std::string("-rbaoF ") + kNeedle + " " + data.tree, out);
  std::set<std::pair<std::string, uint64_t>> matches;
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    const size_t first = line.find(':');
    const size_t second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    matches.emplace(line.substr(0, first), std::stoull(line.substr(first + 1, second - first - 1)));
  }
  return matches;
}

// cmp -l: 1-based decimal offset, then the two bytes in octal.
std::vector<FileCompareRow> CmpList(const BenchData& data) {
  const std::string out = "/tmp/orrery_bench_find_compare/cmp_list.txt";
  RunTool("/usr/bin/cmp", "-l " + data.identicalA + " " + data.sparseChanges, out);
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

FileCompareEngine::Result CompareWithEngine(const std::string& a, const std::string& b, GapRecorder& gaps,
                                            std::vector<FileCompareRow>* rows = nullptr) {
  FileCompareEngine engine;
  gaps.Start();
  engine.Open(a, b);
  auto result = engine.Compare({[&](const FileCompareRow& row) {
                                  if (rows) rows->push_back(row);
                                },
                                nullptr, [&] { gaps.Call(); }});
  gaps.Finish();
  return result;
}

void BM_FindText(benchmark::State& state) {
  const BenchData& data = GetBenchData();
  static const bool sameAsGrep = EngineMatches(data) == GrepMatches(data);
  if (!sameAsGrep) {
    state.SkipWithError("found offsets differ from grep's");
    return;
  }
  GapRecorder gaps;
  size_t lines = 0;
  for (auto _ : state) {
    FileFindEngine engine({[&](const std::string&) { ++lines; }, nullptr, [&] { gaps.Call(); }});
    gaps.Start();
    engine.Run({data.tree, "*.*", true, std::string(kNeedle)});
    gaps.Finish();
  }
  state.counters["max_gap_ms"] = gaps.MaxGapMs();
  state.counters["lines"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(data.treeBytes * state.iterations()));
}

void BM_GrepRF(benchmark::State& state) {
  const BenchData& data = GetBenchData();
  for (auto _ : state) RunTool("/usr/bin/grep", std::string("-rF ") + kNeedle + " " + data.tree);
  state.SetBytesProcessed(static_cast<int64_t>(data.treeBytes * state.iterations()));
}

void BM_GrepRbaoF(benchmark::State& state) {
  const BenchData& data = GetBenchData();
  for (auto _ : state) RunTool("/usr/bin/grep", std::string("-rbaoF ") + kNeedle + " " + data.tree);
  state.SetBytesProcessed(static_cast<int64_t>(data.treeBytes * state.iterations()));
}

void BM_FindNamesNoMatch(benchmark::State& state) {
  const BenchData& data = GetBenchData();
  GapRecorder gaps;
  size_t lines = 0;
  for (auto _ : state) {
    FileFindEngine engine({[&](const std::string&) { ++lines; }, nullptr, [&] { gaps.Call(); }});
    gaps.Start();
    engine.Run({data.tree, "*.nomatch", true, {}});
    gaps.Finish();
  }
  if (lines != 0) state.SkipWithError("a name matched");
  state.counters["max_gap_ms"] = gaps.MaxGapMs();
  state.counters["files"] = data.fileCount;
}

void BM_FindIname(benchmark::State& state) {
  const BenchData& data = GetBenchData();
  for (auto _ : state) RunTool("/usr/bin/find", data.tree + " -iname *.nomatch");
  state.counters["files"] = data.fileCount;
}

void BM_CompareIdentical(benchmark::State& state) {
  const BenchData& data = GetBenchData();
  static const bool sameAsCmp = [&] {
    GapRecorder unused;
    std::vector<FileCompareRow> rows;
    CompareWithEngine(data.identicalA, data.sparseChanges, unused, &rows);
    return !rows.empty() && rows == CmpList(data);
  }();
  if (!sameAsCmp) {
    state.SkipWithError("difference list differs from cmp -l");
    return;
  }
  GapRecorder gaps;
  for (auto _ : state) {
    if (CompareWithEngine(data.identicalA, data.identicalB, gaps).differences != 0) state.SkipWithError("differences");
  }
  state.counters["max_gap_ms"] = gaps.MaxGapMs();
  state.SetBytesProcessed(static_cast<int64_t>(2 * data.compareBytes * state.iterations()));
}

void BM_Cmp(benchmark::State& state) {
  const BenchData& data = GetBenchData();
  for (auto _ : state) RunTool("/usr/bin/cmp", data.identicalA + " " + data.identicalB);
  state.SetBytesProcessed(static_cast<int64_t>(2 * data.compareBytes * state.iterations()));
}

}  // namespace

BENCHMARK(BM_FindText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GrepRF)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GrepRbaoF)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindNamesNoMatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindIname)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompareIdentical)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Cmp)->Unit(benchmark::kMillisecond)->UseRealTime();
