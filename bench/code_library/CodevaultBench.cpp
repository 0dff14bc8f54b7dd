// Speed of the code library: LZARI decoding (raw and line by line) and encoding on assembler-like
// text and on prose, and opening documents of 1,000 and 10,000 entries.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

#include "code_library/Codevault.h"
#include "code_library/LZAri.h"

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

constexpr size_t kTextSize = 1 << 20;

// Heap bytes that action needed at its peak beyond what was live before it.
template <typename Action>
double PeakHeapKB(Action action) {
  size_t before = g_liveBytes.load();
  g_peakBytes = before;
  action();
  return static_cast<double>(g_peakBytes.load() - before) / 1024.0;
}

std::string AssemblerText() {
  static const char* const kMnemonics[] = {"mov", "push", "pop", "add", "sub", "cmp", "jne", "call",
                                           "lea", "xor", "test", "jmp", "inc", "ret"};
  static const char* const kOperands[] = {"eax, ebx", "ecx", "[ebp+8]", "edx, [esi+4]", "0",
                                          "offset szTitle", "eax, 1", "esp, 12", "WndProc", "edi"};
  std::mt19937 random(1);
  std::string text;
  int label = 0;
  while (text.size() < kTextSize) {
    unsigned pick = random() % 16;
    if (pick == 0) {
      text += "@@L" + std::to_string(label++) + ":\r\n";
    } else if (pick == 1) {
      text += "; ---- " + std::to_string(random() % 1000) + " bytes follow ----\r\n";
    } else {
      text += "\t";
      text += kMnemonics[random() % std::size(kMnemonics)];
      text += "\t";
      text += kOperands[random() % std::size(kOperands)];
      text += "\r\n";
    }
  }
  text.resize(kTextSize);
  return text;
}

std::string ProseText() {
  static const char* const kWords[] = {
      "the", "window", "shows", "a", "library", "of", "code", "blocks", "that", "user", "inserts",
      "into", "page", "while", "editor", "keeps", "its", "lines", "and", "every", "project",
      "folder", "holds", "settings", "written", "by", "wizard", "when", "program", "starts",
      "again", "with", "new", "files", "for", "build", "assembler", "linker", "output", "pane"};
  std::mt19937 random(2);
  std::string text;
  size_t lineStart = 0;
  while (text.size() < kTextSize) {
    text += kWords[random() % std::size(kWords)];
    unsigned mark = random() % 12;
    text += mark == 0 ? ". " : mark == 1 ? ", " : " ";
    if (text.size() - lineStart > 68) {
      text += "\r\n";
      lineStart = text.size();
    }
  }
  text.resize(kTextSize);
  return text;
}

const std::string& Text(int kind) {
  static const std::string texts[] = {AssemblerText(), ProseText()};
  return texts[kind];
}

const std::string& Container(int kind) {
  static const std::string containers[] = {LZAri::Encode(Text(0)), LZAri::Encode(Text(1))};
  return containers[kind];
}

std::string DecodeRaw(const std::string& container) {
  LZAri reader(container);
  std::string text;
  text.reserve(reader.TextSize());
  uint8_t token[64];
  while (int count = reader.DecodeToken(token)) text.append(reinterpret_cast<char*>(token), count);
  return text;
}

void Label(benchmark::State& state) { state.SetLabel(state.range(0) == 0 ? "asm" : "prose"); }

void BM_Encode(benchmark::State& state) {
  const std::string& text = Text(static_cast<int>(state.range(0)));
  if (LZAri::Encode(text) != Container(static_cast<int>(state.range(0)))) {
    state.SkipWithError("encoding differs");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(LZAri::Encode(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  Label(state);
}

void BM_DecodeRaw(benchmark::State& state) {
  const std::string& container = Container(static_cast<int>(state.range(0)));
  if (DecodeRaw(container) != Text(static_cast<int>(state.range(0)))) {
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
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextSize));
  Label(state);
}

size_t ReadAllLines(const std::string& container) {
  LZAri reader(container);
  std::string line;
  size_t total = 0;
  for (reader.ReadLine(line); !line.empty(); reader.ReadLine(line)) total += line.size();
  return total;
}

void BM_DecodeReadLine(benchmark::State& state) {
  const std::string& container = Container(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (ReadAllLines(container) != kTextSize) state.SkipWithError("lines lost");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextSize));
  state.counters["peak_heap_KB"] = PeakHeapKB([&] { ReadAllLines(container); });
  state.counters["text_KB"] = static_cast<double>(kTextSize) / 1024.0;
  Label(state);
}

// A library of entries as the writer lays it out, written once per size.
std::string LibraryFile(int entries) {
  static std::map<int, std::string> files;
  auto found = files.find(entries);
  if (found != files.end()) return found->second;
  std::string path = (std::filesystem::temp_directory_path() /
                      ("codevault-bench-" + std::to_string(::getpid()) + "-" + std::to_string(entries) + ".scr"))
                         .string();
  std::string text = "// Owner: WIN32\r\n// Creator: Bench\r\n";
  for (int i = 0; i < entries; ++i) {
    std::string name = "Routine" + std::to_string(i);
    text += "// Function: " + name + "\r\n// Description\r\nDoes step " + std::to_string(i) + ".\r\n";
    text += "// Code\r\n" + name + " proc\r\n\tpush ebp\r\n\tmov ebp, esp\r\n\tleave\r\n\tret\r\n" + name +
            " endp\r\n";
  }
  text += "// End\r\n";
  LZAri::WriteFile(path, text);
  files[entries] = path;
  return path;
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

BENCHMARK(BM_DecodeRaw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeReadLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Removes the library files the benchmark wrote.
struct RemoveFiles {
  ~RemoveFiles() {
    for (int entries : {1000, 10000}) {
      std::string path = (std::filesystem::temp_directory_path() /
                          ("codevault-bench-" + std::to_string(::getpid()) + "-" + std::to_string(entries) + ".scr"))
                             .string();
      std::remove(path.c_str());
    }
  }
} removeFiles;

}  // namespace
