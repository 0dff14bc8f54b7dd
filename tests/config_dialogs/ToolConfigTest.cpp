// Configure Tools and its add dialogs on the real windows: rows and submenu items by key
// position, Remove deleting the selected row's own key, the five-entry limit, adds written at
// once (a known description replaced in place), fields the file cannot hold refused, and OK
// with the integrated tools below the install folder.
#include "ConfigDialogsFixture.h"
#include "ToolConfigAddDebuggerForm1.h"
#include "ToolConfigAddDisassemberForm1.h"
#include "ToolConfigForm1.h"
#include "rtl/TIniFile.h"
#include "ui/TListBox.h"
#include "ui/TMenuItem.h"

namespace {

using Rows = std::vector<AnsiString>;

// Fixture for Configure Tools. Section reads the file back from disk, so the checks see what was
// written rather than what the dialog shows.
class ToolConfigTest : public ConfigDialogsFixture {
protected:
  void RunConfigureTools(const std::function<void(TToolConfigForm&)>& answer) {
    RunDialog<TToolConfigForm>(Form1->Tools_ConfigureTools, answer);
  }

  // Copies a list box's rows in order, so whole lists compare with one EXPECT_EQ.
  static Rows RowsOf(const TListBox* list) {
    Rows rows;
    for (int i = 0; i < list->Items()->Count(); ++i) rows.push_back(list->Items()->Strings(i));
    return rows;
  }

  // The captions of the submenu's shown items, "-" for a hidden one; a shown item is enabled.
  static Rows ShownItems(const TMenuItem* submenu) {
    Rows items;
    for (int i = 0; i < submenu->Count(); ++i) {
      const TMenuItem* item = submenu->Items(i);
      // Every ShownItems call also checks that no item is visible but disabled, or hidden but
      // enabled.
      EXPECT_EQ(item->Visible(), item->Enabled()) << "item " << i;
      items.push_back(item->Visible() ? item->Caption() : "-");
    }
    return items;
  }

  // Builds "key=value;" for each key in file order; an empty or missing section gives "".
  AnsiString Section(const char* section) const {
    TIniFile ini(Program(AppIni()));
    TStringList keys;
    ini.ReadSection(section, &keys);
    AnsiString text;
    for (int i = 0; i < keys.Count(); ++i) text += keys[i] + "=" + ini.ReadString(section, keys[i], "") + ";";
    return text;
  }
};

}  // namespace

