// ColouredRtfWriter: one pass over the text, a table lookup per character between tokens. The
// RTF text is the text itself with marks put in: escapes in front of reserved characters and
// groups around keywords and comments; the runs between marks are copied in one go.
#include "colouring/ColouredRtfWriter.h"

#include <algorithm>
#include <cstring>

#include "colouring/ByteScan.h"
#include "colouring/ColouredRtfStyle.h"

namespace {

std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }

}  // namespace

// ---- the RTF text

RtfTextOutput::RtfTextOutput(std::string& out, bool mono)
    : m_out(out), m_keywordPrefix(coloured_rtf::KeywordMark(mono)), m_commentPrefix(coloured_rtf::CommentMark(mono)) {}

void RtfTextOutput::Reserved(char c) {
  if (c == '\n') {
    Put("\\par \n", 6);
  } else {
    const char escaped[2] = {'\\', c};
    Put(escaped, 2);
  }
}

std::size_t RtfTextOutput::BeginComment() {
  const auto mark = static_cast<std::size_t>(m_at - m_out.data());
  Put(m_commentPrefix.data(), m_commentPrefix.size());
  return mark;
}

void RtfTextOutput::TakeBackComment(std::size_t mark) {
  char* at = m_out.data() + mark;
  std::memmove(at, at + m_commentPrefix.size(), static_cast<std::size_t>(m_at - at) - m_commentPrefix.size());
  m_at -= m_commentPrefix.size();
}

void RtfTextOutput::Grow(std::size_t count) {
  // Room is given in steps, so only bytes about to be written are ever touched.
  constexpr std::size_t kStep = 64 * 1024;
  const std::size_t written = static_cast<std::size_t>(m_at - m_out.data());
  m_out.resize(written + std::max(count, kStep));
  m_at = m_out.data() + written;
  m_limit = m_out.data() + m_out.size();
}

// ---- the document the RTF text stands for

RtfDocumentOutput::RtfDocumentOutput(RtfDocument& document, bool mono, std::size_t sizeHint) : m_document(document) {
  using namespace coloured_rtf;
  m_document.fonts = {RtfFont{std::string(kFontName), std::string(kFontFamily)}};
  // Room that is reserved but never written costs nothing; growing would copy what was made.
  m_document.text.reserve(sizeHint);
  m_document.runs.reserve(sizeHint / 8 + 16);
  m_plain.font = 0;
  m_plain.halfPoints = kHalfPoints;
  m_keyword = m_plain;
  m_keyword.bold = true;
  m_comment = m_plain;
  m_comment.italic = true;
  if (!mono) {
    m_plain.colour = TableColour(kTextColour);
    m_keyword.colour = TableColour(kKeywordColour);
    m_comment.colour = TableColour(kCommentColour);
  }
}

void RtfDocumentOutput::Copy(const char* p, std::size_t count, std::size_t) {
  // A reader skips raw carriage returns; they only ever come in front of a line's end.
  const char* const end = p + count;
  while (p < end) {
    const void* found = std::memchr(p, '\r', static_cast<std::size_t>(end - p));
    const char* stop = found ? static_cast<const char*>(found) : end;
    m_document.Append(std::string_view(p, static_cast<std::size_t>(stop - p)), *m_format);
    p = stop + (found != nullptr);
  }
}

void RtfDocumentOutput::TakeBackComment(std::size_t mark) {
  // The comment's text ends the last run, which began with it or with a comment closed just
  // before it; the text becomes plain, joining a plain run before it.
  std::vector<RtfRun>& runs = m_document.runs;
  if (runs.empty() || m_document.text.size() <= mark) return;
  RtfRun& last = runs.back();
  if (last.start < mark) {
    const std::size_t tail = last.start + last.length - mark;
    last.length -= tail;
    runs.push_back(RtfRun{mark, tail, m_plain});
    return;
  }
  last.format = m_plain;
  if (runs.size() > 1 && runs[runs.size() - 2].format == m_plain) {
    runs[runs.size() - 2].length += last.length;
    runs.pop_back();
  }
}

// ---- the writer

template <typename Output>
ColouredRtfWriter<Output>::ColouredRtfWriter(const TSourceSyntax& syntax, const KeywordIndex& keywords, Output& output)
    : m_syntax(syntax), m_keywords(keywords), m_output(output) {
  for (int c = 0; c < 256; ++c) {
    const char byte = static_cast<char>(c);
    m_class[c] = IsIdentifierStart(byte) ? kLetter : IsAsciiDigit(byte) ? kDigit : kPlain;
  }
  for (char c : {'\n', '{', '}', '\\'}) m_class[Byte(c)] = kReserved;
  m_class['#'] = m_class['$'] = kNumberSign;
  m_class[Byte(syntax.quote)] = kQuote;
  if (syntax.semicolonComments) m_class[';'] = kSemicolon;
  if (syntax.braceComments) m_class['{'] = kBrace;
  if (syntax.blockCommentOpener == '(') m_class['('] = kParen;
  if (syntax.slashSlashComments || syntax.blockCommentOpener == '/') m_class['/'] = kSlash;
}

