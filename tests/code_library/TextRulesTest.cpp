// Keyword lines, their values and the trimming rule of the code library's strings.
#include <gtest/gtest.h>

#include "code_library/TextRules.h"
#include "rtl/AnsiString.h"

namespace {

// A keyword counts only when "//" is in column 0; blanks may follow the slashes and stand around
// the colon, case does not matter, and trailing blanks or high bytes are trimmed first, so "//
// Code\xE9" is Code. A further word, a plural, a leading blank, a single slash or a high byte
// inside the word leaves plain text, and the End line needs no CR LF.
TEST(TextRules, ClassifyLineKnowsKeywordLinesOnlyInColumnZero) {
  struct Case {
    const char* line;
    LineKind kind;
  };
  // clang-format off
  const Case cases[] = {
      {"// Function: Open\r\n", lkFunction}, {"//Function:x\r\n", lkFunction},
      {"// function : x\r\n", lkFunction},   {"// Code   \r\n", lkCode},
      {"// Code\r\n", lkCode},               {"//code\r\n", lkCode},
      {"// Owner: win32\r\n", lkOwner},      {"// Description\r\n", lkDescription},
      {"// Creator: Bob\r\n", lkCreator},    {"// Unicode\r\n", lkUnicode},
      {"// ANSICODE\r\n", lkAnsicode},       {"//\tData\r\n", lkData},
      {"// End", lkEnd},                     {"// Code of conduct\r\n", lkText},
      {"// Codes\r\n", lkText},              {" // Code\r\n", lkText},
      {"\t// Code\r\n", lkText},             {"/ Code\r\n", lkText},
      {"// Code\xE9\r\n", lkCode},           {"// C\xE9ode\r\n", lkText},
      {"", lkText},                          {"//", lkText},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ClassifyLine(c.line), c.kind);
  }
}

// The value starts after the first colon past any blanks or high bytes and stops at the next blank
// or high byte; later colons stay part of it, and no colon or nothing after it gives an empty
// value.
TEST(TextRules, FieldValueIsTheOneWordAfterTheFirstColon) {
  struct Case {
    const char* line;
    const char* value;
  };
  // clang-format off
  const Case cases[] = {
      {"// Function: Load File\r\n", "Load"}, {"// Owner:\t \x81win32\r\n", "win32"},
      {"// Creator: B\xE9ob\r\n", "B"},       {"// Function:a:b\r\n", "a:b"},
      {"// Function\r\n", ""},                {"// Function:   \r\n", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(FieldValue(c.line), c.value);
  }
}

TEST(TextRules, TrimTrailingDropsControlsBlanksAndHighBytes) {
  // Control bytes, blanks and bytes from 0x80 up are taken off the end, so trimming stops at the
  // last printable ASCII character.
  EXPECT_EQ(TrimmedRight("  mov eax, 1 \t\r\n", IsBlankOrNonAscii), "  mov eax, 1");
  EXPECT_EQ(TrimmedRight("caf\xE9\xFF", IsBlankOrNonAscii), "caf");
  EXPECT_EQ(TrimmedRight("\x01\x20\x80", IsBlankOrNonAscii), "");
  // Only ASCII letters change case; the high byte is left as it was.
  EXPECT_EQ(UpperCase("mov\xE9z"), "MOV\xE9Z");
}

}  // namespace
