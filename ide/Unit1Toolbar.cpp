// The main window's toolbar strip: the toolbar and its editor, the component palette, the bar
// between them, Buttons.ini and Splitter.ini, and the View commands "Toolbar" and
// "Component Palette".
#include <algorithm>

#include "ToolbarGlyphs.h"
#include "engines/settings/ToolbarCommandTable.h"
#include "engines/settings/ToolbarSettingsFile.h"
#include "Unit1.h"
#include "rtl/Exception.h"
#include "rtl/FileContent.h"
#include "rtl/TIniFile.h"
#include "ui/MenuTable.h"
#include "ui/ToolbarButton.h"
#include "ui/ToolbarEditor.h"
#include "ui/ToolbarItem.h"
#include "rtl/SysUtils.h"
#include "ui/Vcl.h"

namespace {

constexpr int kDesignToolbarWidth = 184;
// Showing the strip asks for this client height; the tracking limit cuts it to the strip.
constexpr int kRequestedClientHeight = 500;
constexpr int kPaletteButtonSize = 25;
constexpr int kPaletteMargin = 8;
// The palette keeps room for one of its buttons with the margins around it.
constexpr int kMinPaletteWidth = kPaletteMargin + kPaletteButtonSize + kPaletteMargin;

void ShowExclamation(const char* text, const char* caption) {
  Application->MessageBox(text, caption, MB_OK | MB_ICONEXCLAMATION);
}

// A settings file that could not be saved: the routine's text, then on a line of its own the file
// and why, in the system's words where the file layer had them, so the user knows what to fix.
void ShowSaveFailure(const char* text, const char* caption, const AnsiString& fileName, const std::exception& failure) {
  AnsiString line = fileName;
  const auto* io = dynamic_cast<const EInOutError*>(&failure);
  if (io != nullptr && !io->Reason.empty()) {
    line += ": " + io->Reason;
  } else if (io == nullptr) {
    line += AnsiString(": ") + failure.what();
  }
  Application->MessageBox(AnsiString(text) + "\n" + line, caption, MB_OK | MB_ICONEXCLAMATION);
}

// Raises EFOpenError for a settings file that exists but cannot be read, so the handler's catch
// keeps the toolbar as it is.
void RequireReadable(const AnsiString& fileName) {
  const Result<void> readable = CheckReadable(fileName);
  if (!readable) {
    const std::error_code& code = readable.error().code;
    throw EFOpenError(readable.error().message, code ? AnsiString(code.message()) : AnsiString());
  }
}

}  // namespace

void TForm1::BuildToolbarStrip() {
  using F = TForm1;
  static constexpr MenuRow<TForm1> kStripPopup[] = {
      {&F::ShowHints1, nullptr, "ShowHints1", "Show Hints", nullptr, StartsChecked},
      {&F::Hide1, nullptr, "Hide1", "Hide"},
      {&F::Help1, nullptr, "Help1", "Help"},
      {nullptr, nullptr, "N1", "-"},
      {&F::Properties1, nullptr, "Properties1", "Properties", &F::Properties1Click},
  };
  PopupMenu1 = MakeMenu<TPopupMenu>(*this, "PopupMenu1", kStripPopup);

  Panel1 = PlaceAligned<TPanel>(this, this, "Panel1", alTop);
  Panel1->SetHeight(73);
  Panel1->SetBevelInner(bvRaised);
  Panel1->SetBevelOuter(bvLowered);

  ToolbarPanel = PlaceAligned<TPanel>(this, Panel1, "ToolbarPanel", alLeft);
  ToolbarPanel->SetWidth(kDesignToolbarWidth);
  ToolbarPanel->SetBevelOuter(bvNone);
  ToolbarPanel->SetPopupMenu(PopupMenu1);
  ToolbarPanel->SetShowHint(true);
  ToolbarPanel->SetParentShowHint(false);

  SplitPanel = PlaceAligned<TPanel>(this, Panel1, "SplitPanel", alLeft);
  SplitPanel->SetWidth(2);
  SplitPanel->SetCursor(crHSplit);
  SplitPanel->SetBevelInner(bvRaised);
  SplitPanel->SetBevelOuter(bvNone);
  SplitPanel->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    SplitPanelMouseDown(s, b, sh, x, y);
  };
  SplitPanel->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { SplitPanelMouseMove(s, sh, x, y); };
  SplitPanel->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    SplitPanelMouseUp(s, b, sh, x, y);
  };

  PalettePanel = PlaceAligned<TPanel>(this, Panel1, "PalettePanel", alClient);
  PalettePanel->SetBevelOuter(bvNone);
  PalettePanel->SetPopupMenu(PopupMenu1);
  BuildPalette();
}

