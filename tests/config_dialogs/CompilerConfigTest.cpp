// Compiler Setup on the real windows: the seventeen keys that OK writes into a new file, the
// hand-kept "MakeArgs", the Assembler box reloading the fields as it is typed or picked, Cancel
// writing nothing, the combo texts kept through refills, the Browse buttons, the refused
// empty assembler name, and the order in which Tab goes through the controls.
#include "CompilerConfig.h"
#include "ConfigDialogsFixture.h"
#include "rtl/TIniFile.h"
#include "ui/TComboBox.h"

namespace {

// NASM holds MakeArgs and CompilerError next to the usual paths, and FASM holds only CompilePath,
// so switching between them shows fields both filled and cleared. Tests compare the file with this
// text byte for byte to show that a section was not rewritten.
constexpr const char* kTwoAssemblers =
    "[NASM]\r\nCompilePath=/usr/bin/nasm\r\nCompileArgs=-f elf32 main.asm\r\nLinkPath=/usr/bin/ld\r\nMakePath=make\r\n"
    "MakeArgs=-f Makefile.lin\r\nCompilerError=error:\r\n[FASM]\r\nCompilePath=/usr/bin/fasm\r\n";

class CompilerConfigTest : public ConfigDialogsFixture {
protected:
  // Every test starts with the NASM, 386, Win32 defaults. Later checks of CpuName "386" and
  // PlatformName "Win32" rely on these values unless a test sets its own.
  void SetUp() override {
    ConfigDialogsFixture::SetUp();
    // The three values are read back as AssemblerName, CpuName and PlatformName, in that order.
    Form1->AssemblerInfo = {"NASM", "386", "Win32"};
  }

  // The dialog is reached through the same menu command a user chooses, and the answer runs while
  // it is modal. An answer that does not end the dialog leaves the fixture to close it with
  // Cancel.
  void RunCompilerSetup(const std::function<void(TCompilerConfigForm&)>& answer) {
    RunDialog<TCompilerConfigForm>(Form1->Options_ConfigureAssembler, answer);
  }

  // Copies the list in its shown order so that a whole combo list can be compared at once against
  // a Names vector.
  static std::vector<AnsiString> Items(const TComboBox* combo) {
    std::vector<AnsiString> items;
    for (int i = 0; i < combo->Items()->Count(); ++i) items.push_back(combo->Items()->Strings(i));
    return items;
  }
};

using Names = std::vector<AnsiString>;

}  // namespace

// The assembler box starts with the default name "NASM" but an empty list, because there is no
// compilers.ini to fill it. The fields therefore start blank.
TEST_F(CompilerConfigTest, WithoutCompilersIniOkWritesTheSectionWithItsSeventeenKeysAndTheDefaults) {
  RunCompilerSetup([](TCompilerConfigForm& dialog) {
    EXPECT_EQ(dialog.Caption(), "Compiler Setup");
    EXPECT_EQ(dialog.CompilerComboBox->Text(), "NASM");
    EXPECT_EQ(dialog.CompilerComboBox->Items()->Count(), 0);
    EXPECT_EQ(dialog.CompileExeEdit->Text(), "");
    dialog.CompileExeEdit->SetText("/usr/bin/nasm");
    dialog.CompileCmdEdit->SetText("-f elf32 main.asm");
    dialog.LinkNoLibEdit->SetText("-nostdlib");
    dialog.DefaultCPUCombo->SetText("686");
    UserInput::ClickButton(dialog.OKButton);
    EXPECT_EQ(dialog.ModalResult(), mrCancel) << "closed";
  });
  // Compile is CompilePath, a blank, then CompileArgs, and Link is built the same way from empty
  // parts. Name comes from the assembler box text. MakeArgs is absent because the dialog has no
  // field for it.
  EXPECT_EQ(Folder().Get("compilers.ini"),
            "[NASM]\r\nCompilePath=/usr/bin/nasm\r\nCompileArgs=-f elf32 main.asm\r\n"
            "Compile=/usr/bin/nasm -f elf32 main.asm\r\nLinkPath=\r\nLinkArgs=\r\nLink= \r\nResourceCompiler=\r\n"
            "MakePath=\r\nName=NASM\r\nCompilerDebug=\r\nCompilerError=\r\nCompilerInclude=\r\nCompilerLineNum=\r\n"
            "LinkerDebug=\r\nLinkerError=\r\nLinkerLib=\r\nLinkerNoLib=-nostdlib\r\n");
  // CPU holds what was typed into the CPU box, and Platform keeps Win32 from SetUp because the OS
  // box was left alone.
  EXPECT_EQ(Folder().Get(AppIni()), "[Defaults]\r\nAssembler=NASM\r\nCPU=686\r\nPlatform=Win32\r\n");
  EXPECT_EQ(Form1->AssemblerInfo.CpuName, "686");
  // An empty recorder shows that the save raised no message box.
  EXPECT_EQ(m_boxes.Count(), 0);
}

