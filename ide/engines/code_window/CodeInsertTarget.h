// What the code windows write into: the first editor window's active page and message pane, and
// the page of any editor window that shows a given file.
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
  // The lines of a page of any editor window that shows the file (changing them marks the page
  // modified); null when no page shows it.
  virtual TStrings* OpenPageLines(const AnsiString& fileName) = 0;
};