void TForm1::BuildPalette() {
  PageControl1 = PlaceAligned<TPageControl>(this, PalettePanel, "PageControl1", alClient);

  int buttonNumber = 1;
  auto addSheet = [&](const char* name, const char* caption) {
    TTabSheet* sheet = PlaceTabSheet(this, PageControl1, name, caption);
    PlaceAligned<TBevel>(this, sheet, "", alClient);
    std::array<TSpeedButton*, 4> buttons{};
    for (int i = 0; i < 4; ++i) {
      buttons[static_cast<std::size_t>(i)] =
          PlaceControl<TSpeedButton>(this, sheet, "SpeedButton" + std::to_string(buttonNumber++),
                                     kPaletteMargin + 24 * i, kPaletteMargin, kPaletteButtonSize, kPaletteButtonSize);
    }
    return std::pair{sheet, buttons};
  };
  auto [dialogs, dialogButtons] = addSheet("DlgTabSheet", "Dialogs");
  DlgTabSheet = dialogs;
  ControlsTabSheet = addSheet("ControlsTabSheet", "Controls").first;
  TabSheet3 = addSheet("TabSheet3", "Hooks").first;
  PageControl1->SetActivePage(DlgTabSheet);

  SpeedButton1 = dialogButtons[0];
  SpeedButton1->SetHint("File Open Dialog");
  SpeedButton1->SetNumGlyphs(2);
  SpeedButton1->SetGlyph(PaletteGlyph("SpeedButton1"));
  SpeedButton2 = dialogButtons[1];
  SpeedButton2->SetNumGlyphs(2);
  SpeedButton2->SetGlyph(PaletteGlyph("SpeedButton2"));
  SpeedButton1->OnClick = [this](TObject* sender) { SpeedButton1Click(sender); };
  SpeedButton2->OnClick = [this](TObject* sender) { SpeedButton2Click(sender); };
}

void TForm1::BuildToolbarEditor() {
  TBE = new TToolbarEditor(this);
  TBE->SetName("TBE");
  TBE->SetMenu(MainMenu1);
  TBE->SetToolbar(ToolbarPanel);
  TBE->Categories().assign(ToolbarCategories.begin(), ToolbarCategories.end());
  TBE->SetGridXOffset(2);
  TBE->SetGridYOffset(2);
  TBE->SetOptions(toRuntimeEdit | toRuntimeReset | toRuntimeHelp | toSnapToGrid | toSnapToToolbar | toDragSnap |
                  toDragImage | toAcceptCursor | toNameButtons | toAutoAdd | toAutoRemove);
  TBE->SetNameFormat("tb%0:s%1:s%2:d");
  for (const ToolbarItemSpec& spec : ToolbarItemSpecs) {
    TToolbarItem* item = TBE->AddItem(spec.Name);
    item->SetCategory(spec.Category);
    item->SetDescription(spec.Description);
    item->SetHint(spec.Hint);
    item->SetMenuItem(MainMenu1->FindItem(spec.MenuItem));
    item->SetEnabled(spec.Enabled);
    item->SetGlyph(ToolbarGlyph(spec.Name));
  }
  for (const ToolbarButtonSpec& spec : DefaultToolbarButtons) {
    TToolbarButton* button = TBE->FindItem(spec.Item)->MakeButton();
    button->SetBounds(spec.Left, spec.Top, button->Width(), button->Height());
    button->SetEnabled(true);
  }
}

// ---- Buttons.ini --------------------------------------------------------------------------

int TForm1::LoadButtonsFromIni() {
  AnsiString path = ButtonsIniPath(ProgramFolder());
  if (!FileExists(path)) return 0;
  TIniFile ini(path);
  try {
    RequireReadable(path);  // else the form's toolbar stays
    for (int i = 0; i < TBE->Count(); ++i) TBE->Items(i)->DeleteButton();
    for (int i = 0; i < TBE->Count(); ++i) {
      TToolbarItem* item = TBE->Items(i);
      std::optional<ButtonPlacement> placement = ReadButtonPlacement(ini, item->Name());
      if (!placement) continue;
      TToolbarButton* button = item->MakeButton();
      button->SetBounds(placement->Left, placement->Top, button->Width(), button->Height());
      button->SetVisible(placement->Visible);
      button->SetEnabled(placement->Enabled);
    }
  } catch (const std::exception&) {
    ShowExclamation("Exception occured while loading button coordinates from inifile", "LoadButtonsFromIni Exception");
  }
  return 1;
}