// Nothing is typed, so both halves of each command are empty, and joining them with the blank
// leaves " ".
TEST_F(CompilerConfigTest, AnEmptySectionStoresBothCommandsAsOneBlank) {
  RunCompilerSetup([](TCompilerConfigForm& dialog) { UserInput::ClickButton(dialog.OKButton); });
  const std::string file = Folder().Get("compilers.ini");
  EXPECT_NE(file.find("\r\nCompile= \r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("\r\nLink= \r\n"), std::string::npos) << file;
}

// Saving twice shows that MakeArgs outlives a section that has already been rewritten once, not
// only the first save. MakePath ends as the last value typed.
TEST_F(CompilerConfigTest, TheHandKeptMakeArgsSurvivesEverySaveWhileMakePathFollowsTheDialog) {
  Folder().Put("compilers.ini", kTwoAssemblers);
  for (const char* make : {"/usr/bin/make", "/usr/bin/gmake"}) {
    RunCompilerSetup([&](TCompilerConfigForm& dialog) {
      dialog.MakeExeEdit->SetText(make);
      UserInput::ClickButton(dialog.OKButton);
    });
  }
  TIniFile compilers(Program("compilers.ini"));
  EXPECT_EQ(compilers.ReadString("NASM", "MakeArgs", "?"), "-f Makefile.lin");
  EXPECT_EQ(compilers.ReadString("NASM", "MakePath", ""), "/usr/bin/gmake");
  EXPECT_EQ(compilers.ReadString("NASM", "CompilerError", ""), "error:");
  // FASM never had a Name key, so reading the "?" fallback proves that only the NASM section was
  // written.
  EXPECT_EQ(compilers.ReadString("FASM", "Name", "?"), "?") << "only the shown section is written";
}

// Picking an item reloads its section from the file and discards unsaved edits. Typing an unknown
// name clears every field, and OK saves under the box text.
TEST_F(CompilerConfigTest, TheAssemblerBoxReloadsTheFieldsAsItIsTypedOrPickedAndOkSavesUnderItsText) {
  Folder().Put("compilers.ini", kTwoAssemblers);
  RunCompilerSetup([](TCompilerConfigForm& dialog) {
    EXPECT_EQ(Items(dialog.CompilerComboBox), (Names{"NASM", "FASM"}));
    EXPECT_EQ(Items(dialog.DefaultAsmCombo), (Names{"NASM", "FASM"}));
    EXPECT_EQ(dialog.CompileExeEdit->Text(), "/usr/bin/nasm");
    EXPECT_EQ(dialog.CompilerErrorEdit->Text(), "error:");

    dialog.CompileExeEdit->SetText("edited, then discarded");
    // Index 1 is FASM, whose section has no CompilerError, so that field must come back empty.
    UserInput::PickFromCombo(dialog.CompilerComboBox, 1);
    EXPECT_EQ(dialog.CompileExeEdit->Text(), "/usr/bin/fasm");
    EXPECT_EQ(dialog.CompilerErrorEdit->Text(), "");
    UserInput::PickFromCombo(dialog.CompilerComboBox, 0);
    EXPECT_EQ(dialog.CompileExeEdit->Text(), "/usr/bin/nasm");

    // The box is emptied before typing so that it holds just "YASM", a name with no section.
    dialog.CompilerComboBox->SetText("");
    UserInput::TypeIntoCombo(dialog.CompilerComboBox, "YASM");
    EXPECT_EQ(dialog.CompileExeEdit->Text(), "");
    EXPECT_EQ(dialog.LinkExeEdit->Text(), "");
    dialog.CompileExeEdit->SetText("/usr/bin/yasm");
    UserInput::ClickButton(dialog.OKButton);
  });
  TIniFile compilers(Program("compilers.ini"));
  EXPECT_EQ(compilers.ReadString("YASM", "CompilePath", ""), "/usr/bin/yasm");
  EXPECT_EQ(compilers.ReadString("YASM", "Name", ""), "YASM");
  EXPECT_EQ(compilers.ReadString("NASM", "CompilePath", ""), "/usr/bin/nasm");
  // AssemblerInfo follows the default-assembler box, which still says NASM, not the assembler box
  // that was saved.
  EXPECT_EQ(Form1->AssemblerInfo.AssemblerName, "NASM") << "the default assembler is its own box";
}

TEST_F(CompilerConfigTest, CancelOrTheCloseBoxWritesNothingAndKeepsTheDefaults) {
  struct Case {
    const char* name;
    std::function<void(TCompilerConfigForm&)> end;
  } cases[] = {
      {"Cancel", [](TCompilerConfigForm& dialog) { UserInput::ClickButton(dialog.CancelButton); }},
      {"close box", [](TCompilerConfigForm& dialog) { UserInput::CloseWindow(&dialog); }},
  };
  // This file has no Platform key, so any write of the defaults would show up in the comparison
  // below.
  const std::string appIni = "[Defaults]\r\nAssembler=NASM\r\nCPU=386\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder().Put("compilers.ini", kTwoAssemblers);
    Folder().Put(AppIni(), appIni);
    RunCompilerSetup([&](TCompilerConfigForm& dialog) {
      dialog.CompileExeEdit->SetText("/changed");
      dialog.DefaultAsmCombo->SetText("FASM");
      dialog.DefaultOSCombo->SetText("Linux");
      c.end(dialog);
      EXPECT_EQ(dialog.ModalResult(), mrCancel) << "closed";
    });
    // Byte-for-byte equality with the text put in place shows that neither file was rewritten.
    EXPECT_EQ(Folder().Get("compilers.ini"), kTwoAssemblers);
    EXPECT_EQ(Folder().Get(AppIni()), appIni);
    EXPECT_EQ(Form1->AssemblerInfo.AssemblerName, "NASM");
    // PlatformName keeps Win32 from SetUp even though the OS box was set to Linux before closing.
    EXPECT_EQ(Form1->AssemblerInfo.PlatformName, "Win32");
  }
}

TEST_F(CompilerConfigTest, TheDefaultTextsSurviveTheRefillsOfTheirListsAndAreSavedAsTyped) {
  Folder().Put("compilers.ini", kTwoAssemblers);
  // The CPU list is built from section names only: the "ignored=1" key under 486 adds no item.
  Folder().Put("cpu.ini", "[386]\r\n[486]\r\nignored=1\r\n[586]\r\n");
  Folder().Put("platform.ini", "[Win32]\r\n[Linux]\r\n");
  Form1->AssemblerInfo = {"GAS", "Pentium", "Linux"};
  RunCompilerSetup([](TCompilerConfigForm& dialog) {
    EXPECT_EQ(dialog.DefaultAsmCombo->Text(), "GAS");
    // Without a default, the assembler box takes its text from the default assembler, here "GAS".
    EXPECT_EQ(dialog.CompilerComboBox->Text(), "GAS");
    // "Pentium" is in no list yet survives the refill, and it is saved exactly as it stands.
    EXPECT_EQ(dialog.DefaultCPUCombo->Text(), "Pentium");
    EXPECT_EQ(Items(dialog.DefaultCPUCombo), (Names{"386", "486", "586"}));
    EXPECT_EQ(dialog.DefaultOSCombo->Text(), "Linux");
    EXPECT_EQ(Items(dialog.DefaultOSCombo), (Names{"Win32", "Linux"}));
    // There is no GAS section, so the fields stay empty.
    EXPECT_EQ(dialog.CompileExeEdit->Text(), "") << "no section named GAS";
    UserInput::ClickButton(dialog.OKButton);
  });
  TIniFile appIni(Program(AppIni()));
  EXPECT_EQ(appIni.ReadString("Defaults", "Assembler", ""), "GAS");
  EXPECT_EQ(appIni.ReadString("Defaults", "CPU", ""), "Pentium");
  EXPECT_EQ(Form1->AssemblerInfo.PlatformName, "Linux");
}

TEST_F(CompilerConfigTest, OkWithoutAnAssemblerNameAsksForOneWritesNothingAndStaysOpen) {
  // An empty name and a name of only blanks are both refused.
  for (const char* name : {"", "   "}) {
    SCOPED_TRACE(std::string("name \"") + name + "\"");
    // The recorder is cleared each round so that the count of one applies to the current case
    // alone.
    m_boxes.Clear();
    RunCompilerSetup([&](TCompilerConfigForm& dialog) {
      dialog.CompilerComboBox->SetText(name);
      UserInput::ClickButton(dialog.OKButton);
      EXPECT_EQ(dialog.ModalResult(), mrNone) << "still open";
      UserInput::ClickButton(dialog.CancelButton);
    });
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Last().Text, "Please enter an assembler name");
    EXPECT_EQ(m_boxes.Last().Caption, "Error");
    EXPECT_EQ(MessageBoxRecorder::Icon(m_boxes.Last()), MB_ICONERROR);
    // A refused OK writes neither file, so neither one exists afterwards.
    EXPECT_FALSE(Exists("compilers.ini"));
    EXPECT_FALSE(Exists(AppIni()));
  }
}

