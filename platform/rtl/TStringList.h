// TStringList: the class library's string list. Unsorted lists keep insertion (file) order;
// a sorted list is ordered by the comparison its owner gives and ignores duplicates.
// LoadFromFile splits at CR LF, a lone CR or a lone LF; SaveToFile ends every line with CR LF.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"

class TStringList {
public:
  // <0, 0, >0 like strcmp.
  using Comparison = int (*)(std::string_view, std::string_view);

  TStringList() = default;
  // A sorted list with duplicates ignored, ordered and searched by `comparison`.
  explicit TStringList(Comparison comparison) : m_comparison(comparison) {}

  // Unsorted: appends. Sorted: inserts in order; a duplicate is ignored and its index returned.
  int Add(const AnsiString& s);
  // Unsorted lists only (EListError on a sorted list); index == Count() appends.
  void Insert(int index, const AnsiString& s);
  void Delete(int index);
  void Clear() { m_items.clear(); }
  void Exchange(int a, int b);

  int Count() const { return static_cast<int>(m_items.size()); }
  bool Sorted() const { return m_comparison != nullptr; }
  // EListError "List index out of bounds (%d)" outside 0..Count()-1.
  const AnsiString& Strings(int index) const;
  void SetString(int index, const AnsiString& s);
  const AnsiString& operator[](int index) const { return Strings(index); }

  // Sorted: binary search with the list's comparison. Unsorted: ASCII case-insensitive scan.
  int IndexOf(std::string_view s) const;
  // Sorted lists: true when found; index is where s is or would be inserted.
  bool Find(std::string_view s, int& index) const;

  // Every line followed by CR LF.
  AnsiString Text() const;
  // Replaces the list with the lines of text (CR LF, CR or LF; a final break adds no line).
  void SetText(std::string_view text);

  // "Cannot open file %s" (EFOpenError) when the file cannot be read.
  void LoadFromFile(const AnsiString& fileName);
  // "Cannot create file %s" (EFCreateError) / "Unable to write to %s" (EWriteError).
  void SaveToFile(const AnsiString& fileName) const;

  std::vector<AnsiString>::const_iterator begin() const { return m_items.begin(); }
  std::vector<AnsiString>::const_iterator end() const { return m_items.end(); }

private:
  void CheckIndex(int index) const;

  std::vector<AnsiString> m_items;
  Comparison m_comparison = nullptr;
};

// The lines of a text as a string list takes them: CR LF, a lone CR or a lone LF ends a line;
// a final line end adds no empty line. Settings files are split by the same rule.
std::vector<AnsiString> SplitLines(std::string_view text);
