// ColouredRtfWriter: one pass over the text, a table lookup per character between tokens. The
// output is the text itself with marks put in: escapes in front of reserved characters and
// groups around keywords and comments; the runs between marks are copied in one go.
#include "colouring/ColouredRtfWriter.h"

#include <algorithm>
#include <cstring>

#include "colouring/ByteScan.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }

}  // namespace

ColouredRtfWriter::ColouredRtfWriter(const TSourceSyntax& syntax, const KeywordIndex& keywords, bool mono,
                                     std::string& out)
    : m_syntax(syntax),
      m_keywords(keywords),
      m_out(out),
      m_keywordPrefix(mono ? "{\\b " : "{\\cf1\\b "),
      m_commentPrefix(mono ? "{\\i " : "{\\cf3\\i ") {
  for (int c = 0; c < 256; ++c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    m_class[c] = letter ? kLetter : IsDigit(static_cast<char>(c)) ? kDigit : kPlain;
  }
  for (char c : {'\n', '{', '}', '\\'}) m_class[Byte(c)] = kReserved;
  m_class['#'] = m_class['$'] = kNumberSign;
  m_class[Byte(syntax.quote)] = kQuote;
  if (syntax.semicolonComments) m_class[';'] = kSemicolon;
  if (syntax.braceComments) m_class['{'] = kBrace;
  if (syntax.blockCommentOpener == '(') m_class['('] = kParen;
  if (syntax.slashSlashComments || syntax.blockCommentOpener == '/') m_class['/'] = kSlash;
}

void ColouredRtfWriter::Write(std::string_view piece) {
  m_at = m_limit = m_out.data() + m_out.size();
  const char* p = piece.data();
  m_end = p + piece.size();
  m_copyFrom = p;
  if (m_open != Open::Nothing) p = ContinueOpen(p, p);
  while (p < m_end) {
    while (p < m_end && m_class[Byte(*p)] == kPlain) ++p;
    if (p == m_end) break;
    // Words come first by far, then digits; a test each costs less than a jump through a table.
    const CharClass kind = m_class[Byte(*p)];
    if (kind == kLetter) {
      p = Word(p);
      continue;
    }
    if (kind == kDigit) {
      p = Number(p);
      continue;
    }
    const bool next = p + 1 < m_end;
    switch (kind) {
    case kLetter: p = Word(p); break;
    case kDigit: p = Number(p); break;
    case kNumberSign: p = next && IsDigit(p[1]) ? Number(p) : p + 1; break;
    case kQuote:
      m_open = Open::String;
      p = ContinueOpen(p, p + 1);
      break;
    case kSemicolon: p = LineComment(p); break;
    case kBrace:
      OpenComment(p, Open::BraceComment);
      p = ContinueOpen(p, p + 1);
      break;
    case kParen:
      if (next && p[1] == '*') {
        OpenComment(p, Open::BlockComment);
        p = ContinueOpen(p, p + 2);  // the opener's '*' never starts the closer
      } else {
        ++p;
      }
      break;
    case kSlash:
      if (next && p[1] == '/' && m_syntax.slashSlashComments) {
        p = LineComment(p);
      } else if (next && p[1] == '*' && m_syntax.blockCommentOpener == '/') {
        OpenComment(p, Open::BlockComment);
        p = ContinueOpen(p, p + 2);
      } else {
        ++p;
      }
      break;
    case kReserved:
      Flush(p);
      PutReserved(*p);
      m_copyFrom = ++p;
      break;
    case kPlain: break;
    }
  }
  Flush(m_end);
  Settle();
}

void ColouredRtfWriter::Finish() {
  if (m_open == Open::BraceComment || m_open == Open::BlockComment) {
    m_at = m_limit = m_out.data() + m_out.size();
    TakeBackMark(m_commentMarkAt);
    Settle();
  }
  m_open = Open::Nothing;
}

void ColouredRtfWriter::TakeBackMark(std::size_t markAt) {
  // All written behind the mark of a comment the text left open moves up once.
  char* mark = m_out.data() + markAt;
  std::memmove(mark, mark + m_commentPrefix.size(), static_cast<std::size_t>(m_at - mark) - m_commentPrefix.size());
  m_at -= m_commentPrefix.size();
}

// An identifier is reported (and so may be a keyword) only once a character after it ends it.
const char* ColouredRtfWriter::Word(const char* p) {
  const char* end = byte_scan::EndOfWord(p + 1, m_end);
  if (end < m_end && IsKeyword(p, static_cast<std::size_t>(end - p))) {
    Flush(p);
    Put(m_keywordPrefix);
    Flush(end);
    Put('}');
  }
  return end;
}

