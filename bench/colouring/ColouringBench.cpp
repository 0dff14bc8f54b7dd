// SourceFileToRtf on generated varied assembler at 1, 5 and 32 MB: its rate in process, and
// against `highlight -O rtf --syntax=asm` on the same file when that is installed, as a whole
// process of its own (and, as a figure beside it, called in process). Also 1 MB of Pascal and of
// C in process, a file of one long line against the same text in lines, and reading the RTF back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "BenchProcess.h"
#include "BenchSummary.h"
#include "DataFile.h"
#include "VariedAssembler.h"
#include "colouring/SourceFileToRtf.h"
#include "rtf/RtfReader.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHighlight = "/usr/bin/highlight";
constexpr std::size_t kMegabyte = 1 << 20;

constexpr std::array<std::string_view, 8> kPascalLines = {"procedure TForm%.Button1Click(Sender: TObject);",
                                                          "var I: Integer; { loop counter }",
                                                          "begin",
                                                          "  for I := 0 to 10 do Writeln('it''s ', I, #13);",
                                                          "  (* a block comment *) if I > $10 then Exit;",
                                                          "  Result := 1.5E3 * I; // scaled",
                                                          "end;",
                                                          ""};
constexpr std::array<std::string_view, 8> kCLines = {"static int function%(const char *text, unsigned long count)",
                                                     "{",
                                                     "    /* walk the text */ for (int i = 0; i < count; i++) {",
                                                     "        if (text[i] == '\\\\') continue; // escaped",
                                                     "        total += i * 0x1F;",
                                                     "    }",
                                                     "    return printf(\"%lu\\n\", total);",
                                                     "}"};

template <std::size_t N>
std::string Generate(const std::array<std::string_view, N>& lines, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + 128);
  for (std::size_t n = 0; text.size() < bytes; ++n) {
    std::string line(lines[n % N]);
    const std::size_t mark = line.find('%');
    if (mark != std::string::npos) line.replace(mark, 1, std::to_string(n));
    text += line;
    text += "\r\n";
  }
  return text;
}

using bench::DataFile;

const DataFile& Assembler(int megabytes) {
  static const DataFile one("varied1.asm", VariedAssembler(kMegabyte));
  static const DataFile five("varied5.asm", VariedAssembler(5 * kMegabyte));
  static const DataFile thirtyTwo("varied32.asm", VariedAssembler(32 * kMegabyte));
  return megabytes == 1 ? one : megabytes == 5 ? five : thirtyTwo;
}

bool LooksLikeRtf(const std::string& rtf, std::size_t sourceSize) {
  return rtf.size() >= sourceSize && rtf.rfind("{\\rtf1", 0) == 0 && rtf.back() == '}';
}

void Convert(benchmark::State& state, const DataFile& file) {
  std::string rtf;
  SourceFileToRtf(file.Path(), true, true, rtf);
  if (!LooksLikeRtf(rtf, file.Size())) {
    state.SkipWithError("unexpected RTF");
    return;
  }
  for (auto _ : state) {
    SourceFileToRtf(file.Path(), true, true, rtf);
    benchmark::DoNotOptimize(rtf.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.Size()));
}

// In process, file to RTF: the rate, from the best of several runs.
void BM_AsmInProcess(benchmark::State& state) {
  const int megabytes = static_cast<int>(state.range(0));
  const DataFile& file = Assembler(megabytes);
  std::string rtf;
  SourceFileToRtf(file.Path(), true, true, rtf);
  if (!LooksLikeRtf(rtf, file.Size())) {
    state.SkipWithError("unexpected RTF");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    seconds = bench::BestSeconds(megabytes == 32 ? 5 : 15, [&] {
      return bench::Seconds([&] { SourceFileToRtf(file.Path(), true, true, rtf); });
    });
  }
  const double rate = static_cast<double>(file.Size()) / kMegabyte / seconds;
  state.counters["MB_per_s"] = rate;
  bench::Record("SourceFileToRtf in process, " + std::to_string(megabytes) + " MB varied asm", rate, NAN, "MB/s",
                bench::Goal::RateAtLeast, 200);
}

