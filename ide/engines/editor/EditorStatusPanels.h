// The texts of the editor window's status bar, panel by panel: where the caret is, whether the
// page is modified, and whether typing inserts or overwrites.
#pragma once

#include "rtl/AnsiString.h"

// "line:column", both counted from 1, for the caret before character `caret` (from 0) on line
// `line` (from 0), which starts at character lineStart: "12:5" for line 12, column 5.
AnsiString CaretPositionText(int caret, int line, int lineStart);

// "Modified", or empty for a page as it was read or last saved.
AnsiString ModifiedPanelText(bool modified);

// "Insert" or "Overwrite".
AnsiString TypingModePanelText(bool insertMode);