TEST_F(ToolConfigTest, RowsAndItemsFollowKeyPositionsAndRemoveDeletesTheSelectedRowsOwnKey) {
  // There are five keys, and unset has an empty value. The list shows only the four keys with
  // values, while the submenu keeps one slot per key position.
  Folder().Put(
      AppIni(),
      "[External Tools Debuggers]\r\ngdb=/usr/bin/gdb\r\nunset=\r\nedb, the GUI=/opt/edb\r\nddd=/usr/bin/ddd\r\n"
      "kdbg=/usr/bin/kdbg\r\n");
  RunConfigureTools([&](TToolConfigForm& dialog) {
    EXPECT_EQ(RowsOf(dialog.DebuggerList),
              (Rows{"gdb, /usr/bin/gdb", "edb, the GUI, /opt/edb", "ddd, /usr/bin/ddd", "kdbg, /usr/bin/kdbg"}));
    EXPECT_EQ(RowsOf(dialog.DisassemblerList), Rows{});

    // With no row selected, Remove neither asks nor removes.
    UserInput::ClickButton(dialog.RemoveDebugger);
    EXPECT_EQ(m_boxes.Count(), 0) << "no row selected: nothing asked";
    // Row 3 is kdbg. IDNO is queued as the answer to the confirmation, so all four rows must
    // remain.
    dialog.DebuggerList->SetItemIndex(3);
    m_boxes.Answer(IDNO);
    UserInput::ClickButton(dialog.RemoveDebugger);
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Last().Text, "Are you sure you want to remove this debugger?");
    EXPECT_EQ(m_boxes.Last().Caption, "Confirmation");
    EXPECT_EQ(m_boxes.Last().Flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(RowsOf(dialog.DebuggerList).size(), 4u) << "No removes nothing";

    m_boxes.Answer(IDYES);
    UserInput::ClickButton(dialog.RemoveDebugger);
    // Once confirmed, only kdbg's line leaves the file, the selection is cleared, and slot 4 is
    // hidden; unset still holds hidden slot 1.
    EXPECT_EQ(Section("External Tools Debuggers"), "gdb=/usr/bin/gdb;unset=;edb, the GUI=/opt/edb;ddd=/usr/bin/ddd;");
    EXPECT_EQ(dialog.DebuggerList->ItemIndex(), -1);
    EXPECT_EQ(ShownItems(Form1->Tools_Debug_), (Rows{"gdb", "-", "edb, the GUI", "ddd", "-"}));

    // The row of a description holding ", " still stands for its whole key.
    dialog.DebuggerList->SetItemIndex(1);
    // Row 1 is the third key, because unset has no row. After the removal ddd moves up to slot 2
    // and the last two slots are hidden.
    m_boxes.Answer(IDYES);
    UserInput::ClickButton(dialog.RemoveDebugger);
    EXPECT_EQ(RowsOf(dialog.DebuggerList), (Rows{"gdb, /usr/bin/gdb", "ddd, /usr/bin/ddd"}));
    EXPECT_EQ(Section("External Tools Debuggers"), "gdb=/usr/bin/gdb;unset=;ddd=/usr/bin/ddd;");
    EXPECT_EQ(ShownItems(Form1->Tools_Debug_), (Rows{"gdb", "-", "ddd", "-", "-"}));
    UserInput::ClickButton(dialog.Cancel_Button);
  });
}

TEST_F(ToolConfigTest, AHandEditedSectionListsItsKeysOnceAndRemoveTakesEveryLineOfTheKey) {
  // The section holds a line without "=" and a second gdb that differs only in case. The list
  // shows gdb once, with the first value. The gdb under [Other] must survive the removal.
  Folder().Put(AppIni(),
               "[External Tools Debuggers]\r\ngdb=/usr/bin/gdb\r\nstray line\r\nGDB=/usr/bin/gdb-multiarch\r\n"
               "ddd=/usr/bin/ddd\r\n[Other]\r\ngdb=/kept\r\n");
  RunConfigureTools([&](TToolConfigForm& dialog) {
    EXPECT_EQ(RowsOf(dialog.DebuggerList), (Rows{"gdb, /usr/bin/gdb", "ddd, /usr/bin/ddd"}));
    dialog.DebuggerList->SetItemIndex(0);
    m_boxes.Answer(IDYES);
    UserInput::ClickButton(dialog.RemoveDebugger);
    EXPECT_EQ(RowsOf(dialog.DebuggerList), Rows{"ddd, /usr/bin/ddd"});
    // ddd sits in slot 1, behind the hidden slot that the stray line keeps at position 0.
    EXPECT_EQ(ShownItems(Form1->Tools_Debug_), (Rows{"-", "ddd", "-", "-", "-"}));
    UserInput::ClickButton(dialog.Cancel_Button);
  });
  // Cancel does not undo a removal: both gdb lines are already gone from disk, and the stray line
  // and the other section stay byte for byte.
  EXPECT_EQ(Folder().Get(AppIni()),
            "[External Tools Debuggers]\r\nstray line\r\nddd=/usr/bin/ddd\r\n[Other]\r\ngdb=/kept\r\n");
  RunConfigureTools([&](TToolConfigForm& dialog) {
    EXPECT_EQ(RowsOf(dialog.DebuggerList), Rows{"ddd, /usr/bin/ddd"}) << "the removed entry stays removed";
    UserInput::ClickButton(dialog.Cancel_Button);
  });
}

