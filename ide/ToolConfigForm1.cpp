// The "Configure Tools" dialog and what its two add dialogs share.
#include "ToolConfigForm1.h"

#include <memory>

#include "engines/settings/AppSettingsFile.h"
#include "OutsideTools.h"
#include "ToolConfigAddDebuggerForm1.h"
#include "ToolConfigAddDisassemberForm1.h"
#include "Unit1.h"
#include "engines/build_commands/ToolMenuEntries.h"
#include "engines/config_dialogs/ToolConfigEntries.h"
#include "engines/config_dialogs/ToolConfigPaths.h"
#include "rtl/TIniFile.h"
#include "ui/Vcl.h"

namespace {

// The application INI's path is derived anew from the program's name on each call, so every reader
// and writer here opens the same file.
AnsiString AppIni() { return AppIniPath(Application->ExeName()); }

// Add... of a group: the add dialog only while the section has room for another key.
template <class AddForm>
void AddEntry(TForm* owner, const char* section, const char* limitText) {
  // The check's TIniFile is destroyed at the end of the inner block, before the add dialog opens
  // its own TIniFile to write the entry.
  bool hasRoom = false;
  {
    TIniFile ini(AppIni());
    hasRoom = ToolSectionHasRoom(ini, section);
  }
  if (hasRoom) {
    // A fresh dialog for each Add; ShowModal returns once it closes, and the unique_ptr then
    // deletes it.
    std::unique_ptr<AddForm> dialog(new AddForm(owner));
    dialog->ShowModal();
  } else {
    // A full section opens no dialog; the message passed in names the limit.
    Application->MessageBox(limitText, "Error", MB_OK | MB_ICONERROR);
  }
}

// Hides and disables the five items, then shows those of the keys in use.
void RefillToolSubmenu(TMenuItem& submenu, const AnsiString& appIni, const char* section) {
  // FillToolMenu only ever shows items, so without this pass the item of a removed key would stay
  // visible; the bound on both Count and kToolMenuItems keeps a shorter submenu from being indexed
  // past its end.
  for (int i = 0; i < submenu.Count() && i < kToolMenuItems; ++i) {
    submenu.Items(i)->SetEnabled(false);
    submenu.Items(i)->SetVisible(false);
  }
  FillToolMenu(submenu, appIni, section);
}

}  // namespace

TToolConfigForm::TToolConfigForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("ToolConfigForm");
  SetCaption("Configure Tools");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(501);
  SetClientHeight(368);
  BuildControls();
  // Set after BuildControls because each group keeps the list box pointer that BuildControls
  // creates; keys stay empty until the first show fills them.
  m_debuggers = {DebuggerList, kDebuggerSection, {}};
  m_disassemblers = {DisassemblerList, kDisassemblerSection, {}};
  // Every show rereads the file, so field edits dropped by Cancel do not reappear.
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TToolConfigForm::BuildControls() {
  GroupBox1 = PlaceCaptioned<TGroupBox>(this, this, "GroupBox1", 8, 8, 485, 113, "General Tools");
  Label1 = PlaceCaptioned<TLabel>(this, GroupBox1, "Label1", 16, 28, 70, 13, "Calculator");
  Calculator_Loc = PlaceControl<TEdit>(this, GroupBox1, "Calculator_Loc", 96, 24, 289, 21);
  Calculator_Browse = PlaceCaptioned<TButton>(this, GroupBox1, "Calculator_Browse", 392, 22, 75, 25, "Browse...");
  Calculator_Browse->OnClick = [this](TObject* sender) { Calculator_BrowseClick(sender); };
  Label2 = PlaceCaptioned<TLabel>(this, GroupBox1, "Label2", 16, 56, 70, 13, "Hex Editor");
  HexEditor_Loc = PlaceControl<TEdit>(this, GroupBox1, "HexEditor_Loc", 96, 52, 289, 21);
  HexEditor_Browse = PlaceCaptioned<TButton>(this, GroupBox1, "HexEditor_Browse", 392, 50, 75, 25, "Browse...");
  HexEditor_Browse->OnClick = [this](TObject* sender) { HexEditor_BrowseClick(sender); };
  Label3 = PlaceCaptioned<TLabel>(this, GroupBox1, "Label3", 16, 84, 70, 13, "Text Editor");
  TextEditor_Loc = PlaceControl<TEdit>(this, GroupBox1, "TextEditor_Loc", 96, 80, 289, 21);
  TextEditor_Browse = PlaceCaptioned<TButton>(this, GroupBox1, "TextEditor_Browse", 392, 78, 75, 25, "Browse...");
  TextEditor_Browse->OnClick = [this](TObject* sender) { TextEditor_BrowseClick(sender); };

  GroupBox2 = PlaceCaptioned<TGroupBox>(this, this, "GroupBox2", 8, 128, 485, 101, "Debuggers");
  DebuggerList = PlaceControl<TListBox>(this, GroupBox2, "DebuggerList", 16, 20, 361, 69);
  AddDebugger = PlaceCaptioned<TButton>(this, GroupBox2, "AddDebugger", 392, 20, 75, 25, "Add...");
  AddDebugger->OnClick = [this](TObject* sender) { AddDebuggerClick(sender); };
  RemoveDebugger = PlaceCaptioned<TButton>(this, GroupBox2, "RemoveDebugger", 392, 56, 75, 25, "Remove");
  RemoveDebugger->OnClick = [this](TObject* sender) { RemoveDebuggerClick(sender); };

  GroupBox3 = PlaceCaptioned<TGroupBox>(this, this, "GroupBox3", 8, 236, 485, 101, "Disassemblers");
  DisassemblerList = PlaceControl<TListBox>(this, GroupBox3, "DisassemblerList", 16, 20, 361, 69);
  AddDisassembler = PlaceCaptioned<TButton>(this, GroupBox3, "AddDisassembler", 392, 20, 75, 25, "Add...");
  AddDisassembler->OnClick = [this](TObject* sender) { AddDisassemblerClick(sender); };
  RemoveDisassembler = PlaceCaptioned<TButton>(this, GroupBox3, "RemoveDisassembler", 392, 56, 75, 25, "Remove");
  RemoveDisassembler->OnClick = [this](TObject* sender) { RemoveDisassemblerClick(sender); };

  OK_Button = PlaceCaptioned<TButton>(this, this, "OK_Button", 328, 338, 75, 25, "OK");
  OK_Button->OnClick = [this](TObject* sender) { OK_ButtonClick(sender); };
  Cancel_Button = PlaceCaptioned<TButton>(this, this, "Cancel_Button", 416, 338, 75, 25, "Cancel");
  Cancel_Button->OnClick = [this](TObject* sender) { Cancel_ButtonClick(sender); };
}