bool ColouredRtfWriter::IsKeyword(const char* p, std::size_t size) const {
  // A short word is folded in one step when eight bytes can be read from its start.
  if (size <= 8 && m_end - p >= 8) return m_keywords.ContainsPacked(byte_scan::PackWord(p, size));
  return m_keywords.Contains(std::string_view(p, size));
}

// Digits, points and exponent letters; none of them is reserved in RTF, so they stay in the run.
const char* ColouredRtfWriter::Number(const char* p) {
  const char* end = p + 1;
  while (end < m_end && (IsDigit(*end) || *end == '.' || *end == 'E' || *end == 'e')) ++end;
  return end;
}

// Ends before the carriage return or line feed that ends the line; a comment the text ends in
// is never reported.
const char* ColouredRtfWriter::LineComment(const char* p) {
  Flush(p);
  const std::size_t markAt = static_cast<std::size_t>(m_at - m_out.data());
  Put(m_commentPrefix);
  // One look for what ends the comment and what must be escaped in it.
  for (;;) {
    p = byte_scan::FindAny<'\r', '\n', '{', '}', '\\'>(p + 1, m_end);
    if (p == m_end || *p == '\r' || *p == '\n') break;
    Flush(p);
    PutReserved(*p);
    m_copyFrom = p + 1;
  }
  if (p < m_end) {
    Flush(p);
    Put('}');
  } else {
    // Left open by the end of the text: never reported, so not marked.
    TakeBackMark(markAt);
  }
  return p;
}

void ColouredRtfWriter::OpenComment(const char* p, Open kind) {
  Flush(p);
  m_commentMarkAt = static_cast<std::size_t>(m_at - m_out.data());
  Put(m_commentPrefix);
  m_open = kind;
}

const char* ColouredRtfWriter::ContinueOpen(const char* p, const char* searchFrom) {
  const char* stop = nullptr;
  switch (m_open) {
  case Open::String: stop = EndOfString(searchFrom); break;
  case Open::BraceComment: stop = EndOfBraceComment(searchFrom); break;
  case Open::BlockComment: stop = EndOfBlockComment(searchFrom); break;
  case Open::Nothing: return p;
  }
  const char* end = stop ? stop : m_end;
  PutEscaped(p, end);
  if (stop) {
    if (m_open != Open::String) Put('}');
    m_open = Open::Nothing;
  }
  return end;
}

// After the quote that closes the string; a doubled quote stays inside. nullptr: not in the piece.
const char* ColouredRtfWriter::EndOfString(const char* p) const {
  const char quote = m_syntax.quote;
  while (const void* found = std::memchr(p, quote, static_cast<std::size_t>(m_end - p))) {
    const char* q = static_cast<const char*>(found);
    if (q + 1 < m_end && q[1] == quote) {
      p = q + 2;
      continue;
    }
    return q + 1;
  }
  return nullptr;
}

const char* ColouredRtfWriter::EndOfBraceComment(const char* p) const {
  const void* close = std::memchr(p, '}', static_cast<std::size_t>(m_end - p));
  return close ? static_cast<const char*>(close) + 1 : nullptr;
}

const char* ColouredRtfWriter::EndOfBlockComment(const char* p) const {
  while (p < m_end) {
    const void* star = std::memchr(p, '*', static_cast<std::size_t>(m_end - p));
    if (!star) break;
    const char* q = static_cast<const char*>(star);
    if (q + 1 < m_end && q[1] == m_syntax.blockCommentCloser) return q + 2;
    p = q + 1;
  }
  return nullptr;
}

void ColouredRtfWriter::PutReserved(char c) {
  if (c == '\n') {
    Put("\\par \n", 6);
  } else {
    const char escaped[2] = {'\\', c};
    Put(escaped, 2);
  }
}

void ColouredRtfWriter::Grow(std::size_t count) {
  // Room is given in steps, so only bytes about to be written are ever touched.
  constexpr std::size_t kStep = 64 * 1024;
  const std::size_t written = static_cast<std::size_t>(m_at - m_out.data());
  m_out.resize(written + std::max(count, kStep));
  m_at = m_out.data() + written;
  m_limit = m_out.data() + m_out.size();
}

void ColouredRtfWriter::Settle() { m_out.resize(static_cast<std::size_t>(m_at - m_out.data())); }

void ColouredRtfWriter::PutEscaped(const char* p, const char* end) {
  for (;;) {
    p = byte_scan::FindAny<'\n', '{', '}', '\\'>(p, end);
    if (p == end) break;
    Flush(p);
    PutReserved(*p);
    m_copyFrom = ++p;
  }
  Flush(end);
}