TEST_F(ToolConfigTest, RemovingTheOnlyDisassemblerHidesTheWholeSubmenu) {
  Folder().Put(AppIni(), "[External Tools Disassemblers]\r\nobjdump=/usr/bin/objdump\r\n");
  // The item is set shown by hand, so hiding it can only come from the removal.
  Form1->Tools_Disassemble_->Items(0)->SetCaption("objdump");
  Form1->Tools_Disassemble_->Items(0)->SetVisible(true);
  Form1->Tools_Disassemble_->Items(0)->SetEnabled(true);
  RunConfigureTools([&](TToolConfigForm& dialog) {
    dialog.DisassemblerList->SetItemIndex(0);
    m_boxes.Answer(IDYES);
    UserInput::ClickButton(dialog.RemoveDisassembler);
    // The disassembler prompt capitalises "Disassembler", unlike the debugger prompt.
    EXPECT_EQ(m_boxes.Last().Text, "Are you sure you want to remove this Disassembler?");
    EXPECT_EQ(RowsOf(dialog.DisassemblerList), Rows{});
    UserInput::ClickButton(dialog.Cancel_Button);
  });
  EXPECT_EQ(Section("External Tools Disassemblers"), "");
  EXPECT_EQ(ShownItems(Form1->Tools_Disassemble_), (Rows{"-", "-", "-", "-", "-"}));
}

TEST_F(ToolConfigTest, AddIsRefusedOnceTheSectionHoldsFiveKeysWithOrWithoutValues) {
  struct Case {
    const char* name;
    const char* section;
    // A pointer to member, so one loop can click the matching Add button through dialog.*c.add.
    TButton* TToolConfigForm::*add;
    const char* message;
  } cases[] = {
      {"debuggers", "External Tools Debuggers", &TToolConfigForm::AddDebugger,
       "Sorry, only five debuggers may be configured"},
      {"disassemblers", "External Tools Disassemblers", &TToolConfigForm::AddDisassembler,
       "Sorry, only five Disassemblers may be configured"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keys with empty values count toward the limit of five just as the keys with values do.
    const std::string ini = std::string("[") + c.section + "]\r\na=/a\r\nb=\r\nc=/c\r\nd=\r\ne=/e\r\n";
    Folder().Put(AppIni(), ini);
    m_boxes.Clear();
    RunConfigureTools([&](TToolConfigForm& dialog) {
      UserInput::ClickButton(dialog.*c.add);
      UserInput::ClickButton(dialog.Cancel_Button);
    });
    // The last modal shown is Configure Tools itself, so the refused add opened no Add form.
    EXPECT_EQ(m_modal.Shown().back(), "Configure Tools") << "no add dialog";
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Last().Text, c.message);
    EXPECT_EQ(m_boxes.Last().Caption, "Error");
    EXPECT_EQ(m_boxes.Last().Flags, MB_OK | MB_ICONERROR);
    // A refused add leaves the file unchanged byte for byte.
    EXPECT_EQ(Folder().Get(AppIni()), ini);
  }
}

