// TStringList: order, sorted insertion with the caller's comparison, and the line rules of its files.
#include <gtest/gtest.h>

#include <filesystem>

#include "rtl/AnsiString.h"
#include "rtl/Exception.h"
#include "rtl/TStringList.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

// CompareText ignores letter case, so "add" counts as a duplicate of "ADD" and is dropped, and the
// first spelling added is the one kept. IndexOf uses the same comparison, so "SUB" finds "Sub" at
// index 2. Inserting at a chosen position in a sorted list raises EListError.
TEST(StringList, SortedListIgnoresDuplicatesAndFindsByItsComparison) {
  TStringList list(CompareText);
  for (const char* word : {"mov", "ADD", "add", "_x", "Sub"}) list.Add(word);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list[0], "ADD");
  EXPECT_EQ(list[3], "_x");  // '_' (0x5F) sorts after every upper-case letter
  EXPECT_EQ(list.IndexOf("SUB"), 2);
  EXPECT_EQ(list.IndexOf("nop"), -1);
  EXPECT_THROW(list.Insert(0, "x"), EListError);
}

TEST(StringList, IndexErrorsNameTheIndex) {
  TStringList list;
  list.Add("a");
  try {
    (void)list[3];
    FAIL();
  } catch (const EListError& e) {
    // The message names the index that was asked for, not the size of the list.
    EXPECT_EQ(e.Message, "List index out of bounds (3)");
  }
}

// "\r\n" counts as one break, and a lone "\r" or "\n" each count as one. A final break adds no
// empty line. For example, "a\r\n\rb" gives "a", "" and "b", three lines in all, and "\n\n" gives
// two empty lines.
TEST(StringList, TextSplitsAtEveryLineBreakKindAndAFinalBreakAddsNoLine) {
  struct Case {
    const char* name;
    const char* text;
    int count;
  } cases[] = {
      {"empty", "", 0},         {"crlf", "a\r\nb\r\n", 2},  {"lone cr", "a\rb", 2},
      {"lone lf", "a\nb\n", 2}, {"blank lines", "\n\n", 2}, {"mixed", "a\r\n\rb", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TStringList list;
    list.SetText(c.text);
    EXPECT_EQ(list.Count(), c.count);
  }
}

TEST(StringList, FilesRoundTripWithCrLfAndMissingFilesRaise) {
  TempFolder temp("rtl_stringlist");
  const std::filesystem::path& dir = temp.Path();
  TStringList list;
  list.Add("first");
  list.Add("");
  list.Add("third");
  // Every line is written followed by CRLF, the last line included, and an empty entry stays as an
  // empty line.
  list.SaveToFile((dir / "Out.txt").string());
  EXPECT_EQ(ReadBytes(dir / "Out.txt"), "first\r\n\r\nthird\r\n");

  TStringList again;
  // The name is written in a different letter case from the saved Out.txt, yet all three lines
  // come back.
  again.LoadFromFile((dir / "out.TXT").string());  // found without regard to case
  EXPECT_EQ(again.Count(), 3);
  try {
    again.LoadFromFile((dir / "none.txt").string());
    FAIL();
  } catch (const EFOpenError& e) {
    // The message uses the path exactly as it was passed in.
    EXPECT_EQ(e.Message, "Cannot open file " + (dir / "none.txt").string());
  }
}

// Pos is 1-based and returns 0 when nothing is found. SubString(s, start, count) cuts count down
// at the end of the string, so (4, 10) on "hello" gives "lo". Delete(s, 1, 1) removes the 'h', and
// Insert("j", s, 1) puts 'j' before the first character.
TEST(AnsiStringHelpers, OneBasedPositionsAndAsciiOnlyCase) {
  EXPECT_EQ(Pos("lo", "hello"), 4);
  EXPECT_EQ(Pos("x", "hello"), 0);
  EXPECT_EQ(SubString("hello", 2, 3), "ell");
  EXPECT_EQ(SubString("hello", 4, 10), "lo");
  AnsiString s = "hello";
  Delete(s, 1, 1);
  Insert("j", s, 1);
  EXPECT_EQ(s, "jello");
  // Only ASCII letters change case; the byte 0xE4 passes through unchanged.
  EXPECT_EQ(UpperCase("a\xe4z"), "A\xe4Z");
  EXPECT_EQ(Trim(" \t x \r\n"), "x");
  // StrToInt accepts a "0x" prefix and surrounding spaces, and a trailing non-digit raises
  // EConvertError.
  EXPECT_EQ(StrToInt("0x10"), 16);
  EXPECT_EQ(StrToInt(" 42 "), 42);
  EXPECT_THROW(StrToInt("4G"), EConvertError);
}

}  // namespace
