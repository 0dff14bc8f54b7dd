// TIniFile.
#include "rtl/TIniFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "rtl/FileContent.h"
#include "rtl/HostPath.h"
#include "rtl/TStringList.h"

namespace {

// One line of the file as the profile rules see it.
struct IniLine {
  enum Kind { Blank, Comment, Section, Key } kind = Blank;
  AnsiString name;   // section or key name, trimmed
  AnsiString value;  // a key's raw text after "=", untrimmed
};

IniLine Classify(std::string_view line) {
  // Editors that save UTF-8 may put a byte-order mark before the first section header.
  constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
  if (line.starts_with(kUtf8Bom)) line.remove_prefix(kUtf8Bom.size());
  AnsiString text = Trim(line);
  if (text.empty()) return {};
  if (text[0] == ';') return {IniLine::Comment, {}, {}};
  if (text[0] == '[') {
    // An unclosed header still opens a section, named by the rest of its line.
    auto close = text.find(']');
    size_t length = close == AnsiString::npos ? AnsiString::npos : close - 1;
    return {IniLine::Section, Trim(std::string_view(text).substr(1, length)), {}};
  }
  auto equals = text.find('=');
  if (equals == AnsiString::npos) return {IniLine::Key, text, {}};
  return {IniLine::Key, Trim(std::string_view(text).substr(0, equals)), text.substr(equals + 1)};
}

// A value as the profile rules return it: trimmed, one pair of enclosing quotes removed, cut
// to the longest value a read returns.
AnsiString Unquote(std::string_view raw) {
  AnsiString value = Trim(raw);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (value.size() > TIniFile::kMaxValueLength) value.resize(TIniFile::kMaxValueLength);
  return value;
}

// Where a section stands: its header line and the line after its last line.
struct SectionSpan {
  size_t header;
  size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<AnsiString>& lines, std::string_view name,
                                       size_t from = 0) {
  AnsiString wanted = Trim(name);
  for (size_t i = from; i < lines.size(); ++i) {
    IniLine line = Classify(lines[i]);
    if (line.kind != IniLine::Section || !SameText(line.name, wanted)) continue;
    size_t end = i + 1;
    while (end < lines.size() && Classify(lines[end]).kind != IniLine::Section) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> FindKey(const std::vector<AnsiString>& lines, const SectionSpan& span,
                              std::string_view ident) {
  AnsiString wanted = Trim(ident);
  for (size_t i = span.header + 1; i < span.end; ++i) {
    IniLine line = Classify(lines[i]);
    if (line.kind == IniLine::Key && SameText(line.name, wanted)) return i;
  }
  return std::nullopt;
}

bool HasLineBreakOrNul(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Refuses what a line of the file cannot hold, so a write never changes the file's meaning.
void CheckHoldable(const AnsiString& fileName, std::string_view section, std::string_view ident,
                   std::string_view value) {
  auto refuse = [&](const AnsiString& what) {
    throw EIniFileException("Cannot write to " + fileName + ": " + what);
  };
  if (!TIniFile::CanHoldSection(section)) {
    refuse("the section name \"" + AnsiString(section) + "\" is empty or holds \"]\" or a line break");
  }
  if (!TIniFile::CanHoldKey(ident)) {
    refuse("the key name \"" + AnsiString(ident) +
           "\" is empty, holds \"=\" or a line break, or starts with \";\" or \"[\"");
  }
  if (!TIniFile::CanHoldValue(value)) refuse("the value of key \"" + Trim(ident) + "\" holds a line break");
}

std::vector<AnsiString> SplitLines(std::string_view bytes) {
  std::vector<AnsiString> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

void FillList(TStringList* strings, const std::vector<AnsiString>& names) {
  strings->Clear();
  for (const auto& name : names) strings->Add(name);
}

bool Contains(const std::vector<AnsiString>& names, std::string_view name) {
  for (const auto& existing : names) {
    if (SameText(existing, name)) return true;
  }
  return false;
}

}  // namespace

bool TIniFile::CanHoldSection(std::string_view section) {
  AnsiString name = Trim(section);
  return !name.empty() && !HasLineBreakOrNul(section) && name.find(']') == AnsiString::npos;
}

bool TIniFile::CanHoldKey(std::string_view ident) {
  AnsiString key = Trim(ident);
  return !key.empty() && !HasLineBreakOrNul(ident) && key.find('=') == AnsiString::npos && key[0] != ';' &&
         key[0] != '[';
}

bool TIniFile::CanHoldValue(std::string_view value) { return !HasLineBreakOrNul(value); }

bool TIniFile::FileStamp::operator==(const FileStamp& other) const {
  return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

TIniFile::FileStamp TIniFile::StampNow() const {
  FileStamp stamp;
  struct stat st;
  if (::stat(HostPath(FileName).c_str(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modified = st.st_mtim;
  return stamp;
}

const std::vector<AnsiString>& TIniFile::Lines(Purpose purpose) const {
  FileStamp now = StampNow();
  if (m_loaded && now == m_stamp) return m_lines;
  AnsiString bytes;
  switch (ReadWholeFile(FileName, bytes)) {
    case ReadResult::Read:
      m_lines = SplitLines(bytes);
      break;
    case ReadResult::Missing:
      m_lines.clear();
      break;
    case ReadResult::Unreadable:
      // Reads see defaults, as for a missing file; a write must not replace what it cannot read.
      if (purpose == Purpose::Write) throw EWriteError("Unable to write to " + FileName);
      m_lines.clear();
      m_loaded = false;
      return m_lines;
  }
  m_stamp = now;
  m_loaded = true;
  return m_lines;
}

void TIniFile::Store(std::vector<AnsiString> lines) {
  AnsiString bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  m_loaded = false;
  WriteFileAtomically(FileName, bytes);
  m_lines = std::move(lines);
  m_stamp = StampNow();
  m_loaded = true;
}

AnsiString TIniFile::ReadString(std::string_view section, std::string_view ident,
                                std::string_view fallback) const {
  const auto& lines = Lines(Purpose::Read);
  if (auto span = FindSection(lines, section)) {
    if (auto at = FindKey(lines, *span, ident)) return Unquote(Classify(lines[*at]).value);
  }
  AnsiString result(fallback.substr(0, kMaxValueLength));
  return result;
}

int TIniFile::ReadInteger(std::string_view section, std::string_view ident, int fallback) const {
  AnsiString text = ReadString(section, ident, "");
  return StrToIntDef(text, fallback);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view ident, bool fallback) const {
  return ReadInteger(section, ident, fallback ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  CheckHoldable(FileName, section, ident, value);
  std::vector<AnsiString> lines = Lines(Purpose::Write);
  auto span = FindSection(lines, section);
  if (!span) {
    lines.push_back("[" + Trim(section) + "]");
    lines.push_back(Trim(ident) + "=" + AnsiString(value));
  } else if (auto at = FindKey(lines, *span, ident)) {
    AnsiString replaced = Classify(lines[*at]).name + "=" + AnsiString(value);
    if (replaced == lines[*at]) return;  // already on disk as it would be written
    lines[*at] = replaced;
  } else {
    // After the section's last non-blank line, so a blank line before the next section stays.
    size_t insertAt = span->end;
    while (insertAt > span->header + 1 && Classify(lines[insertAt - 1]).kind == IniLine::Blank) --insertAt;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), Trim(ident) + "=" + AnsiString(value));
  }
  Store(std::move(lines));
}

void TIniFile::WriteInteger(std::string_view section, std::string_view ident, int value) {
  WriteString(section, ident, IntToStr(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

std::vector<AnsiString> TIniFile::NameList(const std::vector<AnsiString>& names) const {
  // Names beyond the room of the list are dropped; the one that reaches its end is cut.
  std::vector<AnsiString> fitted;
  size_t room = kNameListBytes;
  for (const auto& name : names) {
    if (room <= 2) break;
    size_t take = std::min(name.size(), room - 2);
    fitted.push_back(name.substr(0, take));
    room -= take + 1;
  }
  return fitted;
}

void TIniFile::ReadSection(std::string_view section, TStringList* strings) const {
  const auto& lines = Lines(Purpose::Read);
  std::vector<AnsiString> names;
  if (auto span = FindSection(lines, section)) {
    for (size_t i = span->header + 1; i < span->end; ++i) {
      IniLine line = Classify(lines[i]);
      if (line.kind == IniLine::Key && !line.name.empty() && !Contains(names, line.name)) names.push_back(line.name);
    }
  }
  FillList(strings, NameList(names));
}

void TIniFile::ReadSections(TStringList* strings) const {
  std::vector<AnsiString> names;
  for (const auto& text : Lines(Purpose::Read)) {
    IniLine line = Classify(text);
    if (line.kind == IniLine::Section && !line.name.empty() && !Contains(names, line.name)) names.push_back(line.name);
  }
  FillList(strings, NameList(names));
}

bool TIniFile::SectionExists(std::string_view section) const {
  TStringList keys;
  ReadSection(section, &keys);
  return keys.Count() > 0;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const {
  TStringList keys;
  ReadSection(section, &keys);
  return keys.IndexOf(Trim(ident)) >= 0;
}

void TIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  std::vector<AnsiString> lines = Lines(Purpose::Write);
  auto span = FindSection(lines, section);
  if (!span) return;
  auto at = FindKey(lines, *span, ident);
  if (!at) return;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*at));
  Store(std::move(lines));
}

void TIniFile::EraseSection(std::string_view section) {
  std::vector<AnsiString> lines = Lines(Purpose::Write);
  bool erased = false;
  // Every section of that name goes, so no later duplicate shows through.
  while (auto span = FindSection(lines, section)) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(span->header),
                lines.begin() + static_cast<std::ptrdiff_t>(span->end));
    erased = true;
  }
  if (erased) Store(std::move(lines));
}