TEST_F(ToolConfigTest, AnAddIsWrittenAtOnceAppendedOrInPlaceOfTheSameDescriptionAndStaysAfterCancel) {
  struct Case {
    const char* name;
    const char* description;
    const char* section;
  } cases[] = {
      {"new description appended", "ddd", "gdb=/old/gdb;kdbg=/usr/bin/kdbg;ddd=/usr/bin/new;"},
      {"known description replaced where it stands", "GDB", "gdb=/usr/bin/new;kdbg=/usr/bin/kdbg;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder().Put(AppIni(), "[External Tools Debuggers]\r\ngdb=/old/gdb\r\nkdbg=/usr/bin/kdbg\r\n");
    RunConfigureTools([&](TToolConfigForm& dialog) {
      // The answer for the Add form is set up before the click that shows it.
      AnswerNested<TToolConfigAddDebuggerForm>([&](TToolConfigAddDebuggerForm& add) {
        EXPECT_EQ(add.Caption(), "Add Debugger");
        EXPECT_EQ(add.FileNameEdit->Text(), "");
        add.FileNameEdit->SetText("/usr/bin/new");
        add.DescriptionEdit->SetText(c.description);
        UserInput::ClickButton(add.OK_Button);
        // A successful OK closes the Add form with mrCancel, not mrOk.
        EXPECT_EQ(add.ModalResult(), mrCancel) << "closed";
      });
      UserInput::ClickButton(dialog.AddDebugger);
      // The add reaches the disk as soon as the Add form closes, before Configure Tools' own OK or
      // Cancel.
      EXPECT_EQ(Section("External Tools Debuggers"), c.section);
      EXPECT_EQ(RowsOf(dialog.DebuggerList), (Rows{"gdb, /old/gdb", "kdbg, /usr/bin/kdbg"}))
          << "shown at the next opening";
      UserInput::ClickButton(dialog.Cancel_Button);
    });
    // Cancelling Configure Tools keeps the add that was already written.
    EXPECT_EQ(Section("External Tools Debuggers"), c.section);
    EXPECT_EQ(m_modal.Shown().back(), "Add Debugger");
    EXPECT_EQ(m_boxes.Count(), 0);
  }
}

TEST_F(ToolConfigTest, AnAddWithAFieldTheFileCannotHoldSaysWhichRuleWritesNothingAndStaysOpenAsTyped) {
  struct Case {
    const char* name;
    bool debugger;
    const char* fileName;
    const char* description;
    const char* message;
  } cases[] = {
      {"empty file name", false, "", "gdb", "Please enter both a filename and a description"},
      {"empty description", true, "/usr/bin/gdb", "", "Please enter both a filename and a description"},
      {"description of blanks", false, "/usr/bin/gdb", "   ",
       "The description holds only blanks; please enter a description"},
      {"file name of blanks", true, "  ", "gdb",
       "The filename holds only blanks; please enter the program's file name"},
      {"description with an equals sign", true, "/usr/bin/gdb", "my=dbg", "The description cannot hold \"=\""},
      {"description starting with a bracket", false, "/usr/bin/gdb", "[x]",
       "The description cannot start with \";\" or \"[\""},
  };
  // The file is written once before the loop, and every refused case must leave it identical.
  const std::string ini = "[External Tools Disassemblers]\r\nobjdump=/usr/bin/objdump\r\n";
  Folder().Put(AppIni(), ini);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_boxes.Clear();
    // A generic lambda, so the same steps answer both Add forms, which share their field and
    // button names.
    auto refuse = [&](auto& add) {
      add.FileNameEdit->SetText(c.fileName);
      add.DescriptionEdit->SetText(c.description);
      UserInput::ClickButton(add.OK_Button);
      // A refused OK leaves the form open with both fields exactly as typed, blanks included.
      EXPECT_EQ(add.ModalResult(), mrNone) << "still open";
      EXPECT_EQ(add.FileNameEdit->Text(), c.fileName);
      EXPECT_EQ(add.DescriptionEdit->Text(), c.description);
      UserInput::ClickButton(add.Cancel_Button);
      EXPECT_EQ(add.ModalResult(), mrCancel) << "Cancel still closes";
    };
    RunConfigureTools([&](TToolConfigForm& dialog) {
      if (c.debugger) {
        AnswerNested<TToolConfigAddDebuggerForm>(refuse);
        UserInput::ClickButton(dialog.AddDebugger);
      } else {
        AnswerNested<TToolConfigAddDisassemblerForm>(refuse);
        UserInput::ClickButton(dialog.AddDisassembler);
      }
      EXPECT_EQ(dialog.ModalResult(), mrNone) << "Configure Tools still open";
      UserInput::ClickButton(dialog.Cancel_Button);
    });
    // The Add form is the last modal shown, so no other dialog opened after the refusal.
    EXPECT_EQ(m_modal.Shown().back(), c.debugger ? "Add Debugger" : "Add Disassembler");
    ASSERT_EQ(m_boxes.Count(), 1);
    EXPECT_EQ(m_boxes.Last().Text, c.message);
    EXPECT_EQ(m_boxes.Last().Caption, "Error");
    EXPECT_EQ(m_boxes.Last().Flags, MB_OK | MB_ICONERROR);
    EXPECT_EQ(Folder().Get(AppIni()), ini);
  }
}

