// What the code windows write into: the active page of the editor window worked in, the first
// editor window's message pane, and the page of any editor window that shows a given file.
#pragma once

#include "rtl/AnsiString.h"

class TStrings;

class CodeInsertTarget {
public:
  virtual ~CodeInsertTarget() = default;

  // The active page's lines; null while the editor window has no page. The lines given by this
  // and OpenPageLines stay valid until the next call of either.
  virtual TStrings* ActivePageLines() = 0;
  // Replaces the active page's selection with text ("\n" breaks the line); nothing while the
  // editor window has no page.
  virtual void ReplaceSelection(const AnsiString& text) = 0;
  // Inserts a file's text at the caret of the active page.
  virtual void InsertFileAtCaret(const AnsiString& fileName) = 0;
  // Appends a line to the message pane.
  virtual void AddMessage(const AnsiString& line) = 0;
  // The lines of the page that shows the file where the user sees it: the active page of the
  // window worked in when it shows the file, else the page of any editor window that shows it
  // and was worked in last (changing them marks the page modified); null when no page shows it.
  virtual TStrings* OpenPageLines(const AnsiString& fileName) = 0;
  // Where the page OpenPageLines gives stands ("tab 2 of editor window 1") when it is not in
  // front of a window on the screen; empty when it is, or when no page shows the file.
  virtual AnsiString HiddenPagePlace(const AnsiString& fileName) = 0;
};
