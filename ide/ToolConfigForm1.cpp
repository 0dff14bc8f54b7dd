// The "Configure Tools" dialog and what its two add dialogs share.
#include "ToolConfigForm1.h"

#include <memory>

#include "AppSettingsFile.h"
#include "OutsideTools.h"
#include "ToolConfigAddDebuggerForm1.h"
#include "ToolConfigAddDisassemberForm1.h"
#include "Unit1.h"
#include "engines/ToolConfigEntries.h"
#include "engines/ToolConfigPaths.h"
#include "engines/ToolMenuEntries.h"
#include "rtl/TIniFile.h"
#include "ui/Vcl.h"

namespace {

AnsiString AppIni() { return AppIniPath(Application->ExeName()); }

TGroupBox* AddGroup(TForm* form, const char* name, const char* caption, int top, int height) {
  auto* group = new TGroupBox(form);
  group->SetName(name);
  group->SetParent(form);
  group->SetBounds(8, 8 + top, 485, height);
  group->SetCaption(caption);
  return group;
}

TButton* AddButton(TForm* form, TWinControl* parent, const char* name, const char* caption, int left, int top) {
  auto* button = new TButton(form);
  button->SetName(name);
  button->SetParent(parent);
  button->SetBounds(left, top, 75, 25);
  button->SetCaption(caption);
  return button;
}

TLabel* AddLabel(TForm* form, TWinControl* parent, const char* name, const char* caption, int left, int top) {
  auto* label = new TLabel(form);
  label->SetName(name);
  label->SetParent(parent);
  label->SetBounds(left, top, 70, 13);
  label->SetCaption(caption);
  return label;
}

TEdit* AddEdit(TForm* form, TWinControl* parent, const char* name, int left, int top, int width) {
  auto* edit = new TEdit(form);
  edit->SetName(name);
  edit->SetParent(parent);
  edit->SetBounds(left, top, width, 21);
  return edit;
}

TListBox* AddList(TForm* form, TWinControl* parent, const char* name) {
  auto* list = new TListBox(form);
  list->SetName(name);
  list->SetParent(parent);
  list->SetBounds(16, 20, 361, 69);
  return list;
}

// Add... of a group: the add dialog only while the section has room for another key.
template <class AddForm>
void AddEntry(TForm* owner, const char* section, const char* limitText) {
  bool hasRoom = false;
  {
    TIniFile ini(AppIni());
    hasRoom = ToolSectionHasRoom(ini, section);
  }
  if (hasRoom) {
    std::unique_ptr<AddForm> dialog(new AddForm(owner));
    dialog->ShowModal();
  } else {
    Application->MessageBox(limitText, "Error", MB_OK | MB_ICONERROR);
  }
}

// Hides and disables the five items, then shows those of the keys in use.
void RefillToolSubmenu(TMenuItem& submenu, const AnsiString& appIni, const char* section) {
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
  m_debuggers = {DebuggerList, kDebuggerSection, {}};
  m_disassemblers = {DisassemblerList, kDisassemblerSection, {}};
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TToolConfigForm::BuildControls() {
  GroupBox1 = AddGroup(this, "GroupBox1", "General Tools", 0, 113);
  Label1 = AddLabel(this, GroupBox1, "Label1", "Calculator", 16, 28);
  Calculator_Loc = AddEdit(this, GroupBox1, "Calculator_Loc", 96, 24, 289);
  Calculator_Browse = AddButton(this, GroupBox1, "Calculator_Browse", "Browse...", 392, 22);
  Calculator_Browse->OnClick = [this](TObject* sender) { Calculator_BrowseClick(sender); };
  Label2 = AddLabel(this, GroupBox1, "Label2", "Hex Editor", 16, 56);
  HexEditor_Loc = AddEdit(this, GroupBox1, "HexEditor_Loc", 96, 52, 289);
  HexEditor_Browse = AddButton(this, GroupBox1, "HexEditor_Browse", "Browse...", 392, 50);
  HexEditor_Browse->OnClick = [this](TObject* sender) { HexEditor_BrowseClick(sender); };
  Label3 = AddLabel(this, GroupBox1, "Label3", "Text Editor", 16, 84);
  TextEditor_Loc = AddEdit(this, GroupBox1, "TextEditor_Loc", 96, 80, 289);
  TextEditor_Browse = AddButton(this, GroupBox1, "TextEditor_Browse", "Browse...", 392, 78);
  TextEditor_Browse->OnClick = [this](TObject* sender) { TextEditor_BrowseClick(sender); };

  GroupBox2 = AddGroup(this, "GroupBox2", "Debuggers", 120, 101);
  DebuggerList = AddList(this, GroupBox2, "DebuggerList");
  AddDebugger = AddButton(this, GroupBox2, "AddDebugger", "Add...", 392, 20);
  AddDebugger->OnClick = [this](TObject* sender) { AddDebuggerClick(sender); };
  RemoveDebugger = AddButton(this, GroupBox2, "RemoveDebugger", "Remove", 392, 56);
  RemoveDebugger->OnClick = [this](TObject* sender) { RemoveDebuggerClick(sender); };

  GroupBox3 = AddGroup(this, "GroupBox3", "Disassemblers", 228, 101);
  DisassemblerList = AddList(this, GroupBox3, "DisassemblerList");
  AddDisassembler = AddButton(this, GroupBox3, "AddDisassembler", "Add...", 392, 20);
  AddDisassembler->OnClick = [this](TObject* sender) { AddDisassemblerClick(sender); };
  RemoveDisassembler = AddButton(this, GroupBox3, "RemoveDisassembler", "Remove", 392, 56);
  RemoveDisassembler->OnClick = [this](TObject* sender) { RemoveDisassemblerClick(sender); };

  OK_Button = AddButton(this, this, "OK_Button", "OK", 328, 338);
  OK_Button->OnClick = [this](TObject* sender) { OK_ButtonClick(sender); };
  Cancel_Button = AddButton(this, this, "Cancel_Button", "Cancel", 416, 338);
  Cancel_Button->OnClick = [this](TObject* sender) { Cancel_ButtonClick(sender); };
}

// ---- Showing ------------------------------------------------------------------------------

void TToolConfigForm::FormShow(TObject*) {
  TIniFile ini(AppIni());
  Calculator_Loc->SetText(ini.ReadString("External Tools", "Calculator", ""));
  HexEditor_Loc->SetText(ini.ReadString("External Tools", "HexEditor", ""));
  TextEditor_Loc->SetText(ini.ReadString("External Tools", "TextEditor", ""));
  FillEntryList(m_debuggers);
  FillEntryList(m_disassemblers);
}

void TToolConfigForm::FillEntryList(EntryGroup& group) {
  group.list->Clear();
  group.keys.clear();
  TIniFile ini(AppIni());
  for (const ToolEntryRow& row : ToolEntryRows(ini, group.section)) {
    group.list->Items()->Add(row.text);
    group.keys.push_back(row.key);
  }
}

// ---- General tools, OK and Cancel ---------------------------------------------------------

void TToolConfigForm::Calculator_BrowseClick(TObject*) { BrowseForToolProgram(this, Calculator_Loc); }
void TToolConfigForm::HexEditor_BrowseClick(TObject*) { BrowseForToolProgram(this, HexEditor_Loc); }
void TToolConfigForm::TextEditor_BrowseClick(TObject*) { BrowseForToolProgram(this, TextEditor_Loc); }

void TToolConfigForm::OK_ButtonClick(TObject*) {
  {
    TIniFile ini(AppIni());
    StoreToolConfiguration(ini, {Calculator_Loc->Text(), HexEditor_Loc->Text(), TextEditor_Loc->Text()},
                           ProgramFolder(Application->ExeName()), *Form1);
  }
  LoadToolMenus();
  Close();
}

// Entries added or removed meanwhile are already in the file and stay there.
void TToolConfigForm::Cancel_ButtonClick(TObject*) { Close(); }

// ---- Debuggers and disassemblers ----------------------------------------------------------

void TToolConfigForm::AddDebuggerClick(TObject*) {
  AddEntry<TToolConfigAddDebuggerForm>(this, kDebuggerSection, "Sorry, only five debuggers may be configured");
}

void TToolConfigForm::AddDisassemblerClick(TObject*) {
  AddEntry<TToolConfigAddDisassemblerForm>(this, kDisassemblerSection,
                                           "Sorry, only five Disassemblers may be configured");
}

void TToolConfigForm::RemoveDebuggerClick(TObject*) {
  RemoveSelectedEntry(m_debuggers, "Are you sure you want to remove this debugger?", *Form1->Tools_Debug_);
}

void TToolConfigForm::RemoveDisassemblerClick(TObject*) {
  RemoveSelectedEntry(m_disassemblers, "Are you sure you want to remove this Disassembler?",
                      *Form1->Tools_Disassemble_);
}

void TToolConfigForm::RemoveSelectedEntry(EntryGroup& group, const char* question, TMenuItem& submenu) {
  const int row = group.list->ItemIndex();
  if (row < 0 || row >= static_cast<int>(group.keys.size())) return;
  if (Application->MessageBox(question, "Confirmation", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  const AnsiString appIni = AppIni();
  {
    TIniFile ini(appIni);
    RemoveToolEntry(ini, group.section, group.keys[row]);
  }
  group.list->Items()->Delete(row);
  group.keys.erase(group.keys.begin() + row);
  group.list->SetItemIndex(-1);
  RefillToolSubmenu(submenu, appIni, group.section);
}

// ---- What the add dialogs share -----------------------------------------------------------

void BrowseForToolProgram(TComponent* owner, TEdit* edit) {
  std::unique_ptr<TOpenDialog> dialog(new TOpenDialog(owner));
  // Programs on this system mostly have no extension, so every file can be offered too; and no
  // default extension, which would be added to the name of such a program.
  dialog->SetFilter("Executable Files (*.exe, *.com, *.pif, *.bat)|*.exe;*.com;*.pif;*.bat|All files (*)|*");
  if (dialog->Execute()) edit->SetText(dialog->FileName());
}

template <class AddForm>
void BuildToolEntryControls(AddForm& form, const char* caption) {
  form.GroupBox1 = new TGroupBox(&form);
  form.GroupBox1->SetName("GroupBox1");
  form.GroupBox1->SetParent(&form);
  form.GroupBox1->SetBounds(8, 8, 484, 85);
  form.GroupBox1->SetCaption(caption);
  form.Label1 = AddLabel(&form, form.GroupBox1, "Label1", "Filename", 16, 24);
  form.FileNameEdit = AddEdit(&form, form.GroupBox1, "FileNameEdit", 96, 20, 289);
  form.FileName_Browse = AddButton(&form, form.GroupBox1, "FileName_Browse", "Browse...", 392, 18);
  form.FileName_Browse->OnClick = [&form](TObject* sender) { form.FileName_BrowseClick(sender); };
  form.Label2 = AddLabel(&form, form.GroupBox1, "Label2", "Description", 16, 56);
  form.DescriptionEdit = AddEdit(&form, form.GroupBox1, "DescriptionEdit", 96, 52, 289);
  form.OK_Button = AddButton(&form, &form, "OK_Button", "OK", 328, 102);
  form.OK_Button->OnClick = [&form](TObject* sender) { form.OK_ButtonClick(sender); };
  form.Cancel_Button = AddButton(&form, &form, "Cancel_Button", "Cancel", 416, 102);
  form.Cancel_Button->OnClick = [&form](TObject* sender) { form.Cancel_ButtonClick(sender); };
}

template void BuildToolEntryControls(TToolConfigAddDebuggerForm& form, const char* caption);
template void BuildToolEntryControls(TToolConfigAddDisassemblerForm& form, const char* caption);

void StoreToolEntryAndClose(TForm& dialog, std::string_view section, const AnsiString& fileName,
                            const AnsiString& description) {
  if (IsStorableToolEntry(fileName, description)) {
    TIniFile ini(AppIni());
    ini.WriteString(section, description, fileName);
  } else {
    Application->MessageBox("Please enter both a filename and a description", "Error", MB_OK | MB_ICONERROR);
  }
  dialog.Close();
}
