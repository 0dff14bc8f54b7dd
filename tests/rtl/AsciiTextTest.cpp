// The byte rules every layer shares: what a letter, a digit and a blank are, and what a case
// change touches. Windows-1252 letters and UTF-8 sequences must come through unchanged.
#include <gtest/gtest.h>

#include <string_view>

#include "rtl/AnsiString.h"
#include "rtl/AsciiText.h"

namespace {

// An int counter is used because a char could never pass 0xFF, so the loop would not end. The cast
// can give negative values where char is signed, and the classifiers must still treat these bytes
// as non-ASCII. IsBlank and IsBlankOrNonAscii disagree on exactly these bytes.
TEST(AsciiText, BytesAboveAsciiAreNoLettersNoDigitsNoBlanksAndKeepTheirCase) {
  for (int value = 0x80; value <= 0xFF; ++value) {
    const char c = static_cast<char>(value);
    SCOPED_TRACE(value);
    EXPECT_FALSE(IsAsciiLetter(c));
    EXPECT_FALSE(IsAsciiDigit(c));
    EXPECT_FALSE(IsIdentifierByte(c));
    EXPECT_EQ(HexDigitValue(c), -1);
    EXPECT_EQ(UpCase(c), c);
    EXPECT_EQ(LowCase(c), c);
    EXPECT_FALSE(IsBlank(c));
    EXPECT_TRUE(IsBlankOrNonAscii(c));
  }
}

// Each case sits on an edge of a range. '@' and '[' bracket 'A'..'Z', '`' and '{' bracket
// 'a'..'z', and 'F'/'G' and 'f'/'g' bracket the hex letters. '\x1F' is the last control byte, and
// '\x7F' just above the space is not blank.
TEST(AsciiText, ByteClassesAtTheEdgesOfTheirRanges) {
  struct Case {
    char c;
    bool letter;
    bool identifierStart;
    bool identifierByte;
    // The digit value 0 to 15, or -1 for a byte that is not a hex digit.
    int hex;
    bool blank;
  };
  const Case cases[] = {
      {'A', true, true, true, 10, false},       {'Z', true, true, true, -1, false},
      {'a', true, true, true, 10, false},       {'z', true, true, true, -1, false},
      {'@', false, false, false, -1, false},    {'[', false, false, false, -1, false},
      {'`', false, false, false, -1, false},    {'{', false, false, false, -1, false},
      {'_', false, true, true, -1, false},      {'0', false, false, true, 0, false},
      {'9', false, false, true, 9, false},      {'F', true, true, true, 15, false},
      {'f', true, true, true, 15, false},       {'G', true, true, true, -1, false},
      {'g', true, true, true, -1, false},       {'\0', false, false, false, -1, true},
      {'\x1F', false, false, false, -1, true},  {' ', false, false, false, -1, true},
      {'\x7F', false, false, false, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.c));
    EXPECT_EQ(IsAsciiLetter(c.c), c.letter);
    EXPECT_EQ(IsIdentifierStart(c.c), c.identifierStart);
    EXPECT_EQ(IsIdentifierByte(c.c), c.identifierByte);
    EXPECT_EQ(HexDigitValue(c.c), c.hex);
    EXPECT_EQ(IsBlank(c.c), c.blank);
  }
}

TEST(AsciiText, TrimmingDropsEveryControlCharacterButNotDeleteOrHighBytes) {
  struct Case {
    const char* name;
    std::string_view text;
    std::string_view trimmed;
    std::string_view trimmedLeft;
    std::string_view trimmedRight;
  };
  using namespace std::string_view_literals;
  // The sv suffix keeps embedded NULs. Without it, "\0a\0" would end at its first byte and the NUL
  // case would test an empty string.
  const Case cases[] = {
      {"controls and space", "\x01\t x y\r\n\x1F"sv, "x y", "x y\r\n\x1F"sv, "\x01\t x y"sv},
      {"a NUL is a blank", "\0a\0"sv, "a", "a\0"sv, "\0a"sv},
      {"delete and high bytes stay", "\x7F!\xA0"sv, "\x7F!\xA0"sv, "\x7F!\xA0"sv, "\x7F!\xA0"sv},
      {"only blanks", " \t\r\n"sv, "", "", ""},
      {"empty", ""sv, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Trimmed(c.text), c.trimmed);
    EXPECT_EQ(TrimmedLeft(c.text), c.trimmedLeft);
    EXPECT_EQ(TrimmedRight(c.text), c.trimmedRight);
    // The Trim* forms must give exactly what the Trimmed* forms give on every case.
    EXPECT_EQ(Trim(c.text), c.trimmed);
    EXPECT_EQ(TrimLeft(c.text), c.trimmedLeft);
    EXPECT_EQ(TrimRight(c.text), c.trimmedRight);
  }
}

}  // namespace
