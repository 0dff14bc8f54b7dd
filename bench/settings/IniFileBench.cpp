// TIniFile on large generated files: the section list of a compilers.ini with tens of thousands
// of sections (Compiler Setup's list), the keys of one long section, and the start-up reads of
// an application INI grown large.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

namespace {

namespace fs = std::filesystem;

class GeneratedIni {
public:
  GeneratedIni(const std::string& tag, const std::string& content)
      : m_path(fs::temp_directory_path() / ("orrery_bench_" + tag + "_" + std::to_string(::getpid()) + ".ini")) {
    std::ofstream(m_path, std::ios::binary) << content;
  }
  ~GeneratedIni() { fs::remove(m_path); }
  std::string Path() const { return m_path.string(); }
  size_t Size() const { return static_cast<size_t>(fs::file_size(m_path)); }

private:
  fs::path m_path;
};

std::string ManySections(int sections) {
  std::string text;
  for (int i = 0; i < sections; ++i) {
    text += "[Assembler" + std::to_string(i) + "]\r\nCompilePath=nasm\r\nCompileArgs=-f elf\r\n";
  }
  return text;
}

std::string OneLongSection(int keys) {
  std::string text = "[External Tools Debuggers]\r\n";
  for (int i = 0; i < keys; ++i) text += "Debugger " + std::to_string(i) + "=/usr/bin/gdb\r\n";
  return text;
}

void SectionListOfManySections(benchmark::State& state) {
  const int sections = static_cast<int>(state.range(0));
  GeneratedIni file("sections", ManySections(sections));
  TStringList names;
  TIniFile(file.Path()).ReadSections(&names);
  if (names.Count() == 0 || names.Strings(0) != "Assembler0") throw std::runtime_error("wrong section list");
  for (auto _ : state) {
    TIniFile ini(file.Path());  // a fresh object reads the file, as Compiler Setup does
    ini.ReadSections(&names);
    benchmark::DoNotOptimize(names.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.Size()));
}
BENCHMARK(SectionListOfManySections)->Arg(1000)->Arg(87000)->Unit(benchmark::kMillisecond);

void KeysOfOneLongSection(benchmark::State& state) {
  GeneratedIni file("keys", OneLongSection(static_cast<int>(state.range(0))));
  TStringList keys;
  for (auto _ : state) {
    TIniFile ini(file.Path());
    ini.ReadSection("External Tools Debuggers", &keys);
    benchmark::DoNotOptimize(keys.Count());
  }
  if (keys.Count() == 0 || keys.Strings(0) != "Debugger 0") throw std::runtime_error("wrong key list");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.Size()));
}
BENCHMARK(KeysOfOneLongSection)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The seventeen reads of the start-up settings reader, from one INI object over a big file whose
// settings sections come last.
void StartupReadsOfALargeFile(benchmark::State& state) {
  std::string content = ManySections(static_cast<int>(state.range(0)));
  content += "[Defaults]\r\nAssembler=NASM\r\nCPU=686\r\n[Main]\r\nInstall=/opt/orrery/\r\n";
  GeneratedIni file("startup", content);
  const char* const keys[][2] = {{"Defaults", "Assembler"}, {"Defaults", "CPU"}, {"Defaults", "Platform"},
                                 {"Main", "Install"},       {"Main", "Projects"},  {"Main", "Modules"},
                                 {"Defaults", "API"},       {"Defaults", "ASM"},   {"Defaults", "C"},
                                 {"Defaults", "Int"},       {"Defaults", "Library"}, {"External Tools", "Calculator"},
                                 {"External Tools", "TextEditor"}, {"External Tools", "HexEditor"},
                                 {"Integrated Tools", "Res"}, {"Integrated Tools", "Browser"},
                                 {"Integrated Tools", "Dump"}};
  if (TIniFile(file.Path()).ReadString("Main", "Install", "") != "/opt/orrery/") throw std::runtime_error("wrong value");
  for (auto _ : state) {
    TIniFile ini(file.Path());
    for (const auto& key : keys) benchmark::DoNotOptimize(ini.ReadString(key[0], key[1], "default"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.Size()));
}
BENCHMARK(StartupReadsOfALargeFile)->Arg(87000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