void TForm1::SaveButtonsToIni() {
  // The file is written whole beside the old one and then put in its place, so a failure or an
  // interruption half-way keeps the layout of the last run.
  const AnsiString path = ButtonsIniPath(ProgramFolder());
  try {
    // While the toolbar is customised every button shows visible and enabled; their own states
    // are the ones to keep.
    TBE->EndCustomize();
    std::vector<SavedButton> buttons;
    for (int i = 0; i < TBE->Count(); ++i) {
      TToolbarItem* item = TBE->Items(i);
      if (TToolbarButton* button = item->Button())
        buttons.push_back(
            {item->Name(), item->Description(), {button->Top(), button->Left(), button->Visible(), button->Enabled()}});
    }
    RequireReadable(path);  // a file this run could not read is not replaced
    WriteFileAtomically(path, ButtonsIniText(buttons));
  } catch (const std::exception& e) {
    ShowSaveFailure("Exception occured while saving button coordinates to inifile", "SaveButtonsToIni Exception", path,
                    e);
  }
}

// ---- Splitter.ini -------------------------------------------------------------------------

int TForm1::BoundedToolbarWidth(int width) const {
  int minimum = TToolbarEditor::ButtonWidth + 2 * TBE->GridXOffset();
  TRect strip = Panel1->AlignRect();
  int maximum = strip.Width() - SplitPanel->Width() - kMinPaletteWidth;
  return std::max(minimum, std::min(width, maximum));
}

int TForm1::LoadSplitterFromIni() {
  AnsiString path = SplitterIniPath(ProgramFolder());
  if (!FileExists(path)) return 0;
  try {
    RequireReadable(path);
    TIniFile ini(path);
    ToolbarPanel->SetWidth(BoundedToolbarWidth(ReadToolbarWidth(ini)));
    SavedToolbarWidth = ToolbarPanel->Width();
  } catch (const std::exception&) {
    ShowExclamation("Exception occured while loading splitter coordinates from inifile",
                    "LoadSplitterFromIni Exception");
  }
  return 1;
}

void TForm1::SaveSplitterToIni() {
  // The whole file is saved beside the old one and renamed into place.
  const AnsiString path = SplitterIniPath(ProgramFolder());
  try {
    SaveToolbarWidth(path, ToolbarPanel->Width());
  } catch (const std::exception& e) {
    ShowSaveFailure("Exception occured while saving Splitter coordinates to inifile", "SaveSplitterToIni Exception",
                    path, e);
  }
}

// ---- Dragging the bar ---------------------------------------------------------------------

void TForm1::SplitPanelMouseDown(TObject*, TMouseButton, TShiftState, int, int) { SplitterDragging = true; }

void TForm1::SplitPanelMouseMove(TObject*, TShiftState, int X, int) {
  if (!SplitterDragging) return;
  PalettePanel->SetAlign(alNone);
  SplitPanel->SetAlign(alNone);
  ToolbarPanel->SetAlign(alNone);
  int toolbarLeft = ToolbarPanel->Left();
  SplitPanel->SetLeft(toolbarLeft + BoundedToolbarWidth(SplitPanel->Left() + X - toolbarLeft));
}

void TForm1::SplitPanelMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  if (!SplitterDragging) return;
  SplitterDragging = false;
  DockToolbarPanels();
}

void TForm1::DockToolbarPanels() {
  // The toolbar ends where the bar was let go, inside the strip's bevel.
  ToolbarPanel->SetWidth(SplitPanel->Left() - ToolbarPanel->Left());
  ToolbarPanel->SetAlign(alLeft);
  SplitPanel->SetAlign(alLeft);
  PalettePanel->SetAlign(alClient);
}

// ---- View > Toolbar and View > Component Palette ------------------------------------------

void TForm1::View_ComponentPaletteClick(TObject* Sender) {
  if (auto* item = dynamic_cast<TMenuItem*>(Sender)) {
    item->SetChecked(!item->Checked());
    if (item->Caption() == "Toolbar") {
      ToolbarPanel->SetVisible(item->Checked());
    } else {
      PalettePanel->SetVisible(item->Checked());
      if (item->Checked()) {
        ToolbarPanel->SetAlign(alLeft);
        ToolbarPanel->SetWidth(BoundedToolbarWidth(SavedToolbarWidth));
      }
    }
  }
  Panel1->SetVisible(PalettePanel->Visible() || ToolbarPanel->Visible());
  if (Panel1->Visible()) {
    SetClientHeight(kRequestedClientHeight);
    View_NoWhistles->SetChecked(false);
  } else {
    SetClientHeight(0);
    View_NoWhistles->SetChecked(true);
  }
  SplitPanel->SetVisible(PalettePanel->Visible() && ToolbarPanel->Visible());
  if (SplitPanel->Visible() && ToolbarPanel->Align() == alLeft) {
    SplitPanel->SetLeft(ToolbarPanel->Left() + ToolbarPanel->Width());
  } else if (!SplitPanel->Visible() && ToolbarPanel->Visible() && ToolbarPanel->Align() == alLeft) {
    SavedToolbarWidth = ToolbarPanel->Width();
    ToolbarPanel->SetAlign(alClient);
  }
}

void TForm1::Properties1Click(TObject*) { TBE->Customize(); }
