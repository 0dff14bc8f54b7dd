// Every menu and popup of the windows as they start: the items in order, with their names,
// captions, start state and whether choosing them runs a handler.
#include <string>

#include "support/windows/IdeTest.h"
#include "ui/TMainMenu.h"
#include "ui/TMenuItem.h"
#include "ui/TPopupMenu.h"

namespace {

// Creates the windows without starting the IDE, so the menus are checked exactly as they start.
class MenusTest : public IdeTest {
protected:
  void SetUp() override {
    IdeTest::SetUp();
    CreateWindows();
  }
};

// One line per item, indented by its depth: name, quoted caption, then what differs from an
// enabled, unchecked, visible item without a handler.
void Outline(const TMenuItem& parent, const TComponent& owner, int depth, std::string& out) {
  // Every item at every depth must be owned by the menu's owner; the item's name goes into the
  // failure message.
  for (int i = 0; i < parent.Count(); ++i) {
    const TMenuItem& item = *parent.Items(i);
    EXPECT_EQ(item.Owner(), &owner) << item.Name();
    out +=
        std::string(2 * depth, ' ') + (item.Name().empty() ? "<unnamed>" : item.Name()) + " \"" + item.Caption() + "\"";
    if (!item.Enabled()) out += " disabled";
    if (item.Checked()) out += " checked";
    if (!item.Visible()) out += " hidden";
    if (item.OnClick) out += " click";
    out += "\n";
    // Each item's children follow its own line, giving a depth-first outline in menu order.
    Outline(item, owner, depth + 1, out);
  }
}

// The menu's name, then its items.
std::string Outline(const TMenu& menu) {
  // Starts with a line break so the result matches the raw strings below, which begin right after
  // R"( with one.
  std::string out = "\n" + menu.Name() + "\n";
  // The top items get depth 1, two spaces under the menu's name.
  Outline(*menu.Items(), *menu.Owner(), 1, out);
  return out;
}

TEST_F(MenusTest, EveryMenuStartsWithItsItemsInOrder) {
  struct Case {
    const char* name;
    const TMenu* menu;
    const char* items;
  };
  // Each case's expected outline is written in the same format Outline produces, flags in the
  // order disabled, checked, hidden, click.
  const Case cases[] = {
      {"main window's menu bar", Form1->MainMenu1, R"(
MainMenu1
  File_ "File"
    File_New "New..." click
    File_NewProject "New Project" click
    File_NewApplication "New Application" disabled
    File_NewResource "New Resource" disabled
    File_NewUnit "New Unit" click
    MenuItem2 "-"
    File_Open "Open..." click
    File_OpenProject "Open Project..." click
    File_Reopen "Reopen" disabled
      <unnamed> ""
    MenuItem3 "-"
    File_Save "Save" click
    File_SaveAs "Save As..." click
    File_SaveProjectAs "Save Project As..." disabled
    File_SaveAll "Save All" click
    MenuItem4 "-"
    File_Close "Close" click
    File_CloseProject_IDM "CloseProject" click
    File_CloseAll "Close All" click
    MenuItem5 "-"
    File_Print "Print..." click
    N6 "-"
    File_Exit "Exit" click
  Edit_ "Edit"
    Edit_Undo "Undo" click
    Edit_Redo "Redo" disabled click
    N9 "-"
    Edit_Cut "Cut" click
    Edit_Copy "Copy" click
    Edit_Paste "Paste" click
    Edit_Delete "Delete" click
    Edit_SelectAll "Select All" click
    N7 "-"
  View_ "View"
    View_EditorWindow "Editor Window" checked click
    View_CodeInsertables "Code Insertables" checked click
    MenuItem7 "-"
    View_Toolbar "Toolbar" checked click
    View_ComponentPalette "Component Palette" checked click
    View_ProjMan_IDM "Project Manager" click
    View_NewEditorWindow "New Editor Window" click
    View_NoWhistles "No Whistles" click
    View_MessageWindow "MessageWindow" checked click
  Search_ "Search"
    Search_Find "Find..." click
    Search_Replace "Replace..." click
    Search_SearchAgain "Search Again" click
    N2 "-"
    Search_FileFind "File Find" click
    Search_FileCompare_IDM "File Compare" click
  Run "Run"
    Run_Run "Run" disabled
    Run_CommandLine "Command Line..." click
    N8 "-"
    Run_Compile "Compile..." click
    Run_Link "Link..." click
    Run_Make "Make..." click
  Tools_ "Tools"
    Tools_ConfigureTools "Configure Tools" click
    N5 "-"
    Tools_Calculator "Calculator" click
    Tools_HexEditor "Hex Editor" click
    Tools_TextEditor "TextEditor" click
    Tools_ResourceEditor "Resource Editor" click
    N4 "-"
    Tools_Debug_ "Debug"
      Tools_Debug_Debug1 "" disabled hidden click
      Tools_Debug_Debug2 "" disabled hidden click
      Tools_Debug_Debug3 "" disabled hidden click
      Tools_Debug_Debug4 "" disabled hidden click
      Tools_Debug_Debug5 "" disabled hidden click
    Tools_Disassemble_ "Disassemble"
      Tools_Debug_Disassemble1 "" disabled hidden click
      Tools_Debug_Disassemble2 "" disabled hidden click
      Tools_Debug_Disassemble3 "" disabled hidden click
      Tools_Debug_Disassemble4 "" disabled hidden click
      Tools_Debug_Disassemble5 "" disabled hidden click
    Tools_Dumpbin_ "Dumpbin"
      Tools_Dumpbin_All "All" click
      Tools_Dumpbin_Summary "Summary" click
      Tools_Dumpbin_data ".data" click
      Tools_Dumpbin_rsrc ".rsrc" click
      Tools_Dumpbin_text ".text" click
      Tools_Dumpbin_Imports "Imports" click
      Tools_Dumpbin_Exports "Exports" click
      Tools_Dumpbin_ArchiveMembers "Archive Members" click
      Tools_Dumpbin_Directives "Directives" click
      Tools_Dumpbin_FPO "FPO" click
      Tools_Dumpbin_Headers "Headers" click
      Tools_Dumpbin_LineNumbers "Line Numbers" click
      Tools_Dumpbin_LinkerMembers "Linker Members" click
      Tools_Dumpbin_PData "PData" click
      Tools_Dumpbin_Relocations "Relocations" click
      Tools_Dumpbin_Symbols "Symbols" click
      Tools_Dumpbin_Disassembly "Disassembly" click
      Tools_Dumpbin_RawData "Raw Data" click
    N10 "-"
    ProcedureBrowser1 "Procedure Browser" click
  Options "Options"
    Options_ConfigureAssembler "Configure Assembler" click
    Options_ConfigureOrrixon "Configure Orrery" click
  Help_ "Help"
    Help_ASCIITable "ASCII Table" click
    Help_Opcodes "Opcodes" click
    Help_Win32API "Win32 API" click
    Help_Contributors "Contributors..." click
    N3 "-"
    Help_About "About" click
)"},
      {"toolbar strip", Form1->PopupMenu1, R"(
PopupMenu1
  ShowHints1 "Show Hints" checked
  Hide1 "Hide"
  Help1 "Help"
  N1 "-"
  Properties1 "Properties" click
)"},
      {"editor window", Form2->PopupMenu, R"(
PopupMenu
  PopupMenu_ClosePage "Close Page" click
  PopupMenu_CloseAllPages "Close All Pages" click
  N6 "-"
  PopupMenu_New "New" click
  PopupMenu_Open "Open" click
  N2 "-"
  PopupMenu_Save "Save" click
  PopupMenu_SaveAs "Save As" click
  PopupMenu_SaveAll "Save All" click
  N1 "-"
  PopupMenu_Find "Find" click
  PopupMenu_Replace "Replace" click
  N3 "-"
  Popup_Font_IDM "Font..." disabled
)"},
      {"code window's module lists", Form3->PopupMenu1, R"(
PopupMenu1
  InsertintoCode1 "Insert Module" click
  Edit1 "Edit Module" click
  Browse1 "Browse Modules" click
)"},
      {"code window's opcode list", Form3->LBPopup, R"(
LBPopup
  InsertModule_IDM "Insert Module" click
  ViewModule_IDM "View Module" click
)"},
      {"project manager's modules", ProjectMgr->ModPopup, R"(
ModPopup
  Edit1 "Edit" click
  <unnamed> "-"
  Add1 "Add" disabled
  Delete1 "Delete" disabled
  <unnamed> "-"
  ModPopup_Refresh_IDM "Refresh" click
)"},
      {"project manager's resources", ProjectMgr->ResPopup, R"(
ResPopup
  ResPopup_View_IDM "View" click
  ResPopup_Refresh_IDM "Refresh" click
)"},
      {"project manager's global data", ProjectMgr->DataPopup, R"(
DataPopup
  DataPopup_Add_IDM "Add Data" click
  DataPopup_Save_IDM "Save" click
  <unnamed> "-"
  DataPopup_Refresh_IDM "Refresh" click
)"},
      {"project manager's messages", ProjectMgr->MessPopup, R"(
MessPopup
  MessPopup_View_IDM "View" click
  MessPopup_Refresh_IDM "Refresh" click
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole outline is compared as one string, so any difference in order, caption or state
    // fails this case.
    EXPECT_EQ(Outline(*c.menu), c.items);
  }
}

}  // namespace