// ---- Showing ------------------------------------------------------------------------------

void TToolConfigForm::FormShow(TObject*) {
  // The three general paths come from the [External Tools] section; a missing key shows as an
  // empty field.
  TIniFile ini(AppIni());
  Calculator_Loc->SetText(ini.ReadString("External Tools", "Calculator", ""));
  HexEditor_Loc->SetText(ini.ReadString("External Tools", "HexEditor", ""));
  TextEditor_Loc->SetText(ini.ReadString("External Tools", "TextEditor", ""));
  FillEntryList(m_debuggers);
  FillEntryList(m_disassemblers);
}

void TToolConfigForm::FillEntryList(EntryGroup& group) {
  // The list and keys are cleared and refilled together so row i of the list box always stands for
  // keys[i].
  group.list->Clear();
  group.keys.clear();
  TIniFile ini(AppIni());
  // Each row carries both the text shown and the INI key it came from; the key is what Remove
  // deletes.
  for (const ToolEntryRow& row : ToolEntryRows(ini, group.section)) {
    group.list->Items()->Add(row.text);
    group.keys.push_back(row.key);
  }
}

// ---- General tools, OK and Cancel ---------------------------------------------------------

void TToolConfigForm::Calculator_BrowseClick(TObject*) { BrowseForToolProgram(this, Calculator_Loc); }
// Each Browse fills only its own edit; nothing is written until OK.
void TToolConfigForm::HexEditor_BrowseClick(TObject*) { BrowseForToolProgram(this, HexEditor_Loc); }
void TToolConfigForm::TextEditor_BrowseClick(TObject*) { BrowseForToolProgram(this, TextEditor_Loc); }

void TToolConfigForm::OK_ButtonClick(TObject*) {
  {
    // The edits' three paths, the program folder and the main window go to StoreToolConfiguration;
    // the block ends this TIniFile before the menus are rebuilt.
    TIniFile ini(AppIni());
    StoreToolConfiguration(ini, {Calculator_Loc->Text(), HexEditor_Loc->Text(), TextEditor_Loc->Text()},
                           ProgramFolder(Application->ExeName()), *Form1);
  }
  // Rebuilds the Tools menus from what was just stored, then the dialog closes.
  LoadToolMenus();
  Close();
}

// Entries added or removed meanwhile are already in the file and stay there.
void TToolConfigForm::Cancel_ButtonClick(TObject*) { Close(); }

// ---- Debuggers and disassemblers ----------------------------------------------------------

void TToolConfigForm::AddDebuggerClick(TObject*) {
  // Debugger entries are written by the add dialog itself, so the list here shows them only after
  // the next show.
  AddEntry<TToolConfigAddDebuggerForm>(this, kDebuggerSection, "Sorry, only five debuggers may be configured");
}

void TToolConfigForm::AddDisassemblerClick(TObject*) {
  AddEntry<TToolConfigAddDisassemblerForm>(this, kDisassemblerSection,
                                           "Sorry, only five Disassemblers may be configured");
}

void TToolConfigForm::RemoveDebuggerClick(TObject*) {
  // The main window's Debug submenu is passed so it is refilled as soon as the entry is gone.
  RemoveSelectedEntry(m_debuggers, "Are you sure you want to remove this debugger?", *Form1->Tools_Debug_);
}