// The header "[NASM" lacks its bracket, one line has no "=", one holds raw bytes, and FASM uses
// bare line feeds. The dialog still lists both assemblers.
TEST_F(CompilerConfigTest, AMalformedFileOpensAndOkKeepsEveryLineItDoesNotRewrite) {
  const std::string malformed =
      "; notes\r\n[NASM\r\nCompilePath=/usr/bin/nasm\r\ngarbage line\r\n\x01\xff bytes\r\n[FASM]\nCompilePath=fasm\n";
  Folder().Put("compilers.ini", malformed);
  RunCompilerSetup([](TCompilerConfigForm& dialog) {
    EXPECT_EQ(Items(dialog.CompilerComboBox), (Names{"NASM", "FASM"}));
    EXPECT_EQ(dialog.CompileExeEdit->Text(), "/usr/bin/nasm");
    dialog.CompileCmdEdit->SetText("-f elf32 main.asm");
    UserInput::ClickButton(dialog.OKButton);
  });
  const std::string stored = Folder().Get("compilers.ini");
  // Lines the save does not touch come through unchanged, while the FASM lines are stored back
  // with CR LF endings.
  for (const char* line :
       {"; notes\r\n[NASM\r\n", "garbage line\r\n", "\x01\xff bytes\r\n", "[FASM]\r\nCompilePath=fasm\r\n"})
    EXPECT_NE(stored.find(line), std::string::npos) << line;
  TIniFile compilers(Program("compilers.ini"));
  // The rewritten NASM section joins the kept path and the new arguments: "/usr/bin/nasm" + " " +
  // "-f elf32 main.asm".
  EXPECT_EQ(compilers.ReadString("NASM", "Compile", ""), "/usr/bin/nasm -f elf32 main.asm");
}

