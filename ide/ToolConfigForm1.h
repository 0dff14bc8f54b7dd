// The "Configure Tools" dialog: the general tools' programs, and the debuggers and
// disassemblers of the Tools menu, added and removed at once.
#pragma once

#include <string_view>
#include <vector>

#include "ui/TForm.h"

class TButton;
class TEdit;
class TGroupBox;
class TLabel;
class TListBox;
class TMenuItem;

class TToolConfigForm : public TForm {
public:
  explicit TToolConfigForm(TComponent* AOwner);

  // Components of the form description.
  TGroupBox* GroupBox1;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TEdit* Calculator_Loc;
  TEdit* HexEditor_Loc;
  TEdit* TextEditor_Loc;
  TButton* Calculator_Browse;
  TButton* HexEditor_Browse;
  TButton* TextEditor_Browse;
  TGroupBox* GroupBox2;
  TListBox* DebuggerList;
  TButton* AddDebugger;
  TButton* RemoveDebugger;
  TGroupBox* GroupBox3;
  TListBox* DisassemblerList;
  TButton* AddDisassembler;
  TButton* RemoveDisassembler;
  TButton* OK_Button;
  TButton* Cancel_Button;

  void FormShow(TObject* Sender);
  void Calculator_BrowseClick(TObject* Sender);
  void HexEditor_BrowseClick(TObject* Sender);
  void TextEditor_BrowseClick(TObject* Sender);
  void OK_ButtonClick(TObject* Sender);
  void Cancel_ButtonClick(TObject* Sender);
  void AddDebuggerClick(TObject* Sender);
  void RemoveDebuggerClick(TObject* Sender);
  void AddDisassemblerClick(TObject* Sender);
  void RemoveDisassemblerClick(TObject* Sender);

private:
  // The entries of one group: its list box, and the key each row stands for (a description
  // may itself hold ", ", so the row text cannot be cut back into its key).
  struct EntryGroup {
    TListBox* list = nullptr;
    const char* section = nullptr;
    std::vector<AnsiString> keys;
  };

  void BuildControls();
  void FillEntryList(EntryGroup& group);
  void RemoveSelectedEntry(EntryGroup& group, const char* question, TMenuItem& submenu);

  EntryGroup m_debuggers;
  EntryGroup m_disassemblers;
};

// The Browse of the tool dialogs: an open dialog of its own for programs; a confirmed file's
// full path goes into the edit, a cancel leaves it.
void BrowseForToolProgram(TComponent* owner, TEdit* edit);

// Builds the controls of an add dialog (Add Debugger, Add Disassembler) and binds its handlers.
template <class AddForm>
void BuildToolEntryControls(AddForm& form, const char* caption);

// OK of an add dialog: writes the entry into the section and closes the dialog, or shows which
// rule the fields break (an empty field, or a description or file name the settings file cannot
// hold) and leaves the dialog open as it is.
void StoreToolEntryAndClose(TForm& dialog, std::string_view section, const AnsiString& fileName,
                            const AnsiString& description);
