// Shared operations of control-backed string lists.
#include "ui/TStrings.h"

#include "rtl/Exception.h"
#include "rtl/TStringList.h"

int TStrings::Add(const AnsiString& s) {
  // Insert at Count() is the append case, so the new string's index is the new Count() - 1.
  Insert(Count(), s);
  return Count() - 1;
}

int TStrings::IndexOf(std::string_view s) const {
  // The first match wins when strings repeat; the search is linear.
  for (int i = 0, n = Count(); i < n; ++i)
    if (SameText(Strings(i), s)) return i;
  return -1;
}

AnsiString TStrings::Text() const {
  AnsiString text;
  for (int i = 0, n = Count(); i < n; ++i) {
    text += Strings(i);
    // The last line also gets CR LF; an empty list gives an empty text.
    text += "\r\n";
  }
  return text;
}

void TStrings::SetText(std::string_view text) {
  TStringList lines;
  // Line splitting is TStringList's, with its CR LF, CR and LF rules.
  lines.SetText(text);
  Assign(lines);
}

void TStrings::Assign(const TStrings& other) {
  // Without this guard Clear would empty the source before it was copied.
  if (&other == this) return;
  // One batch covers the clear and the re-adding; AddStrings' own batch nests inside it.
  TStringsUpdate update(*this);
  Clear();
  AddStrings(other);
}

void TStrings::Assign(const TStringList& other) {
  TStringsUpdate update(*this);
  Clear();
  for (const AnsiString& s : other) Add(s);
}

void TStrings::AddStrings(const TStrings& other) {
  TStringsUpdate update(*this);
  for (int i = 0, n = other.Count(); i < n; ++i) Add(other.Strings(i));
}

void TStrings::LoadFromFile(const AnsiString& fileName) {
  TStringList lines;
  lines.LoadFromFile(fileName);
  Assign(lines);
}

void TStrings::SaveToFile(const AnsiString& fileName) const {
  TStringList lines;
  // The copy lets TStringList write the file and raise its own errors.
  for (int i = 0, n = Count(); i < n; ++i) lines.Add(Strings(i));
  lines.SaveToFile(fileName);
}

void TStrings::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
}

void TStrings::CheckInsertIndex(int index) const {
  // Unlike CheckIndex, Count() itself is accepted, as the append position.
  if (index < 0 || index > Count()) RaiseListIndexError(index);
}
