// TRichEditLines: a rich edit's lines as the class library's string lists show them. Count
// leaves out the empty line after a final line break; Add and Insert add plain text.
#pragma once

#include "rtl/AnsiString.h"
#include "rtl/HostPath.h"

class TRichEdit;

class TRichEditLines {
public:
  explicit TRichEditLines(TRichEdit& edit) : m_edit(edit) {}

  int Count() const;
  // EListError "List index out of bounds (%d)" outside 0..Count()-1.
  AnsiString Strings(int index) const;
  AnsiString operator[](int index) const { return Strings(index); }
  void Add(const AnsiString& line) { Insert(Count(), line); }
  // index == Count() appends.
  void Insert(int index, const AnsiString& line);
  void Delete(int index);
  void Clear();
  // Every line followed by CR LF.
  AnsiString Text() const;
  void SetText(const AnsiString& text);

  // RTF when the content starts with "{\rtf", the bytes as they are otherwise. "Cannot open
  // file %s" when the file cannot be read.
  void LoadFromFile(const AnsiString& fileName);
  void LoadFromStream(std::string_view content);
  // The page's own bytes when the rich edit is in plain-text mode, RTF otherwise; the file is
  // replaced whole (a failed write leaves it as it was and raises EWriteError "Unable to write
  // to %s", with the system's reason on a line of its own).
  void SaveToFile(const AnsiString& fileName, LetterCase letters = LetterCase::AnyCase) const;

  void BeginUpdate();
  void EndUpdate();

private:
  TRichEdit& m_edit;
};
