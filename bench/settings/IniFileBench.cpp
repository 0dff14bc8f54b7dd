// TIniFile on large generated files: the section list of a compilers.ini with tens of thousands
// of sections (Compiler Setup's list), the keys of one long section, and the start-up reads of
// an application INI grown large.
#include <benchmark/benchmark.h>

#include <string>

#include "DataFile.h"
#include "rtl/TIniFile.h"
#include "rtl/TStringList.h"

namespace {

using bench::DataFile;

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
  DataFile file("settings-sections.ini", ManySections(sections));
  TStringList names;
  TIniFile(file.Path()).ReadSections(&names);
  if (names.Count() == 0 || names.Strings(0) != "Assembler0") {
    state.SkipWithError("wrong section list");
    return;
  }
  for (auto _ : state) {
    TIniFile ini(file.Path());  // a fresh object reads the file, as Compiler Setup does
    ini.ReadSections(&names);
    benchmark::DoNotOptimize(names.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.Size()));
}
BENCHMARK(SectionListOfManySections)->Arg(1000)->Arg(87000)->Unit(benchmark::kMillisecond);

void KeysOfOneLongSection(benchmark::State& state) {
  DataFile file("settings-keys.ini", OneLongSection(static_cast<int>(state.range(0))));
  TStringList keys;
  for (auto _ : state) {
    TIniFile ini(file.Path());
    ini.ReadSection("External Tools Debuggers", &keys);
    benchmark::DoNotOptimize(keys.Count());
  }
  if (keys.Count() == 0 || keys.Strings(0) != "Debugger 0") {
    state.SkipWithError("wrong key list");
    return;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.Size()));
}
BENCHMARK(KeysOfOneLongSection)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The seventeen reads of the start-up settings reader, from one INI object over a big file whose
// settings sections come last.
void StartupReadsOfALargeFile(benchmark::State& state) {
  std::string content = ManySections(static_cast<int>(state.range(0)));
  content += "[Defaults]\r\nAssembler=NASM\r\nCPU=686\r\n[Main]\r\nInstall=/opt/orrery/\r\n";
  DataFile file("settings-startup.ini", content);
  // clang-format off
  const char* const keys[][2] = {{"Defaults", "Assembler"}, {"Defaults", "CPU"}, {"Defaults", "Platform"},
                                 {"Main", "Install"},       {"Main", "Projects"},  {"Main", "Modules"},
                                 {"Defaults", "API"},       {"Defaults", "ASM"},   {"Defaults", "C"},
                                 {"Defaults", "Int"},       {"Defaults", "Library"}, {"External Tools", "Calculator"},
                                 {"External Tools", "TextEditor"}, {"External Tools", "HexEditor"},
                                 {"Integrated Tools", "Res"}, {"Integrated Tools", "Browser"},
                                 {"Integrated Tools", "Dump"}};
  // clang-format on
  if (TIniFile(file.Path()).ReadString("Main", "Install", "") != "/opt/orrery/") {
    state.SkipWithError("wrong value");
    return;
  }
  for (auto _ : state) {
    TIniFile ini(file.Path());
    for (const auto& key : keys) benchmark::DoNotOptimize(ini.ReadString(key[0], key[1], "default"));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.Size()));
}
BENCHMARK(StartupReadsOfALargeFile)->Arg(87000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
