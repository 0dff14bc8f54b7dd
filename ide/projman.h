// The project manager "Project Manager": the open project's modules, global data, resources and
// message tables, in four tabs.
#pragma once

#include "rtl/AnsiString.h"
#include "ui/TForm.h"

class TBevel;
class TButton;
class TImageList;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TRichEdit;
class TTabSheet;
class TTreeView;

class TProjectMgr : public TForm {
public:
  explicit TProjectMgr(TComponent* AOwner);

  TPageControl* PageControl1;
  TTabSheet* ModuleTab;
  TTreeView* ModuleTreeView;
  TButton* EditButton;
  TButton* AddButton;
  TButton* DeleteButton;
  TBevel* Bevel3;
  TTabSheet* DataTab;
  TRichEdit* GlobalDataEdit;  // the working copy of the project's global data module
  TButton* AddDataButton;
  TButton* Button8;  // "Save"
  TBevel* Bevel4;
  TTabSheet* ResourceTab;
  TTreeView* ResourceTreeView;
  TButton* Button5;  // "View"
  TButton* Button6;  // "Add": the resource editor
  TRichEdit* ResourceEdit;
  TBevel* Bevel2;
  TTabSheet* MessageTab;
  TTreeView* MessageTreeView;
  TButton* ViewButton;
  TRichEdit* MessageTabEdit;
  TBevel* Bevel1;
  TImageList* ImageList1;
  TPopupMenu* ModPopup;
  TMenuItem* Edit1;
  TMenuItem* Add1;
  TMenuItem* Delete1;
  TMenuItem* ModPopup_Refresh_IDM;
  TPopupMenu* ResPopup;
  TMenuItem* ResPopup_View_IDM;
  TMenuItem* ResPopup_Refresh_IDM;
  TPopupMenu* DataPopup;
  TMenuItem* DataPopup_Add_IDM;
  TMenuItem* DataPopup_Save_IDM;
  TMenuItem* DataPopup_Refresh_IDM;
  TPopupMenu* MessPopup;
  TMenuItem* MessPopup_View_IDM;
  TMenuItem* MessPopup_Refresh_IDM;

  void FormShow(TObject* Sender);
  // Rebuilds the trees and reloads the global data from the project record and its files. Each
  // part is built on its own, so one missing file leaves the others standing. Unsaved global
  // data is offered for saving first (Yes, No, Cancel; Cancel keeps it and reloads no data).
  // Never raises.
  void RefreshProject();
  void ClearTrees();
  void BuildModuleTree();
  void BuildResourceTree();
  void BuildMessageTree();

  void EditButtonClick(TObject* Sender);
  void Edit1Click(TObject* Sender) { EditButtonClick(Sender); }
  void AddButtonClick(TObject* Sender);
  void DeleteButtonClick(TObject* Sender);
  void AddDataButtonClick(TObject* Sender);
  // Asks before it writes over a file changed on disk since the text was loaded (No raises
  // EAbort and keeps the text unsaved).
  void Button8Click(TObject* Sender);
  // Nothing when the project names no resource script.
  void Button5Click(TObject* Sender);
  void Button6Click(TObject* Sender);
  void ViewButtonClick(TObject* Sender);
  void ModPopup_Refresh_IDMClick(TObject*) { RefreshProject(); }
  void ResPopup_View_IDMClick(TObject* Sender) { Button5Click(Sender); }
  void ResPopup_Refresh_IDMClick(TObject*) { RefreshProject(); }
  void DataPopup_Add_IDMClick(TObject* Sender) { AddDataButtonClick(Sender); }
  void DataPopup_Save_IDMClick(TObject* Sender) { Button8Click(Sender); }
  void DataPopup_Refresh_IDMClick(TObject*) { RefreshProject(); }
  void MessPopup_View_IDMClick(TObject* Sender) { ViewButtonClick(Sender); }
  void MessPopup_Refresh_IDMClick(TObject*) { RefreshProject(); }

  // The file the global data text was last loaded from (or will be saved to).
  const AnsiString& GlobalDataFile() const { return m_globalDataFile; }
  bool GlobalDataModified() const;
  // Whether that file now holds other bytes than when the text was last loaded or saved, so
  // saving the text would write an older copy over newer content. A file that is gone has
  // nothing to lose.
  bool GlobalDataChangedOnDisk() const;
  // Asks "Save changes to <file> ?" (Yes, No, Cancel) when the global data holds unsaved edits.
  // Yes saves (raising when that fails), No drops the edits; both return true. Cancel returns
  // false and keeps them. Without edits nothing is asked.
  bool AskToSaveGlobalData();
  // Appends a line to the global data text; it stays unsaved until "Save".
  void AppendGlobalDataLine(const AnsiString& line);
  // Shows the manager with the project record's current content: a hidden manager refreshes as
  // it becomes visible, a visible one is refreshed and brought to the front.
  void ShowRefreshed();

private:
  void BuildModuleTab();
  void BuildDataTab();
  void BuildResourceTab();
  void BuildMessageTab();
  void MakeRoomForCaptions();
  void FollowWindowSize();
  void BuildPopups();
  void LoadGlobalData();
  // The selected node's carried text of a tree ("" when nothing is selected).
  static AnsiString SelectedText(const TTreeView* tree);

  AnsiString m_globalDataFile;
  // What m_globalDataFile held when the text was last loaded from it or saved to it.
  AnsiString m_globalDataOnDisk;
  // Whether saving into m_globalDataFile has been cleared: it lies in the project's folder, or
  // the user agreed to write outside it. Asked once for each file the text is loaded from.
  bool m_globalDataWriteCleared = false;
};

extern TProjectMgr* ProjectMgr;