void TToolConfigForm::RemoveDisassemblerClick(TObject*) {
  RemoveSelectedEntry(m_disassemblers, "Are you sure you want to remove this Disassembler?",
                      *Form1->Tools_Disassemble_);
}

void TToolConfigForm::RemoveSelectedEntry(EntryGroup& group, const char* question, TMenuItem& submenu) {
  // ItemIndex is -1 with no selection; the upper bound also stops a row that has no matching key.
  const int row = group.list->ItemIndex();
  if (row < 0 || row >= static_cast<int>(group.keys.size())) return;
  // Only Yes removes; No leaves file, list and menu untouched.
  if (Application->MessageBox(question, "Confirmation", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // One path serves both the removal and the submenu refill, so both use the same file.
  const AnsiString appIni = AppIni();
  {
    TIniFile ini(appIni);
    // Removal is by the stored key, not the row text, which cannot be cut back into the key.
    RemoveToolEntry(ini, group.section, group.keys[row]);
  }
  // Row and key are erased at the same index, keeping them aligned: keys a, b, c with row 1
  // removed leave a, c beside the two remaining rows.
  group.list->Items()->Delete(row);
  group.keys.erase(group.keys.begin() + row);
  // Clearing the selection makes a second Remove without a new choice do nothing.
  group.list->SetItemIndex(-1);
  // Hides all five items and shows again only those of the keys still in the section.
  RefillToolSubmenu(submenu, appIni, group.section);
}

// ---- What the add dialogs share -----------------------------------------------------------

void BrowseForToolProgram(TComponent* owner, TEdit* edit) {
  // The dialog is deleted when this function returns, whether or not a file was chosen.
  std::unique_ptr<TOpenDialog> dialog(new TOpenDialog(owner));
  // Programs on this system mostly have no extension, so every file can be offered too; and no
  // default extension, which would be added to the name of such a program.
  dialog->SetFilter("Executable Files (*.exe, *.com, *.pif, *.bat)|*.exe;*.com;*.pif;*.bat|All files (*)|*");
  // Cancel leaves the edit's text as it was.
  if (dialog->Execute()) edit->SetText(dialog->FileName());
}

// Defined here and explicitly instantiated below for the two add dialogs, the only forms other
// files can link it for.
template <class AddForm>
void BuildToolEntryControls(AddForm& form, const char* caption) {
  // The buttons at top 102 sit below the 85-high group box, inside the add dialogs' client heights
  // of 135 and 136.
  form.GroupBox1 = PlaceCaptioned<TGroupBox>(&form, &form, "GroupBox1", 8, 8, 484, 85, caption);
  form.Label1 = PlaceCaptioned<TLabel>(&form, form.GroupBox1, "Label1", 16, 24, 70, 13, "Filename");
  form.FileNameEdit = PlaceControl<TEdit>(&form, form.GroupBox1, "FileNameEdit", 96, 20, 289, 21);
  form.FileName_Browse =
      PlaceCaptioned<TButton>(&form, form.GroupBox1, "FileName_Browse", 392, 18, 75, 25, "Browse...");
  // The handlers capture the form by reference and call its own members, so the same builder
  // serves both dialog classes.
  form.FileName_Browse->OnClick = [&form](TObject* sender) { form.FileName_BrowseClick(sender); };
  form.Label2 = PlaceCaptioned<TLabel>(&form, form.GroupBox1, "Label2", 16, 56, 70, 13, "Description");
  form.DescriptionEdit = PlaceControl<TEdit>(&form, form.GroupBox1, "DescriptionEdit", 96, 52, 289, 21);
  form.OK_Button = PlaceCaptioned<TButton>(&form, &form, "OK_Button", 328, 102, 75, 25, "OK");
  form.OK_Button->OnClick = [&form](TObject* sender) { form.OK_ButtonClick(sender); };
  form.Cancel_Button = PlaceCaptioned<TButton>(&form, &form, "Cancel_Button", 416, 102, 75, 25, "Cancel");
  form.Cancel_Button->OnClick = [&form](TObject* sender) { form.Cancel_ButtonClick(sender); };
}

template void BuildToolEntryControls(TToolConfigAddDebuggerForm& form, const char* caption);
template void BuildToolEntryControls(TToolConfigAddDisassemblerForm& form, const char* caption);

void StoreToolEntryAndClose(TForm& dialog, std::string_view section, const AnsiString& fileName,
                            const AnsiString& description) {
  // A refused entry leaves the dialog open with the fields as typed, so the user mends the one
  // that the message names instead of typing both again.
  if (const Result<void> checked = CheckToolEntry(fileName, description); !checked) {
    Application->MessageBox(checked.error().message, "Error", MB_OK | MB_ICONERROR);
    return;
  }
  // The entry is checked before this TIniFile is opened, so a refused entry never touches the
  // file.
  TIniFile ini(AppIni());
  // The description is the key: adding a second entry with the same description replaces the first
  // one's file name instead of adding a row.
  ini.WriteString(section, description, fileName);
  // Closes only after the write, so a closed dialog means the entry is in the file.
  dialog.Close();
}
