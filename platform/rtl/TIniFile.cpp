// TIniFile.
#include "rtl/TIniFile.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "rtl/AsciiText.h"
#include "rtl/FileContent.h"
#include "rtl/TStringList.h"

namespace {

// One line of the file as the profile rules see it. The views point into the line, so reading
// a large file makes no copies of the names it passes over.
struct IniLine {
  enum Kind { Blank, Comment, Section, Key } kind = Blank;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // a key's raw text after "=", untrimmed
};

IniLine Classify(std::string_view line) {
  // Editors that save UTF-8 may put a byte-order mark before the first section header.
  constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
  if (line.starts_with(kUtf8Bom)) line.remove_prefix(kUtf8Bom.size());
  std::string_view text = Trimmed(line);
  if (text.empty()) return {};
  if (text[0] == ';') return {IniLine::Comment, {}, {}};
  if (text[0] == '[') {
    // An unclosed header still opens a section, named by the rest of its line.
    auto close = text.find(']');
    size_t length = close == std::string_view::npos ? std::string_view::npos : close - 1;
    return {IniLine::Section, Trimmed(text.substr(1, length)), {}};
  }
  auto equals = text.find('=');
  if (equals == std::string_view::npos) return {IniLine::Key, text, {}};
  return {IniLine::Key, Trimmed(text.substr(0, equals)), text.substr(equals + 1)};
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

std::optional<size_t> FindKey(const std::vector<AnsiString>& lines, const SectionSpan& span, std::string_view ident) {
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
  auto refuse = [&](const AnsiString& what) { throw EIniFileException("Cannot write to " + fileName + ": " + what); };
  if (!TIniFile::CanHoldSection(section)) {
    refuse("the section name \"" + AnsiString(section) + "\" is empty or holds \"]\" or a line break");
  }
  if (!TIniFile::CanHoldKey(ident)) {
    refuse("the key name \"" + AnsiString(ident) +
           "\" is empty, holds \"=\" or a line break, or starts with \";\" or \"[\"");
  }
  if (!TIniFile::CanHoldValue(value)) refuse("the value of key \"" + Trim(ident) + "\" holds a line break");
}

void FillList(TStringList* strings, const std::vector<AnsiString>& names) {
  strings->Clear();
  for (const auto& name : names) strings->Add(name);
}

// Names in file order, each kept once in the spelling it first has.
class UniqueNames {
public:
  void Add(std::string_view name) {
    if (!name.empty() && m_seen.insert(UpperCase(name)).second) m_names.emplace_back(name);
  }
  const std::vector<AnsiString>& Names() const { return m_names; }

private:
  std::vector<AnsiString> m_names;
  std::unordered_set<AnsiString> m_seen;
};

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

struct TIniFile::SectionIndex {
  struct Section {
    AnsiString name;
    SectionSpan span;
  };
  std::vector<Section> sections;                       // in file order
  std::unordered_map<AnsiString, size_t> firstByName;  // upper-cased name -> its first section

  explicit SectionIndex(const std::vector<AnsiString>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
      IniLine line = Classify(lines[i]);
      if (line.kind != IniLine::Section) continue;
      if (!sections.empty()) sections.back().span.end = i;
      firstByName.emplace(UpperCase(line.name), sections.size());
      sections.push_back({AnsiString(line.name), {i, lines.size()}});
    }
  }

  std::optional<SectionSpan> Find(std::string_view name) const {
    auto found = firstByName.find(UpperCase(Trim(name)));
    if (found == firstByName.end()) return std::nullopt;
    return sections[found->second].span;
  }
};

TIniFile::TIniFile(const AnsiString& fileName) : FileName(fileName) {}

TIniFile::~TIniFile() = default;

const std::vector<AnsiString>& TIniFile::Lines(Purpose purpose) const {
  FileStamp now = FileStamp::Of(FileName);
  if (m_loaded && now == m_stamp) return m_lines;
  const Result<AnsiString> bytes = ReadWholeFile(FileName);
  if (bytes) {
    Adopt(SplitLines(*bytes), now);
  } else if (bytes.error().kind == FailureKind::Missing) {
    Adopt({}, now);
  } else {
    // Reads see defaults, as for a missing file; a write must not replace what it cannot read.
    if (purpose == Purpose::Write) throw EWriteError("Unable to write to " + FileName, bytes.error().message);
    Adopt({}, now);
    m_loaded = false;
  }
  return m_lines;
}

void TIniFile::Adopt(std::vector<AnsiString> lines, const FileStamp& stamp) const {
  m_lines = std::move(lines);
  m_index.reset();
  m_stamp = stamp;
  m_loaded = true;
}

const TIniFile::SectionIndex& TIniFile::Index() const {
  if (!m_index) m_index = std::make_unique<SectionIndex>(m_lines);
  return *m_index;
}

void TIniFile::Store(std::vector<AnsiString> lines) {
  AnsiString bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  m_loaded = false;
  WriteFileAtomically(FileName, bytes);
  Adopt(std::move(lines), FileStamp::Of(FileName));
}

AnsiString TIniFile::ReadString(std::string_view section, std::string_view ident, std::string_view fallback) const {
  const auto& lines = Lines(Purpose::Read);
  if (auto span = Index().Find(section)) {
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

bool TIniFile::PutKey(std::vector<AnsiString>& lines, const SectionIndex& index, std::string_view section,
                      std::string_view ident, std::string_view value) {
  auto span = index.Find(section);
  if (!span) {
    lines.push_back("[" + Trim(section) + "]");
    lines.push_back(Trim(ident) + "=" + AnsiString(value));
  } else if (auto at = FindKey(lines, *span, ident)) {
    AnsiString replaced = AnsiString(Classify(lines[*at]).name) + "=" + AnsiString(value);
    if (replaced == lines[*at]) return false;
    lines[*at] = replaced;
  } else {
    // After the section's last non-blank line, so a blank line before the next section stays.
    size_t insertAt = span->end;
    while (insertAt > span->header + 1 && Classify(lines[insertAt - 1]).kind == IniLine::Blank) --insertAt;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), Trim(ident) + "=" + AnsiString(value));
  }
  return true;
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  CheckHoldable(FileName, section, ident, value);
  std::vector<AnsiString> lines = Lines(Purpose::Write);
  // A key already on disk as it would be written leaves the file alone.
  if (!PutKey(lines, Index(), section, ident, value)) return;
  Store(std::move(lines));
}

void TIniFile::WriteEntries(const std::vector<Entry>& entries, const std::vector<std::string_view>& replacedSections) {
  for (const Entry& entry : entries) CheckHoldable(FileName, entry.section, entry.ident, entry.value);
  std::vector<AnsiString> lines = Lines(Purpose::Write);
  for (std::string_view section : replacedSections) DropKeys(lines, section);
  for (const Entry& entry : entries) PutKey(lines, SectionIndex(lines), entry.section, entry.ident, entry.value);
  Store(std::move(lines));
}

void TIniFile::DropKeys(std::vector<AnsiString>& lines, std::string_view section) {
  // Every section of that name, so that no later one of the same name shows its keys instead.
  const SectionIndex index(lines);
  const AnsiString wanted = Trim(section);
  for (auto it = index.sections.rbegin(); it != index.sections.rend(); ++it) {
    if (!SameText(it->name, wanted)) continue;
    auto first = lines.begin() + static_cast<std::ptrdiff_t>(it->span.header + 1);
    auto last = lines.begin() + static_cast<std::ptrdiff_t>(it->span.end);
    lines.erase(std::remove_if(first, last, [](const AnsiString& line) { return Classify(line).kind == IniLine::Key; }),
                last);
  }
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
  UniqueNames keys;
  if (auto span = Index().Find(section)) {
    for (size_t i = span->header + 1; i < span->end; ++i) {
      IniLine line = Classify(lines[i]);
      if (line.kind == IniLine::Key) keys.Add(line.name);
    }
  }
  FillList(strings, NameList(keys.Names()));
}

void TIniFile::ReadSections(TStringList* strings) const {
  Lines(Purpose::Read);
  UniqueNames sections;
  for (const auto& section : Index().sections) sections.Add(section.name);
  FillList(strings, NameList(sections.Names()));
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
  auto span = Index().Find(section);
  if (!span) return;
  auto at = FindKey(lines, *span, ident);
  if (!at) return;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*at));
  Store(std::move(lines));
}

void TIniFile::EraseSection(std::string_view section) {
  std::vector<AnsiString> lines = Lines(Purpose::Write);
  const AnsiString wanted = Trim(section);
  const auto& sections = Index().sections;
  bool erased = false;
  // Every section of that name goes, so no later duplicate shows through; the last one first,
  // so the lines of those before it stay where the index has them.
  for (auto it = sections.rbegin(); it != sections.rend(); ++it) {
    if (!SameText(it->name, wanted)) continue;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(it->span.header),
                lines.begin() + static_cast<std::ptrdiff_t>(it->span.end));
    erased = true;
  }
  if (erased) Store(std::move(lines));
}