// highlight as a whole process against SourceFileToRtf as a whole process of its own (file to
// RTF file, as highlight works); each writes its RTF to a file in the data folder. The call in
// process (file to RTF, as the editor calls it) is timed against highlight too, but only shown
// as counters: a call does not pay for starting a process, so it is no like-for-like comparison.
void BM_AsmAgainstHighlight(benchmark::State& state) try {
  const int megabytes = static_cast<int>(state.range(0));
  const DataFile& file = Assembler(megabytes);
  if (!fs::exists(kHighlight)) {
    state.SkipWithError("highlight is not installed");
    return;
  }
  const std::string ours = file.Path() + ".ours.rtf";
  const std::string theirs = file.Path() + ".highlight.rtf";
  auto process = [&] { return bench::RunProcess({COLOUR_FILE_TO_RTF, file.Path(), ours}, {0}); };
  auto highlight = [&] {
    return bench::RunProcess({kHighlight, "-O", "rtf", "--syntax=asm", "-i", file.Path(), "-o", theirs}, {0});
  };
  std::string rtf;
  auto inProcess = [&] { return bench::Seconds([&] { SourceFileToRtf(file.Path(), true, true, rtf); }); };
  // A first run of each, untimed, so that one that fails is reported before any figure.
  process();
  highlight();
  const int rounds = megabytes == 32 ? 3 : 5;
  bench::Timings processes, calls;
  for (auto _ : state) {
    processes = bench::TimeAlternately(rounds, process, highlight);
    calls = bench::TimeAlternately(rounds, inProcess, highlight);
  }
  fs::remove(ours);
  fs::remove(theirs);
  state.counters["in_process_ms"] = calls.product * 1e3;
  state.counters["in_process_speed_up"] = calls.reference / calls.product;
  state.counters["process_ms"] = processes.product * 1e3;
  state.counters["highlight_ms"] = processes.reference * 1e3;
  const std::string size = std::to_string(megabytes) + " MB varied asm";
  bench::Record("SourceFileToRtf as a process vs highlight -O rtf process, " + size, processes.product * 1e3,
                processes.reference * 1e3, "ms", bench::Goal::SpeedUpAtLeast, 15);
} catch (const std::exception& e) {
  state.SkipWithError(e.what());
}

void BM_Pascal1MB(benchmark::State& state) {
  static const DataFile file("bench1.pas", Generate(kPascalLines, kMegabyte));
  Convert(state, file);
}
void BM_C1MB(benchmark::State& state) {
  static const DataFile file("bench1.c", Generate(kCLines, kMegabyte));
  Convert(state, file);
}

// A file is coloured as it is read, whole lines at a time: a file without line breaks must cost
// no more than the same text in lines. The comment marks are blanked, so both hold the same
// tokens.
void BM_OneLineAgainstLines(benchmark::State& state) {
  std::string lined = VariedAssembler(16 * kMegabyte);
  std::replace(lined.begin(), lined.end(), ';', ' ');
  std::string single = lined;
  std::replace_if(
      single.begin(), single.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  const DataFile oneLine("oneline16.asm", single);
  const DataFile lines("lines16.asm", lined);
  std::string rtf;
  SourceFileToRtf(oneLine.Path(), true, true, rtf);
  if (!LooksLikeRtf(rtf, oneLine.Size())) {
    state.SkipWithError("unexpected RTF");
    return;
  }
  bench::Timings timings;
  for (auto _ : state) {
    timings = bench::TimeAlternately(
        5, [&] { return bench::Seconds([&] { SourceFileToRtf(oneLine.Path(), true, true, rtf); }); },
        [&] { return bench::Seconds([&] { SourceFileToRtf(lines.Path(), true, true, rtf); }); });
  }
  state.counters["one_line_ms"] = timings.product * 1e3;
  state.counters["lines_ms"] = timings.reference * 1e3;
  bench::Record("SourceFileToRtf, 16 MB asm in one line vs in lines", timings.product * 1e3, timings.reference * 1e3,
                "ms", bench::Goal::TimeAtMost, 1.5);
}

// The editor reads the coloured RTF back with the platform's reader.
void BM_ReadColouredAsm5MB(benchmark::State& state) {
  const DataFile& file = Assembler(5);
  std::string rtf;
  SourceFileToRtf(file.Path(), true, true, rtf);
  if (RtfReader::Read(rtf).text.size() < file.Size() / 2) {
    state.SkipWithError("unexpected text");
    return;
  }
  for (auto _ : state) {
    RtfDocument doc = RtfReader::Read(rtf);
    benchmark::DoNotOptimize(doc.text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}

}  // namespace

BENCHMARK(BM_AsmInProcess)->Arg(1)->Arg(5)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AsmAgainstHighlight)->Arg(1)->Arg(5)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Pascal1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_C1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLineAgainstLines)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadColouredAsm5MB)->Unit(benchmark::kMillisecond);