TEST_F(ToolConfigTest, OkWithAnEmptyInstallDirPutsTheIntegratedToolsBelowTheProgramFolder) {
  // ReadAppSettings is not called, so InstallDir starts empty and the integrated tools must fall
  // back to the program folder.
  ASSERT_EQ(Form1->DirInfo.InstallDir, "");
  RunConfigureTools([](TToolConfigForm& dialog) {
    EXPECT_EQ(dialog.Calculator_Loc->Text(), "");
    EXPECT_EQ(RowsOf(dialog.DebuggerList), Rows{});
    dialog.Calculator_Loc->SetText("/usr/bin/gnome-calculator");
    dialog.TextEditor_Loc->SetText("/usr/bin/gedit");
    UserInput::ClickButton(dialog.OK_Button);
    EXPECT_EQ(dialog.ModalResult(), mrCancel) << "closed";
  });
  const std::string folder = Program("");
  EXPECT_EQ(Form1->DirInfo.InstallDir, folder);
  // OK writes all three External Tools keys, HexEditor empty included, and sets InstallDir to the
  // program folder. Integrated Tools is built from that folder, e.g. folder + "Tools/Dis/Dis.com",
  // and Browser is the fixed "xdg-open".
  EXPECT_EQ(Folder().Get(AppIni()),
            "[External Tools]\r\nCalculator=/usr/bin/gnome-calculator\r\nHexEditor=\r\nTextEditor=/usr/bin/gedit\r\n"
            "[Integrated Tools]\r\nRes=" +
                folder + "Tools/Resedit/Resedit.exe\r\nBrowser=xdg-open\r\nDump=" + folder +
                "Tools/Dump/Dumpbin.exe\r\nDebug=" + folder + "Tools/Debug/tarrow.exe\r\nDis=" + folder +
                "Tools/Dis/Dis.com\r\n");
  // The ToolPaths record in memory matches what was written.
  const SettingsRecords::ToolsStruct& tools = Form1->ToolPaths;
  EXPECT_EQ(tools.CalculatorPath, "/usr/bin/gnome-calculator");
  EXPECT_EQ(tools.TextEditorPath, "/usr/bin/gedit");
  EXPECT_EQ(tools.HexEditorPath, "");
  EXPECT_EQ(tools.ResEditorPath, folder + "Tools/Resedit/Resedit.exe");
  EXPECT_EQ(tools.DumpPath, folder + "Tools/Dump/Dumpbin.exe");
  EXPECT_EQ(tools.BrowserPath, "xdg-open");
}

TEST_F(ToolConfigTest, OkLeavesTheShippedToolsNamingTheProgramsTheyNamed) {
  Ship("Orreryide.INI");
  Form1->ReadAppSettings();
  // With the shipped settings loaded, an OK that changes nothing must keep every tool path, in
  // memory and after the file is read again.
  const SettingsRecords::ToolsStruct shipped = Form1->ToolPaths;
  ASSERT_EQ(shipped.BrowserPath, "xdg-open");
  RunConfigureTools([](TToolConfigForm& dialog) { UserInput::ClickButton(dialog.OK_Button); });
  const SettingsRecords::ToolsStruct& tools = Form1->ToolPaths;
  EXPECT_EQ(tools.BrowserPath, shipped.BrowserPath);
  EXPECT_EQ(tools.DumpPath, shipped.DumpPath);
  EXPECT_EQ(tools.ResEditorPath, shipped.ResEditorPath);
  EXPECT_EQ(tools.TextEditorPath, shipped.TextEditorPath);
  Form1->ReadAppSettings();
  EXPECT_EQ(Form1->ToolPaths.BrowserPath, shipped.BrowserPath) << "and so does the next start";
}

