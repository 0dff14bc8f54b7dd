// ColouredRtfWriter: the RTF body of a source text, written span by span.
//
// It writes what a parser of the given syntax writes with the TParserCallBack handlers (every
// character escaped as EscapeChar escapes it, finished keywords and comments wrapped as
// ColorToken and MonoToken wrap them), but it looks at a character once: the bytes that need no
// mark are copied in whole runs, an identifier is measured and then looked up in place, and a
// keyword or comment is written already wrapped.
//
// What it finds goes to an output: RtfTextOutput writes the RTF text; RtfDocumentOutput makes
// the document an RTF reader makes of that text, without the text.
//
// The text may come in pieces, each but the last ending with a line feed: only a string or a
// comment can then be open where a piece ends.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "colouring/ByteScan.h"
#include "colouring/KeywordIndex.h"
#include "colouring/TParser.h"
#include "rtf/RtfDocument.h"

// The RTF text: escapes and groups put in, straight into a string's bytes.
class RtfTextOutput {
public:
  // Appends to out, which must outlive the output.
  RtfTextOutput(std::string& out, bool mono);

  // Before and after each piece.
  void Begin() { m_at = m_limit = m_out.data() + m_out.size(); }
  void End() { m_out.resize(static_cast<std::size_t>(m_at - m_out.data())); }

  // Bytes that need no mark; at least `readable` bytes can be read from p.
  void Copy(const char* p, std::size_t count, std::size_t readable) {
    if (count <= 32 && readable >= 32 && m_limit - m_at >= 32) {
      // Most runs are short: 32 bytes are copied whatever the length, in two moves and without
      // a call; what lies beyond the run is written over next.
      std::memcpy(m_at, p, 32);
      m_at += count;
    } else {
      Put(p, count);
    }
  }
  // \n { } and \, escaped.
  void Reserved(char c);
  void BeginKeyword() { Put(m_keywordPrefix.data(), m_keywordPrefix.size()); }
  void EndKeyword() { Put("}", 1); }
  // Gives where the comment's mark is, for TakeBackComment.
  std::size_t BeginComment();
  void EndComment() { Put("}", 1); }
  // The comment begun at mark was left open by the end of the text: never reported, so not
  // marked. All written behind the mark moves up once.
  void TakeBackComment(std::size_t mark);

private:
  void Put(const char* bytes, std::size_t count) {
    if (static_cast<std::size_t>(m_limit - m_at) < count) Grow(count);
    std::memcpy(m_at, bytes, count);
    m_at += count;
  }
  // Makes room for count more bytes in m_out; written bytes are kept.
  void Grow(std::size_t count);

  std::string& m_out;
  std::string_view m_keywordPrefix;
  std::string_view m_commentPrefix;
  // Writing goes straight into m_out's bytes, which are given their length as room is needed
  // and when a piece is done.
  char* m_at = nullptr;
  char* m_limit = nullptr;
};

// The document an RTF reader makes of that text: the same characters without the escapes and
// the raw carriage returns it skips, keywords bold and comments italic, in the header's font,
// size and colours.
class RtfDocumentOutput {
public:
  // Fills document, which must outlive the output; sizeHint is about the length of the text.
  RtfDocumentOutput(RtfDocument& document, bool mono, std::size_t sizeHint);

  void Begin() {}
  void End() {}
  void Copy(const char* p, std::size_t count, std::size_t readable);
  void Reserved(char c) { m_document.Append(c, *m_format); }
  void BeginKeyword() { m_format = &m_keyword; }
  void EndKeyword() { m_format = &m_plain; }
  std::size_t BeginComment() {
    m_format = &m_comment;
    return m_document.text.size();
  }
  void EndComment() { m_format = &m_plain; }
  void TakeBackComment(std::size_t mark);

private:
  RtfDocument& m_document;
  RtfCharFormat m_plain;
  RtfCharFormat m_keyword;
  RtfCharFormat m_comment;
  const RtfCharFormat* m_format = &m_plain;
};

template <typename Output>
class ColouredRtfWriter {
public:
  ColouredRtfWriter(const TSourceSyntax& syntax, const KeywordIndex& keywords, Output& output);

  void Write(std::string_view piece);
  // The text has ended: a comment still open is left unmarked, as it was never reported.
  void Finish();

private:
  enum CharClass : std::uint8_t {
    kPlain,
    kReserved,  // \n { } and \, written escaped
    kLetter,
    kDigit,
    kNumberSign,  // # and $: a number when a digit follows
    kQuote,
    kSemicolon,  // a line comment's opener
    kBrace,      // a brace comment's opener
    kParen,      // a block comment's opener when '*' follows
    kSlash,      // a line comment's opener when '/' follows, a block comment's when '*' does
  };
  enum class Open : std::uint8_t { Nothing, String, BraceComment, BlockComment };

  // Each takes the token that starts at p and gives where the text goes on after it.
  const char* Word(const char* p);
  bool IsKeyword(const char* p, std::size_t size) const;
  const char* Number(const char* p);
  const char* LineComment(const char* p);
  // Opens the comment that starts at p: its mark goes out now, and is taken back should the
  // text end first.
  void OpenComment(const char* p, Open kind);
  // Writes the open string or comment from p up to its end, or to the end of the piece; its
  // closer is looked for from searchFrom on.
  const char* ContinueOpen(const char* p, const char* searchFrom);
  const char* EndOfString(const char* p) const;
  const char* EndOfBraceComment(const char* p) const;
  const char* EndOfBlockComment(const char* p) const;

  // The bytes from m_copyFrom to p go out as they are.
  void Flush(const char* p) {
    m_output.Copy(m_copyFrom, static_cast<std::size_t>(p - m_copyFrom), static_cast<std::size_t>(m_end - m_copyFrom));
    m_copyFrom = p;
  }
  void PutReserved(const char* p) {
    Flush(p);
    m_output.Reserved(*p);
    m_copyFrom = p + 1;
  }
  // Writes p to end, escaping the reserved characters; the copy then goes on from end.
  void PutEscaped(const char* p, const char* end);

  const TSourceSyntax& m_syntax;
  const KeywordIndex& m_keywords;
  Output& m_output;
  std::array<CharClass, 256> m_class{};

  Open m_open = Open::Nothing;
  std::size_t m_commentMark = 0;  // where the open comment's mark is in the output
  const char* m_end = nullptr;    // the end of the piece
  const char* m_copyFrom = nullptr;
};
