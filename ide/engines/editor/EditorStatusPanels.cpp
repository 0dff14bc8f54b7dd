// The status bar's texts.
#include "engines/editor/EditorStatusPanels.h"

AnsiString CaretPositionText(int caret, int line, int lineStart) {
  return IntToStr(line + 1) + ":" + IntToStr(caret - lineStart + 1);
}

AnsiString ModifiedPanelText(bool modified) { return modified ? "Modified" : ""; }

AnsiString TypingModePanelText(bool insertMode) { return insertMode ? "Insert" : "Overwrite"; }
