// TStringList.
#include "rtl/TStringList.h"

#include "rtl/Exception.h"
#include "rtl/FileContent.h"

void TStringList::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
}

int TStringList::Add(const AnsiString& s) {
  if (!Sorted()) {
    m_items.push_back(s);
    return Count() - 1;
  }
  int index = 0;
  // Find gives the index where s is or would go, so an item that the comparison calls equal
  // returns its index and is not inserted again.
  if (Find(s, index)) return index;
  m_items.insert(m_items.begin() + index, s);
  return index;
}

void TStringList::Insert(int index, const AnsiString& s) {
  // An arbitrary position would break the order of a sorted list; index == Count() is accepted and
  // appends.
  if (Sorted()) throw EListError("Operation not allowed on sorted string list");
  if (index < 0 || index > Count()) RaiseListIndexError(index);
  m_items.insert(m_items.begin() + index, s);
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  m_items.erase(m_items.begin() + index);
}

void TStringList::Exchange(int a, int b) {
  CheckIndex(a);
  CheckIndex(b);
  std::swap(m_items[static_cast<size_t>(a)], m_items[static_cast<size_t>(b)]);
}

const AnsiString& TStringList::Strings(int index) const {
  CheckIndex(index);
  return m_items[static_cast<size_t>(index)];
}

void TStringList::SetString(int index, const AnsiString& s) {
  CheckIndex(index);
  // In a sorted list the new string may belong elsewhere, so it is removed and added again in
  // order, and dropped if it equals another item.
  if (Sorted()) {
    Delete(index);
    Add(s);
    return;
  }
  m_items[static_cast<size_t>(index)] = s;
}

// On a miss, low ends at the first item greater than s; e.g. items a, c, e and s = d: mid 1 (c <
// d) makes low 2, mid 2 (e > d) makes high 1, so index is 2.
bool TStringList::Find(std::string_view s, int& index) const {
  int low = 0;
  int high = Count() - 1;
  while (low <= high) {
    int mid = low + (high - low) / 2;
    int order = m_comparison(m_items[static_cast<size_t>(mid)], s);
    if (order < 0) {
      low = mid + 1;
    } else if (order > 0) {
      high = mid - 1;
    } else {
      index = mid;
      return true;
    }
  }
  index = low;
  return false;
}

int TStringList::IndexOf(std::string_view s) const {
  if (Sorted()) {
    int index = 0;
    return Find(s, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i) {
    // An unsorted list has no order to search, so it is scanned with SameText.
    if (SameText(m_items[static_cast<size_t>(i)], s)) return i;
  }
  return -1;
}

AnsiString TStringList::Text() const {
  AnsiString out;
  for (const auto& item : m_items) {
    out += item;
    out += "\r\n";
  }
  return out;
}

void TStringList::SetText(std::string_view text) {
  m_items = SplitLines(text);
  // The split lines are added again one by one, so a sorted list comes out in order with
  // duplicates gone.
  if (Sorted()) {
    std::vector<AnsiString> lines;
    lines.swap(m_items);
    for (const auto& line : lines) Add(line);
  }
}

void TStringList::LoadFromFile(const AnsiString& fileName) { SetText(LoadWholeFile(fileName)); }

void TStringList::SaveToFile(const AnsiString& fileName) const { WriteWholeFile(fileName, Text()); }

// "a\r\nb\rc\n" gives a, b, c; the loop stops at the end of the text, so a final break adds no
// line, while "a\n\nb" keeps its empty middle line.
std::vector<AnsiString> SplitLines(std::string_view text) {
  std::vector<AnsiString> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    // A CR directly followed by LF is one break: its LF is skipped here, not read as an empty
    // line.
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}
