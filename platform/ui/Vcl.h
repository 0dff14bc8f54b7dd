// The window class library over Qt 6 Widgets: include this one header.
//
// Conventions (the class library's names, written for C++ without property extensions):
// - Properties are getter/setter pairs: Caption() / SetCaption(s), Visible() / SetVisible(b),
//   Height() / SetHeight(h), Items()->Add(s), Panels()->Items(0)->SetText(s).
// - Events are public std::function members named as the class library's events (OnClick,
//   OnShow, OnCloseQuery, OnKeyDown, ...) with its parameters (TObject* Sender first; var
//   parameters by reference). Assign a lambda: Button1->OnClick = [this](TObject* s) { ... };
// - Every handler the layer calls runs inside one catch (see EventDispatch.h): an exception goes
//   to Application->ShowException (a message box; the program keeps running), EAbort ends the
//   handler silently. Nothing unwinds through Qt. Code that calls a method directly
//   (Form->Close(), Button->Click()) gets the handler's exceptions itself, as in the class library.
// - Ownership: a component is destroyed by its owner (newest first); a control is also destroyed
//   with its parent control. Forms are created with Application->CreateForm(FormX) or
//   `new TFormX(owner)` and destroyed with `delete` (OnDestroy runs before the destructors).
// - Form constructors build their components with the PlaceControl family (PlaceControl.h), one
//   call per control in one argument order, owner, parent, name, then bounds:
//   `OKButton = PlaceCaptioned<TButton>(this, this, "OKButton", 328, 16, 89, 25, "OK");`.
//   Controls are laid out by Align in creation order (TWinControl.h); positions are in the
//   parent's client area (forms: below the menu bar).
// - Member prefixes: `F` starts the fields whose names the system's design gives (FNext, FLines,
//   FNumLines), `m_` the private members that are the project's own.
// - Strings are AnsiString (bytes); the layer shows valid UTF-8 as UTF-8 and anything else as
//   Windows-1252 (AnsiText.h).
// - Paths given to the layer may be Windows-style; it maps them (HostPath) where it touches files.
// - Screen->Forms(i) lists every existing form in creation order (every editor window, for
//   example, however it was made).
// - A control class of its own passes its Qt widget to TWinControl/TControl; a scroll area hands
//   its viewport to HookWidget and returns it from MouseWidget() so mouse, drag and popup-menu
//   events reach the handlers; KeyWidget() names the widget whose keys the handlers see.
// - Boxes and dialogs opened while a stay-on-top form shows stay above it.
// - Tests answer boxes and dialogs through platform/ui/testing (UiTestDriver.h); a test binary
//   calls UserInput::EnsureApplication() rather than making a QApplication of its own (one made
//   as a static object crashes at exit, when Qt's globals are already gone).
#pragma once

#include "rtl/Exception.h"
#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"
#include "ui/PlaceControl.h"
#include "ui/TApplication.h"
#include "ui/TBevel.h"
#include "ui/TBitmap.h"
#include "ui/TButton.h"
#include "ui/TCheckBox.h"
#include "ui/TClipboard.h"
#include "ui/TComboBox.h"
#include "ui/TComponent.h"
#include "ui/TControl.h"
#include "ui/TDirectoryListBox.h"
#include "ui/TDriveComboBox.h"
#include "ui/TEdit.h"
#include "ui/TFileListBox.h"
#include "ui/TFindDialog.h"
#include "ui/TForm.h"
#include "ui/TGroupBox.h"
#include "ui/TImage.h"
#include "ui/TImageList.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "ui/TListView.h"
#include "ui/TMainMenu.h"
#include "ui/TMenuItem.h"
#include "ui/TOpenDialog.h"
#include "ui/TPageControl.h"
#include "ui/TPanel.h"
#include "ui/TPicture.h"
#include "ui/TPopupMenu.h"
#include "ui/TPrintDialog.h"
#include "ui/TPrinterSetupDialog.h"
#include "ui/TProgressBar.h"
#include "ui/TRadioButton.h"
#include "ui/TReplaceDialog.h"
#include "ui/TSaveDialog.h"
#include "ui/TScreen.h"
#include "ui/TSpeedButton.h"
#include "ui/TStatusBar.h"
#include "ui/TStrings.h"
#include "ui/TTabSheet.h"
#include "ui/TTimer.h"
#include "ui/TTreeNode.h"
#include "ui/TTreeView.h"
#include "ui/TWinControl.h"
#include "ui/VclTypes.h"