TEST_F(ToolConfigTest, OkKeepsTheInstallFolderAndShowsTheStoredToolsAtTheNextOpening) {
  Folder().Put(AppIni(), "[Main]\r\nInstall=/opt/orrery/\r\n[External Tools]\r\nHexEditor=/usr/bin/ghex\r\n");
  Form1->ReadAppSettings();
  RunConfigureTools([](TToolConfigForm& dialog) {
    EXPECT_EQ(dialog.HexEditor_Loc->Text(), "/usr/bin/ghex");
    EXPECT_EQ(dialog.Calculator_Loc->Text(), "") << "no start-up default here";
    UserInput::ClickButton(dialog.OK_Button);
  });
  TIniFile ini(Program(AppIni()));
  // The integrated tools are built from the stored Install folder rather than the program folder,
  // and Install itself is kept.
  EXPECT_EQ(ini.ReadString("Integrated Tools", "Dis", ""), "/opt/orrery/Tools/Dis/Dis.com");
  EXPECT_EQ(ini.ReadString("Main", "Install", ""), "/opt/orrery/");
}

TEST_F(ToolConfigTest, BrowseOffersProgramsAndAllFilesAndKeepsANameWithoutExtension) {
  ScopedCurrentFolder keepCurrentFolder;  // the confirmed open dialog moves it
  // Answers are queued for the file dialogs in order: the first request chooses /usr/bin/gdb and
  // the second is cancelled.
  FileDialogAnswers files;
  files.Choose("/usr/bin/gdb");
  files.Cancel();
  RunConfigureTools([&](TToolConfigForm& dialog) {
    AnswerNested<TToolConfigAddDebuggerForm>([](TToolConfigAddDebuggerForm& add) {
      UserInput::ClickButton(add.FileName_Browse);
      EXPECT_EQ(add.FileNameEdit->Text(), "/usr/bin/gdb");
      UserInput::ClickButton(add.Cancel_Button);
    });
    UserInput::ClickButton(dialog.AddDebugger);
    dialog.Calculator_Loc->SetText("/usr/bin/bc");
    // This second request comes from Calculator_Browse.
    UserInput::ClickButton(dialog.Calculator_Browse);
    EXPECT_EQ(dialog.Calculator_Loc->Text(), "/usr/bin/bc") << "a cancel keeps the text";
    UserInput::ClickButton(dialog.Cancel_Button);
  });
  EXPECT_FALSE(Exists(AppIni())) << "Browse and Cancel write nothing";
  // Two file dialogs were requested, yet only the two forms appear in this list.
  EXPECT_EQ(m_modal.Shown(), (Rows{"Configure Tools", "Add Debugger"}));
  ASSERT_EQ(files.Requests().size(), 2u);
  // The first request offers the four program extensions first, then all files.
  EXPECT_EQ(files.Requests()[0].Filter,
            "Executable Files (*.exe, *.com, *.pif, *.bat)|*.exe;*.com;*.pif;*.bat|All files (*)|*");
}

TEST_F(ToolConfigTest, AFailedOkIsShownAndKeepsTheDialogOpen) {
  // A directory at the INI path makes the write fail.
  std::filesystem::create_directories(Program(AppIni()));
  // Set in memory beforehand, so the test can show that a failed OK leaves ToolPaths unchanged.
  Form1->ToolPaths.CalculatorPath = "/usr/bin/bc";
  RunConfigureTools([](TToolConfigForm& dialog) {
    dialog.Calculator_Loc->SetText("/usr/bin/gnome-calculator");
    UserInput::ClickButton(dialog.OK_Button);
    // A failed save keeps Configure Tools open so the typed values are not lost.
    EXPECT_EQ(dialog.ModalResult(), mrNone) << "still open";
    UserInput::ClickButton(dialog.Cancel_Button);
  });
  ASSERT_EQ(m_boxes.Count(), 1);
  EXPECT_NE(m_boxes.Last().Text.find("Orreryide.INI"), std::string::npos) << m_boxes.Last().Text;
  EXPECT_EQ(Form1->ToolPaths.CalculatorPath, "/usr/bin/bc");
}
