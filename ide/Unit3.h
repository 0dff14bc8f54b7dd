// The code-insertables window "Code": five lists of code-insertable modules (the "*.ins" files of
// the module folders) and the opcode list of opcodes.scr for the current CPU, left of the editor
// window; their entries go into the active page of the editor window last worked in.
#pragma once

#include "engines/code_window/CodeInsertTarget.h"
#include "ui/TForm.h"

class TFileListBox;
class TListBox;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TTabSheet;
class TWinSplit;

class TForm3 : public TForm {
public:
  explicit TForm3(TComponent* AOwner);

  TPageControl* PageControl1;
  TTabSheet* TbShASM;
  TTabSheet* TbShC;
  TTabSheet* TbShInt;
  TTabSheet* TbShLibrary;
  TTabSheet* TbShAPI;
  TTabSheet* TbShOpcodes;
  TFileListBox* FileListBox2;
  TFileListBox* FileListBox3;
  TFileListBox* FileListBox4;
  TFileListBox* FileListBox5;
  TFileListBox* FileListBox6;
  TListBox* ListBox1;
  TWinSplit* WinSplit1;
  TPopupMenu* PopupMenu1;
  TMenuItem* InsertintoCode1;
  TMenuItem* Edit1;
  TMenuItem* Browse1;
  TPopupMenu* LBPopup;
  TMenuItem* InsertModule_IDM;
  TMenuItem* ViewModule_IDM;

  // Where the entries go: the editor window last worked in unless a test says otherwise.
  CodeInsertTarget* Editor;

  void FileListBoxDblClick(TObject* Sender);
  void InsertintoCode1Click(TObject* Sender);
  void Edit1Click(TObject* Sender);
  void Browse1Click(TObject* Sender);
  void ListBox1DblClick(TObject* Sender);
  void InsertModule_IDMClick(TObject* Sender);
  void ViewModule_IDMClick(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormHide(TObject* Sender);

private:
  TFileListBox* AddModuleList(TTabSheet* tab, const char* name);
  void BuildOpcodeTab();
  void BuildMenus();
  // The module list a popup was opened on; null when it was opened elsewhere.
  TFileListBox* PopupModuleList() const;
  TListBox* PopupOpcodeList() const;
  AnsiString OpcodeLibraryPath(const char* fileName) const;
  // Inserts the code lines of the selected opcode entry at the caret, each followed by a break.
  void InsertSelectedOpcode(TListBox* list, bool quietWhileInserting);
};

extern TForm3* Form3;

// Points the module lists at the folders of the settings and refills the opcode list; any
// failure opens the product configuration dialog.
void RefreshModuleLists(TForm3* form);
// Fills the screen's width left of the editor window, at the editor window's top and height.
void PlaceCodeWindow(TForm* window);
// Adds the entry names of an SCR library under an owner filter to the list. A library that
// cannot be read leaves what was added and puts the error into the message pane.
void LoadFromSCR(const AnsiString& fileName, const AnsiString& owner, TListBox* list, CodeInsertTarget& messages);
