// Speed of the code library: LZARI decoding line by line against the classic 1989 decoder, raw
// decoding and encoding, on varied assembler and on prose, opening documents of 1,000 and 10,000
// entries, and refusing a hostile library beside opening a valid one of the same size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "code_library/Codevault.h"
#include "ClassicLzari.h"
#include "BenchSummary.h"
#include "DataFile.h"
#include "VariedAssembler.h"
#include "code_library/LZAri.h"
#include "rtl/Exception.h"

// Live and peak heap bytes of the whole program, so a benchmark can tell what reading needs.
std::atomic<size_t> g_liveBytes{0};
std::atomic<size_t> g_peakBytes{0};

void* operator new(size_t size) {
  void* block = std::malloc(size ? size : 1);
  if (block == nullptr) throw std::bad_alloc();
  size_t live = g_liveBytes += malloc_usable_size(block);
  size_t peak = g_peakBytes.load();
  while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live)) {
  }
  return block;
}

void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  g_liveBytes -= malloc_usable_size(block);
  std::free(block);
}

void operator delete(void* block, size_t) noexcept { operator delete(block); }

namespace {

constexpr size_t kMegabyte = 1 << 20;

// Heap bytes that action needed at its peak beyond what was live before it.
template <typename Action>
double PeakHeapKB(Action action) {
  size_t before = g_liveBytes.load();
  g_peakBytes = before;
  action();
  return static_cast<double>(g_peakBytes.load() - before) / 1024.0;
}

std::string ProseText(size_t size) {
  static const char* const kWords[] = {
      "the",     "window", "shows", "a",        "library", "of",    "code",      "blocks", "that",    "user",
      "inserts", "into",   "page",  "while",    "editor",  "keeps", "its",       "lines",  "and",     "every",
      "project", "folder", "holds", "settings", "written", "by",    "wizard",    "when",   "program", "starts",
      "again",   "with",   "new",   "files",    "for",     "build", "assembler", "linker", "output",  "pane"};
  std::mt19937 random(2);
  std::string text;
  size_t lineStart = 0;
  while (text.size() < size) {
    text += kWords[random() % std::size(kWords)];
    unsigned mark = random() % 12;
    text += mark == 0 ? ". " : mark == 1 ? ", " : " ";
    if (text.size() - lineStart > 68) {
      text += "\r\n";
      lineStart = text.size();
    }
  }
  text.resize(size);
  return text;
}

// The texts by kind: 0 and 1 are 1 and 8 MB of varied assembler, 2 is 1 MB of prose.
enum Kind { kAsm1MB, kAsm8MB, kProse1MB };

const std::string& Text(int kind) {
  static const std::string texts[] = {VariedAssembler(kMegabyte), VariedAssembler(8 * kMegabyte), ProseText(kMegabyte)};
  return texts[kind];
}

const std::string& Container(int kind) {
  static const std::string containers[] = {LZAri::Encode(Text(0)), LZAri::Encode(Text(1)), LZAri::Encode(Text(2))};
  return containers[kind];
}

const char* Label(int kind) {
  static const char* const kLabels[] = {"1 MB asm", "8 MB asm", "1 MB prose"};
  return kLabels[kind];
}

std::string DecodeRaw(const std::string& container) {
  LZAri reader(container);
  std::string text;
  text.reserve(reader.TextSize());
  uint8_t token[64];
  while (int count = reader.DecodeToken(token)) text.append(reinterpret_cast<char*>(token), count);
  return text;
}

void BM_Encode(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::string& text = Text(kind);
  if (LZAri::Encode(text) != Container(kind)) {
    state.SkipWithError("encoding differs");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(LZAri::Encode(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetLabel(Label(kind));
}

void BM_DecodeRaw(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::string& container = Container(kind);
  if (DecodeRaw(container) != Text(kind)) {
    state.SkipWithError("decoding differs");
    return;
  }
  for (auto _ : state) {
    LZAri reader(container);
    uint8_t token[64];
    size_t total = 0;
    while (int count = reader.DecodeToken(token)) total += static_cast<size_t>(count);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Text(kind).size()));
  state.SetLabel(Label(kind));
}

// The lines as the code library reads them, joined again.
std::string ReadAllLines(const std::string& container) {
  LZAri reader(container);
  std::string text, line;
  text.reserve(reader.TextSize());
  for (reader.ReadLine(line); !line.empty(); reader.ReadLine(line)) text += line;
  return text;
}

// The line reader against the classic decoder on the same container, run alternately; both
// must give back the text.
void BM_DecodeReadLineAgainstClassic(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::string& container = Container(kind);
  const std::string& text = Text(kind);
  if (ReadAllLines(container) != text || ClassicLzariDecode(container) != text) {
    state.SkipWithError("decoding differs");
    return;
  }
  bench::Timings times;
  for (auto _ : state) {
    times = bench::TimeAlternately(
        kind == kAsm8MB ? 5 : 15,
        [&] { return bench::Seconds([&] { benchmark::DoNotOptimize(ReadAllLines(container)); }); },
        [&] { return bench::Seconds([&] { benchmark::DoNotOptimize(ClassicLzariDecode(container)); }); });
  }
  state.counters["product_ms"] = times.product * 1e3;
  state.counters["classic_ms"] = times.reference * 1e3;
  state.counters["speed_up"] = times.reference / times.product;
  state.counters["peak_heap_KB"] = PeakHeapKB([&] {
    LZAri reader(container);
    std::string line;
    for (reader.ReadLine(line); !line.empty(); reader.ReadLine(line)) {
    }
  });
  state.SetLabel(Label(kind));
  bench::Record(std::string("LZARI decode, ReadLine, ") + Label(kind) + " (classic 1989 decoder)", times.product * 1e3,
                times.reference * 1e3, "ms", bench::Goal::SpeedUpAtLeast, 1.5);
}

// A library of entries as the writer lays it out, written once per size and removed at exit.
std::string LibraryFile(int entries) {
  static std::map<int, bench::DataFile> files;
  auto found = files.find(entries);
  if (found != files.end()) return found->second.Path();
  std::string text = "// Owner: WIN32\r\n// Creator: Bench\r\n";
  for (int i = 0; i < entries; ++i) {
    std::string name = "Routine" + std::to_string(i);
    text += "// Function: " + name + "\r\n// Description\r\nDoes step " + std::to_string(i) + ".\r\n";
    text += "// Code\r\n" + name + " proc\r\n\tpush ebp\r\n\tmov ebp, esp\r\n\tleave\r\n\tret\r\n" + name + " endp\r\n";
  }
  text += "// End\r\n";
  const std::string name = "codevault-bench-" + std::to_string(entries) + ".scr";
  return files.try_emplace(entries, name, LZAri::Encode(text)).first->second.Path();
}

void BM_OpenDocument(benchmark::State& state) {
  int entries = static_cast<int>(state.range(0));
  std::string path = LibraryFile(entries);
  for (auto _ : state) {
    TSourceCode doc(const_cast<char*>(path.c_str()), const_cast<char*>(""));
    if (doc.numFunctions() != static_cast<unsigned long>(entries)) state.SkipWithError("entries lost");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * entries));
  // What opening needs at its peak, beside the document it keeps and the plain text it reads.
  double documentKB = 0;
  double peakKB = PeakHeapKB([&] {
    size_t before = g_liveBytes.load();
    TSourceCode doc(const_cast<char*>(path.c_str()), const_cast<char*>(""));
    documentKB = static_cast<double>(g_liveBytes.load() - before) / 1024.0;
  });
  state.counters["peak_heap_KB"] = peakKB;
  state.counters["document_KB"] = documentKB;
  TSourceCode doc(const_cast<char*>(path.c_str()), const_cast<char*>(""));
  state.counters["text_KB"] = static_cast<double>(doc.CreateBuffer(nullptr)) / 1024.0;
}

// A valid opcode library of about 4 MB on disk: entries of twenty lines of varied assembler each.
std::string ValidLibraryText(size_t bytes) {
  const std::string code = VariedAssembler(bytes);
  std::string text = "// Owner: 386\r\n";
  size_t entry = 0;
  for (size_t at = 0; at < code.size();) {
    text += "// Function: OP" + std::to_string(entry++) + "\r\n// Code\r\n";
    for (int line = 0; line < 20 && at < code.size(); ++line) {
      size_t end = code.find('\n', at);
      end = end == std::string::npos ? code.size() : end + 1;
      text.append(code, at, end - at);
      at = end;
    }
  }
  return text + "// End\r\n";
}

struct LibraryPair {
  std::unique_ptr<bench::DataFile> valid;
  std::unique_ptr<bench::DataFile> hostile;
  unsigned long validEntries = 0;
};

// The valid library, and the file that once froze the start for the same number of bytes: the
// declared length FF FF FF FF, then 0xFF bytes, which decode to one line that never ends.
const LibraryPair& HostileAndValidLibraries() {
  static LibraryPair pair = [] {
    constexpr size_t kWanted = 4 * kMegabyte;
    std::string container = LZAri::Encode(ValidLibraryText(3 * kWanted));
    container = LZAri::Encode(ValidLibraryText(3 * kWanted * kWanted / container.size() + kMegabyte / 8));
    LibraryPair made;
    made.valid = std::make_unique<bench::DataFile>("codevault-bench-valid.scr", container);
    std::string hostile = std::string("SCR\xFF\xFF\xFF\xFF", 7) + std::string(container.size() - 7, '\xFF');
    made.hostile = std::make_unique<bench::DataFile>("codevault-bench-hostile.scr", hostile);
    return made;
  }();
  return pair;
}

// Opens the library as the IDE does; the error text when the library refuses to be read.
std::string OpenLibrary(const std::string& path, unsigned long& entries) {
  try {
    TSourceCode doc(const_cast<char*>(path.c_str()), const_cast<char*>("386"));
    entries = doc.numFunctions();
    return "";
  } catch (const Exception& e) {
    return e.Message;
  }
}

void BM_HostileLibraryAgainstValid(benchmark::State& state) {
  const LibraryPair& libraries = HostileAndValidLibraries();
  const std::string& valid = libraries.valid->Path();
  const std::string& hostile = libraries.hostile->Path();
  unsigned long entries = 0;
  if (!OpenLibrary(valid, entries).empty() || entries < 1000 || OpenLibrary(hostile, entries) != "Read Error") {
    state.SkipWithError("the valid library must open and the hostile one fail with Read Error");
    return;
  }
  bench::Timings times;
  for (auto _ : state) {
    times = bench::TimeAlternately(
        5, [&] { return bench::Seconds([&] { benchmark::DoNotOptimize(OpenLibrary(hostile, entries)); }); },
        [&] { return bench::Seconds([&] { benchmark::DoNotOptimize(OpenLibrary(valid, entries)); }); });
  }
  state.counters["hostile_ms"] = times.product * 1e3;
  state.counters["valid_ms"] = times.reference * 1e3;
  state.counters["hostile_peak_heap_KB"] = PeakHeapKB([&] { OpenLibrary(hostile, entries); });
  state.counters["valid_peak_heap_KB"] = PeakHeapKB([&] { OpenLibrary(valid, entries); });
  state.counters["file_MB"] = static_cast<double>(libraries.valid->Size()) / kMegabyte;
  bench::Record("Refusing a hostile 4 MB opcodes.scr (opening a valid library of the same size)", times.product * 1e3,
                times.reference * 1e3, "ms", bench::Goal::TimeAtMost, 0.01);
}

BENCHMARK(BM_DecodeReadLineAgainstClassic)->Arg(kAsm1MB)->Arg(kAsm8MB)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DecodeRaw)->Arg(kAsm1MB)->Arg(kProse1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->Arg(kAsm1MB)->Arg(kProse1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostileLibraryAgainstValid)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
