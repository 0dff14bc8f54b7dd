// Keyword colouring of typed and inserted text, on an in-memory rich edit text.
#include <gtest/gtest.h>

#include "AsmKeywords.h"
#include "EditorPaint.h"
#include "FakeRichText.h"

namespace {

class ColouringTest : public ::testing::Test {
protected:
  void SetUp() override { CreateKeywordLists(lists); }
  KeywordLists lists;
};

// The caret keys of the typing cases, done as the control does them.
void TypeKeys(FakeRichText& edit, const KeywordLists& lists, std::string_view keys) {
  for (char key : keys) {
    if (key == kKeyLeft) {
      edit.SetSelStart(edit.GetSelStart() - 1);
    } else if (key == kKeyShiftLeft) {
      int end = edit.GetSelStart() + edit.GetSelLength();
      int start = edit.GetSelStart() - 1;
      edit.SetSelStart(start);
      edit.SetSelLength(end - start);
    } else {
      edit.Type(lists, std::string_view(&key, 1));
    }
  }
}

TEST_F(ColouringTest, TypedKeysColourTheWordTheyFinish) {
  for (const TypingCase& c : kTypingCases) {
    SCOPED_TRACE(c.name);
    FakeRichText edit(c.initial);
    if (c.initialBold) edit.FormatRange(0, edit.GetTextLen(), {MnemonicColour, fsBold});
    edit.SetSelStart(edit.GetTextLen());
    TypeKeys(edit, lists, c.keys);
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(MaskedPaint(PaintOf(edit), c.paint), c.paint);
  }
}

TEST_F(ColouringTest, LinesOfTheInsertionAndTheRestOfThePageAreColoured) {
  struct Case {
    const char* name;
    const char* page;
    int caret;
    std::vector<const char*> lines;
    const char* text;
    const char* paint;
  } cases[] = {
      {"empty page", "", 0, {"mov eax, ebx ; copy it", "  db 1"},
       "mov eax, ebx ; copy it\n  db 1\n", "mmm.rrr..rrr.ccccccccc_..dd.._"},
      {"extrn header dropped", "", 0, {"extrn Foo:near", "", "push ebp"},
       "push ebp\n", "mmmm.rrr_"},
      {"following text coloured too", "ret", 0, {"nop"}, "nop\nret", "mmm_mmm"},
      {"inserted inside a line", "xx", 1, {"cli"}, "xcli\nx", "...._."},
      {"semicolon glued to text", "", 0, {"int 21h;done"}, "int 21h;done\n", "mmm....ccccc_"},
      {"comment only", "", 0, {";"}, ";\n", "c_"},
      {"blanks only", "", 0, {"   ", "\tstd"}, "   \n\tstd\n", "..._.mmm_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRichText edit(c.page);
    edit.SetSelStart(c.caret);
    TStringList lines;
    for (const char* line : c.lines) lines.Add(line);
    InsertColouredLines(edit, lists, lines);
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(MaskedPaint(PaintOf(edit), c.paint), c.paint);
    EXPECT_EQ(edit.GetSelStart(), edit.GetTextLen());
    EXPECT_EQ(edit.UpdateDepth, 0);
  }
}

TEST_F(ColouringTest, NothingToInsertLeavesThePageAlone) {
  struct Case {
    const char* name;
    std::vector<const char*> lines;
  } cases[] = {
      {"empty file", {}},
      {"one extrn line", {"extrn Foo:near"}},
      {"two lines, extrn first", {"  extrn x", "y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRichText edit("mov");
    edit.SetSelStart(1);
    TStringList lines;
    for (const char* line : c.lines) lines.Add(line);
    EXPECT_NO_THROW(InsertColouredLines(edit, lists, lines));
    EXPECT_EQ(edit.Text(), "mov");
    EXPECT_EQ(edit.GetSelStart(), 1);
    EXPECT_EQ(edit.UpdateDepth, 0);
  }
}

TEST(WordBreakTest, ThreeQueriesOnTheClassTable) {
  struct Case {
    const char* text;
    int position;
    int left, right, next;
  } cases[] = {
      {"mov eax", 3, 0, 7, 4},    {"mov eax", 7, 4, 7, 7},    {"mov   ", 6, 0, 6, 6},
      {"eax,ebx", 4, 3, 7, 7},    {"a\nb", 2, 1, 3, 3},       {"a\n  b", 4, 2, 5, 5},
      {".data? x", 6, 0, 8, 7},   {"x;y", 2, 1, 3, 3},        {"", 0, 0, 0, 0},
      {"ab", 99, 0, 2, 2},        {"ab", -5, 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.position));
    FakeRichText edit(c.text);
    EXPECT_EQ(edit.FindWordBreak(TWordBreak::MoveWordLeft, c.position), c.left);
    EXPECT_EQ(edit.FindWordBreak(TWordBreak::RightBreak, c.position), c.right);
    EXPECT_EQ(edit.FindWordBreak(TWordBreak::MoveWordRight, c.position), c.next);
  }
}

}  // namespace
