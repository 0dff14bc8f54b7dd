// SourceFileToRtf throughput on generated sources: 1 MB and 16 MB of assembler, 1 MB of Pascal
// and of C. Time per byte must stay flat as the file grows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "colouring/SourceFileToRtf.h"
#include "ui/rtf/RtfReader.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 8> kAsmLines = {
    "start:  mov eax, offset szText   ; the message",
    "        push eax",
    "        call StdOut",
    "        xor  ecx, ecx ; counter {reset}",
    "label%: cmp  ecx, 10h",
    "        jae  done",
    "szText  db \"Hello; world!\", 13, 10, 0",
    "        inc  ecx\\n"};
constexpr std::array<std::string_view, 8> kPascalLines = {
    "procedure TForm%.Button1Click(Sender: TObject);",
    "var I: Integer; { loop counter }",
    "begin",
    "  for I := 0 to 10 do Writeln('it''s ', I, #13);",
    "  (* a block comment *) if I > $10 then Exit;",
    "  Result := 1.5E3 * I; // scaled",
    "end;",
    ""};
constexpr std::array<std::string_view, 8> kCLines = {
    "static int function%(const char *text, unsigned long count)",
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

// A generated source in a file that lives as long as the benchmark run.
class SourceFile {
public:
  SourceFile(const std::string& name, const std::string& content)
      : m_path(fs::temp_directory_path() / (std::to_string(::getpid()) + "-" + name)),
        m_size(content.size()) {
    std::ofstream(m_path, std::ios::binary).write(content.data(),
                                                  static_cast<std::streamsize>(content.size()));
  }
  ~SourceFile() { fs::remove(m_path); }
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  std::string Path() const { return m_path.string(); }
  std::size_t Size() const { return m_size; }

private:
  fs::path m_path;
  std::size_t m_size;
};

void Convert(benchmark::State& state, const SourceFile& file) {
  std::string rtf;
  SourceFileToRtf(file.Path(), true, true, rtf);
  if (rtf.size() < file.Size() || rtf.rfind("{\\rtf1", 0) != 0 || rtf.back() != '}') {
    state.SkipWithError("unexpected RTF");
    return;
  }
  for (auto _ : state) {
    SourceFileToRtf(file.Path(), true, true, rtf);
    benchmark::DoNotOptimize(rtf.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.Size()));
}

constexpr std::size_t kMegabyte = 1 << 20;

void BM_Asm1MB(benchmark::State& state) {
  static const SourceFile file("bench1.asm", Generate(kAsmLines, kMegabyte));
  Convert(state, file);
}
void BM_Asm16MB(benchmark::State& state) {
  static const SourceFile file("bench16.asm", Generate(kAsmLines, 16 * kMegabyte));
  Convert(state, file);
}
void BM_Pascal1MB(benchmark::State& state) {
  static const SourceFile file("bench1.pas", Generate(kPascalLines, kMegabyte));
  Convert(state, file);
}
void BM_C1MB(benchmark::State& state) {
  static const SourceFile file("bench1.c", Generate(kCLines, kMegabyte));
  Convert(state, file);
}

// The editor reads the coloured RTF back with the platform's reader.
void BM_ReadColouredAsm16MB(benchmark::State& state) {
  static const SourceFile file("read16.asm", Generate(kAsmLines, 16 * kMegabyte));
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

BENCHMARK(BM_Asm1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Asm16MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pascal1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_C1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadColouredAsm16MB)->Unit(benchmark::kMillisecond);
