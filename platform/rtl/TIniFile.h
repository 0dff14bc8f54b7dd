// TIniFile: settings files read and written by the Windows profile rules. Section and key names
// match without regard to ASCII case; values are trimmed and lose one pair of enclosing quotes;
// lines end at CR LF, a lone CR or a lone LF, as a string list splits them; every write goes to
// the file at once, CR LF line ends, keys staying where they stand.
// The file is outside input: any content parses, and a key or value the format cannot hold is
// refused with EIniFileException instead of being written.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/Exception.h"
#include "rtl/FileStamp.h"

class TStringList;

class EIniFileException : public Exception {
public:
  using Exception::Exception;
};

class TIniFile {
public:
  // Does no I/O: a missing file reads as defaults and is created by the first write (its folder
  // is not created: that write raises EWriteError "Unable to write to %s").
  explicit TIniFile(const AnsiString& fileName);
  ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  // The longest value a read returns; longer values are cut.
  static constexpr size_t kMaxValueLength = 1023;
  // The room a name list has: every name takes its length plus one.
  static constexpr size_t kNameListBytes = 8192;

  // Whether a line of the file can hold the name or value as given (no line breaks; a key
  // without "=" that does not start with ";" or "["; a section name without "]").
  static bool CanHoldSection(std::string_view section);
  static bool CanHoldKey(std::string_view ident);
  static bool CanHoldValue(std::string_view value);

  AnsiString ReadString(std::string_view section, std::string_view ident, std::string_view fallback) const;
  // Decimal, or hexadecimal after "0x"; anything else gives the fallback.
  int ReadInteger(std::string_view section, std::string_view ident, int fallback) const;
  // "0" is false, any other number true; no number gives the fallback.
  bool ReadBool(std::string_view section, std::string_view ident, bool fallback) const;

  // Replaces the key where it stands, or appends it at the end of its section, or appends the
  // section at the end of the file.
  void WriteString(std::string_view section, std::string_view ident, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view ident, int value);
  void WriteBool(std::string_view section, std::string_view ident, bool value);

  struct Entry {
    std::string_view section;
    std::string_view ident;
    std::string_view value;
  };
  // Puts the entries into the file in one write, each where WriteString would put it after the
  // ones before it: a key already there is replaced where it stands, and every other key,
  // section and line of the file stays. Each section named in `replacedSections` first loses
  // its keys (its blank and comment lines stay), so that it then holds the given entries alone.
  // Every entry is checked before the file is touched; a file that exists but cannot be read is
  // not written over (EWriteError "Unable to write to %s").
  void WriteEntries(const std::vector<Entry>& entries, const std::vector<std::string_view>& replacedSections = {});

  // Key names of the section in file order, empty-valued ones included; the list is cleared first.
  void ReadSection(std::string_view section, TStringList* strings) const;
  // Section names in file order; the list is cleared first.
  void ReadSections(TStringList* strings) const;
  // A section exists when it holds at least one key.
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view ident) const;

  void DeleteKey(std::string_view section, std::string_view ident);
  void EraseSection(std::string_view section);
  // Writes are already on disk; kept for the callers that flush.
  void UpdateFile() {}

  const AnsiString FileName;

private:
  struct SectionIndex;
  enum class Purpose { Read, Write };

  // The file's lines without their line ends; reread only when the file has changed.
  const std::vector<AnsiString>& Lines(Purpose purpose) const;
  // Where each section of the lines stands, found in one pass when they are read or stored.
  const SectionIndex& Index() const;
  void Adopt(std::vector<AnsiString> lines, const FileStamp& stamp) const;
  void Store(std::vector<AnsiString> lines);
  // Puts the key into the lines where WriteString puts it; false when it stands there already.
  static bool PutKey(std::vector<AnsiString>& lines, const SectionIndex& index, std::string_view section,
                     std::string_view ident, std::string_view value);
  // Takes the key lines out of every section of that name.
  static void DropKeys(std::vector<AnsiString>& lines, std::string_view section);
  std::vector<AnsiString> NameList(const std::vector<AnsiString>& names) const;

  mutable std::vector<AnsiString> m_lines;
  mutable std::unique_ptr<SectionIndex> m_index;
  mutable FileStamp m_stamp;
  mutable bool m_loaded = false;
};
