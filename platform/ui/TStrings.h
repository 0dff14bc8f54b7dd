// TStrings: a list of strings that a control shows (a list box's or combo box's Items, an
// editor's Lines). Each control supplies the storage; the shared operations live here.
#pragma once

#include <string_view>

#include "rtl/AnsiString.h"

class TStringList;

class TStrings {
public:
  virtual ~TStrings() = default;

  virtual int Count() const = 0;
  // EListError "List index out of bounds (%d)" outside 0..Count()-1.
  virtual AnsiString Strings(int index) const = 0;
  virtual void SetString(int index, const AnsiString& s) = 0;
  // index == Count() appends.
  virtual void Insert(int index, const AnsiString& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual int Add(const AnsiString& s);

  AnsiString operator[](int index) const { return Strings(index); }
  // ASCII case-insensitive; -1 when absent.
  int IndexOf(std::string_view s) const;
  // Every line followed by CR LF.
  AnsiString Text() const;
  // Replaces the list with the lines of text (CR LF, CR or LF).
  virtual void SetText(std::string_view text);
  void Assign(const TStrings& other);
  void Assign(const TStringList& other);
  void AddStrings(const TStrings& other);
  // "Cannot open file %s" / "Cannot create file %s" as TStringList raises them.
  virtual void LoadFromFile(const AnsiString& fileName);
  virtual void SaveToFile(const AnsiString& fileName) const;

  // Batches changes; the control repaints once at the matching EndUpdate.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}

protected:
  void CheckIndex(int index) const;
  void CheckInsertIndex(int index) const;
};

// Holds a BeginUpdate until the end of the scope.
class TStringsUpdate {
public:
  explicit TStringsUpdate(TStrings& strings) : m_strings(strings) { m_strings.BeginUpdate(); }
  ~TStringsUpdate() { m_strings.EndUpdate(); }
  TStringsUpdate(const TStringsUpdate&) = delete;
  TStringsUpdate& operator=(const TStringsUpdate&) = delete;

private:
  TStrings& m_strings;
};
