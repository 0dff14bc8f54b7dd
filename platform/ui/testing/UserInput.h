// What a user does, as real Qt events or signals on the real widgets, and the event pump.
#pragma once

#include <functional>

#include "rtl/AnsiString.h"

class QWidget;
class TButton;
class TComboBox;
class TControl;
class TMenuItem;
class TPageControl;
class TForm;

namespace UserInput {

// Creates the application object's QApplication when there is none (call once per test binary).
void EnsureApplication();
// Sets the program's own path, as a program started from that folder would see it.
void SetProgramPath(const AnsiString& path);
// Pumps events until condition() holds or timeoutMs pass; returns whether it held.
bool RunUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
// Pumps the pending events once.
void ProcessEvents();

void ClickButton(TButton* button);
// A left click at (x, y) of the control (default: its centre): press and release events.
void ClickControl(TControl* control, int x = -1, int y = -1);
void DoubleClickControl(TControl* control, int x = -1, int y = -1);
void ChooseMenuItem(TMenuItem* item);
void SelectTab(TPageControl* pageControl, int tabIndex);
// Types text into the widget with key events, one per character.
void TypeText(QWidget* widget, const AnsiString& text);
// Sends one key (a Qt::Key) with modifiers (Qt::KeyboardModifiers as int).
void PressKey(QWidget* widget, int qtKey, int modifiers = 0);
void TypeIntoCombo(TComboBox* combo, const AnsiString& text);
void PickFromCombo(TComboBox* combo, int index);
// The window's close box.
void CloseWindow(TForm* form);

}  // namespace UserInput