template <typename Output>
void ColouredRtfWriter<Output>::Write(std::string_view piece) {
  m_output.Begin();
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
      case kLetter:
      case kDigit:
      case kPlain: break;  // taken above
      case kNumberSign: p = next && IsAsciiDigit(p[1]) ? Number(p) : p + 1; break;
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
        PutReserved(p);
        ++p;
        break;
    }
  }
  Flush(m_end);
  m_output.End();
}

template <typename Output>
void ColouredRtfWriter<Output>::Finish() {
  if (m_open == Open::BraceComment || m_open == Open::BlockComment) {
    m_output.Begin();
    m_output.TakeBackComment(m_commentMark);
    m_output.End();
  }
  m_open = Open::Nothing;
}

// An identifier is reported (and so may be a keyword) only once a character after it ends it.
template <typename Output>
const char* ColouredRtfWriter<Output>::Word(const char* p) {
  const char* end = byte_scan::EndOfWord(p + 1, m_end);
  if (end < m_end && IsKeyword(p, static_cast<std::size_t>(end - p))) {
    Flush(p);
    m_output.BeginKeyword();
    Flush(end);
    m_output.EndKeyword();
  }
  return end;
}

template <typename Output>
bool ColouredRtfWriter<Output>::IsKeyword(const char* p, std::size_t size) const {
  // A short word is folded in one step when eight bytes can be read from its start.
  if (size <= 8 && m_end - p >= 8) return m_keywords.ContainsPacked(byte_scan::PackWord(p, size));
  return m_keywords.Contains(std::string_view(p, size));
}

// Digits, points and exponent letters; none of them is reserved in RTF, so they stay in the run.
template <typename Output>
const char* ColouredRtfWriter<Output>::Number(const char* p) {
  const char* end = p + 1;
  while (end < m_end && (IsAsciiDigit(*end) || *end == '.' || *end == 'E' || *end == 'e')) ++end;
  return end;
}

// Ends before the carriage return or line feed that ends the line; a comment the text ends in
// is never reported.
template <typename Output>
const char* ColouredRtfWriter<Output>::LineComment(const char* p) {
  Flush(p);
  const std::size_t mark = m_output.BeginComment();
  // One look for what ends the comment and what must be escaped in it.
  for (;;) {
    p = byte_scan::FindAny<'\r', '\n', '{', '}', '\\'>(p + 1, m_end);
    if (p == m_end || *p == '\r' || *p == '\n') break;
    PutReserved(p);
  }
  Flush(p);
  if (p < m_end)
    m_output.EndComment();
  else
    m_output.TakeBackComment(mark);  // left open by the end of the text
  return p;
}

template <typename Output>
void ColouredRtfWriter<Output>::OpenComment(const char* p, Open kind) {
  Flush(p);
  m_commentMark = m_output.BeginComment();
  m_open = kind;
}

template <typename Output>
const char* ColouredRtfWriter<Output>::ContinueOpen(const char* p, const char* searchFrom) {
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
    if (m_open != Open::String) m_output.EndComment();
    m_open = Open::Nothing;
  }
  return end;
}

// After the quote that closes the string; a doubled quote stays inside. nullptr: not in the piece.
template <typename Output>
const char* ColouredRtfWriter<Output>::EndOfString(const char* p) const {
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

template <typename Output>
const char* ColouredRtfWriter<Output>::EndOfBraceComment(const char* p) const {
  const void* close = std::memchr(p, '}', static_cast<std::size_t>(m_end - p));
  return close ? static_cast<const char*>(close) + 1 : nullptr;
}

template <typename Output>
const char* ColouredRtfWriter<Output>::EndOfBlockComment(const char* p) const {
  while (p < m_end) {
    const void* star = std::memchr(p, '*', static_cast<std::size_t>(m_end - p));
    if (!star) break;
    const char* q = static_cast<const char*>(star);
    if (q + 1 < m_end && q[1] == m_syntax.blockCommentCloser) return q + 2;
    p = q + 1;
  }
  return nullptr;
}

template <typename Output>
void ColouredRtfWriter<Output>::PutEscaped(const char* p, const char* end) {
  for (;;) {
    p = byte_scan::FindAny<'\n', '{', '}', '\\'>(p, end);
    if (p == end) break;
    PutReserved(p++);
  }
  Flush(end);
}

template class ColouredRtfWriter<RtfTextOutput>;
template class ColouredRtfWriter<RtfDocumentOutput>;