// "]" cannot appear inside a section header. The dialog reports the name in quotes, stays open,
// and writes neither file.
TEST_F(CompilerConfigTest, AnAssemblerNameNoSectionCanHoldIsShownAndNothingIsWritten) {
  Folder().Put("compilers.ini", kTwoAssemblers);
  RunCompilerSetup([](TCompilerConfigForm& dialog) {
    dialog.CompilerComboBox->SetText("NA]SM");
    dialog.DefaultAsmCombo->SetText("NA]SM");
    UserInput::ClickButton(dialog.OKButton);
    EXPECT_EQ(dialog.ModalResult(), mrNone) << "still open";
    UserInput::ClickButton(dialog.CancelButton);
  });
  ASSERT_EQ(m_boxes.Count(), 1);
  EXPECT_NE(m_boxes.Last().Text.find("\"NA]SM\""), std::string::npos) << m_boxes.Last().Text;
  EXPECT_EQ(Folder().Get("compilers.ini"), kTwoAssemblers);
  EXPECT_FALSE(Exists(AppIni()));
  // AssemblerInfo keeps NASM because the defaults are not stored either.
  EXPECT_EQ(Form1->AssemblerInfo.AssemblerName, "NASM");
}

TEST_F(CompilerConfigTest, BrowseTakesTheChosenFileFromTheSharedOpenDialogAndKeepsItsFilter) {
  Form1->FileOpenDlg->SetFilter("Project Files|*.kqp");
  ScopedCurrentFolder keepCurrentFolder;  // the confirmed open dialog moves it
  // The two queued answers are used in order: the first Browse gets "/usr/bin/ld" and the second
  // gets a cancel.
  FileDialogAnswers files;
  files.Choose("/usr/bin/ld");
  files.Cancel();
  RunCompilerSetup([](TCompilerConfigForm& dialog) {
    UserInput::ClickButton(dialog.LinkBrowseButton);
    EXPECT_EQ(dialog.LinkExeEdit->Text(), "/usr/bin/ld");
    dialog.MakeExeEdit->SetText("make");
    UserInput::ClickButton(dialog.MakeBrowseButton);
    EXPECT_EQ(dialog.MakeExeEdit->Text(), "make") << "a cancel keeps the text";
    UserInput::ClickButton(dialog.CancelButton);
  });
  // Each Browse opened the dialog once. The first request still carries the main window's filter,
  // so Browse did not replace it.
  ASSERT_EQ(files.Requests().size(), 2u);
  EXPECT_EQ(files.Requests()[0].Filter, "Project Files|*.kqp");
}

