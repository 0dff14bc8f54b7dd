// RefreshModuleLists with a 1,000-entry opcodes.scr and 200 modules in each of the five module
// folders: the work done at start-up and on every OK of the configuration dialog.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LibraryFixture.h"
#include "Unit1.h"
#include "Unit3.h"
#include "ui/TFileListBox.h"
#include "ui/TListBox.h"
#include "ui/testing/UiTestDriver.h"

namespace {

namespace fs = std::filesystem;

const char* const kFolders[] = {"API", "ASM", "C", "Int", "Library"};

fs::path MakeProgramFolder() {
  // The process id keeps concurrent runs apart, and the folder is removed first so leftovers from
  // an earlier run with the same id cannot add files.
  fs::path root = fs::temp_directory_path() / ("orrery_bench_code_window_" + std::to_string(::getpid()));
  fs::remove_all(root);
  for (const char* folder : kFolders) {
    fs::create_directories(root / "Modules" / folder);
    for (int i = 0; i < 200; ++i) {
      std::ofstream(root / "Modules" / folder / ("Module" + std::to_string(i) + ".ins")) << "; module\r\n";
    }
    // Not an .ins file: the check after timing expects exactly 200 items in FileListBox3.
    std::ofstream(root / "Modules" / folder / "notes.txt") << "not a module\r\n";
  }
  std::vector<FixtureEntry> entries;
  entries.reserve(1000);
  std::vector<std::string> names;
  for (int i = 0; i < 1000; ++i) names.push_back("OP" + std::to_string(i));
  // c_str() is taken only after names is complete, so growing names cannot move a string whose
  // pointer was already stored.
  for (const std::string& name : names) {
    entries.push_back({"386", name.c_str(), etCode, {}, {"        mov     eax, ebx", "        add     eax, 1"}});
  }
  WriteLibrary((root / "Modules" / "opcodes.scr").string(), entries);
  return root;
}

void BM_RefreshModuleLists(benchmark::State& state) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  UserInput::EnsureApplication();
  fs::path root = MakeProgramFolder();
  Form1 = new TForm1(nullptr);
  Form3 = new TForm3(nullptr);
  // The folders and CPU are set before the timed loop, which only repeats RefreshModuleLists.
  auto& dirs = Form1->DirInfo;
  dirs.ModulesDir = (root / "Modules").string();
  dirs.ApiDir = (root / "Modules" / "API").string();
  dirs.AsmDir = (root / "Modules" / "ASM").string();
  dirs.CDir = (root / "Modules" / "C").string();
  dirs.IntDir = (root / "Modules" / "Int").string();
  dirs.LibraryDir = (root / "Modules" / "Library").string();
  Form1->AssemblerInfo.CpuName = "386";

  for (auto _ : state) RefreshModuleLists(Form3);

  if (Form3->ListBox1->Items()->Count() != 1000 || Form3->FileListBox3->Items()->Count() != 200) {
    state.SkipWithError("the lists were not filled");
  }
  // Form3 is deleted before Form1, and both globals are reset to null so nothing later sees the
  // deleted forms.
  delete Form3;
  Form3 = nullptr;
  delete Form1;
  Form1 = nullptr;
  fs::remove_all(root);
}
BENCHMARK(BM_RefreshModuleLists)->Unit(benchmark::kMillisecond);

}  // namespace
