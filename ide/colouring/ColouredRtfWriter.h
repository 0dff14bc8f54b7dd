// ColouredRtfWriter: the RTF body of a source text, written span by span.
//
// It writes what a parser of the given syntax writes with the TParserCallBack handlers (every
// character escaped as EscapeChar escapes it, finished keywords and comments wrapped as
// ColorToken and MonoToken wrap them), but it looks at a character once: the bytes that need no
// mark are copied in whole runs, an identifier is measured and then looked up in place, and a
// keyword or comment is written already wrapped.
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

class ColouredRtfWriter {
public:
  // Appends to out, which must outlive the writer.
  ColouredRtfWriter(const TSourceSyntax& syntax, const KeywordIndex& keywords, bool mono, std::string& out);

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
    const auto count = static_cast<std::size_t>(p - m_copyFrom);
    if (count <= 32 && m_end - m_copyFrom >= 32 && m_limit - m_at >= 32) {
      // Most runs are short: 32 bytes are copied whatever the length, in two moves and without
      // a call; what lies beyond the run is written over next.
      std::memcpy(m_at, m_copyFrom, 32);
      m_at += count;
    } else {
      Put(m_copyFrom, count);
    }
    m_copyFrom = p;
  }
  void Put(const char* bytes, std::size_t count) {
    if (static_cast<std::size_t>(m_limit - m_at) < count) Grow(count);
    std::memcpy(m_at, bytes, count);
    m_at += count;
  }
  void Put(std::string_view bytes) { Put(bytes.data(), bytes.size()); }
  void Put(char c) { Put(&c, 1); }
  // Makes room for count more bytes in m_out; written bytes are kept.
  void Grow(std::size_t count);
  // Gives m_out the length of what was written.
  void Settle();
  void PutReserved(char c);
  // Takes the mark of a comment the text left open back out of what was written.
  void TakeBackMark(std::size_t markAt);
  // Writes p to end, escaping the reserved characters; the copy then goes on from end.
  void PutEscaped(const char* p, const char* end);

  const TSourceSyntax& m_syntax;
  const KeywordIndex& m_keywords;
  std::string& m_out;
  std::string_view m_keywordPrefix;
  std::string_view m_commentPrefix;
  std::array<CharClass, 256> m_class{};

  Open m_open = Open::Nothing;
  std::size_t m_commentMarkAt = 0;  // where the open comment's mark is in the output
  const char* m_end = nullptr;      // the end of the piece
  const char* m_copyFrom = nullptr;
  // Writing goes straight into m_out's bytes, which are given their length as room is needed
  // and when a piece is done.
  char* m_at = nullptr;
  char* m_limit = nullptr;
};