TEST_F(CompilerConfigTest, AFailedWriteIsShownAndKeepsTheDialogOpenWithTheDefaultsUnwritten) {
  // A folder at the file's path makes the write of compilers.ini fail.
  std::filesystem::create_directories(Program("compilers.ini"));
  RunCompilerSetup([](TCompilerConfigForm& dialog) {
    dialog.DefaultCPUCombo->SetText("686");
    UserInput::ClickButton(dialog.OKButton);
    EXPECT_EQ(dialog.ModalResult(), mrNone) << "still open";
    UserInput::ClickButton(dialog.CancelButton);
  });
  // The single message names the file that failed.
  ASSERT_EQ(m_boxes.Count(), 1);
  EXPECT_NE(m_boxes.Last().Text.find("compilers.ini"), std::string::npos) << m_boxes.Last().Text;
  // The defaults are not written and CpuName stays 386, so a failed compilers.ini stops the save
  // before the defaults.
  EXPECT_FALSE(Exists(AppIni()));
  EXPECT_EQ(Form1->AssemblerInfo.CpuName, "386");
}

TEST_F(CompilerConfigTest, TabGoesThroughTheControlsInTheirDesignedOrder) {
  RunCompilerSetup([](TCompilerConfigForm& dialog) {
    const TWinControl* designed[] = {
        dialog.OKButton,         dialog.CancelButton,      dialog.CompilerComboBox,    dialog.CompileCmdEdit,
        dialog.LinkCmdEdit,      dialog.ResCompilerEdit,   dialog.DefaultAsmCombo,     dialog.CompileExeEdit,
        dialog.LinkExeEdit,      dialog.MakeExeEdit,       dialog.CompileBrowseButton, dialog.LinkBrowseButton,
        dialog.MakeBrowseButton, dialog.CompilerErrorEdit, dialog.CompileIncEdit,      dialog.DebugInfoEdit,
        dialog.LineNumEdit,      dialog.LinkIncEdit,       dialog.LinkerErrorEdit,     dialog.LinkNoLibEdit,
        dialog.LinkDebugEdit,    dialog.RCBrowseButton,    dialog.DefaultCPUCombo,     dialog.DefaultOSCombo};
    // Each control's position in the array must equal its TabOrder, and the trace names the
    // control that breaks the order.
    for (int order = 0; order < static_cast<int>(std::size(designed)); ++order) {
      SCOPED_TRACE(designed[order]->Name());
      EXPECT_EQ(designed[order]->TabOrder(), order);
    }
    UserInput::ClickButton(dialog.CancelButton);
  });
}
