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

// Colouring lines as edited gives each the colours typing it afresh gives it, key by key
// through the key-press step alone, whatever the lines showed before.
TEST_F(ColouringTest, EditedLinesLookAsTypedAfresh) {
  const char* const pages[] = {
      "mov eax, 1 ; one\r\npush ebp",
      "[esi]:(cx) mm0 StillReserved db 12h, -3+4\r\n",
      "  mov  eax,ebx;tight; twice\r\n\r\n;alone\r\nret",
      "label: .data? @@ %out far_bss\tmov\r\nMOV EAX\r\n",
      "movx mov-eax mov1 1mov int 21h\r\nnop ",
      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa ((((((((((( mov\t\t  \r\n",
  };
  for (const char* page : pages) {
    SCOPED_TRACE(page);
    FakeRichText typed;
    for (const char* key = page; *key; ++key) {
      if (*key == '\n') continue;
      char c = *key;
      ColourKeyPress(typed, lists, c);
      if (c != 0) typed.TypeByControl(c);
    }
    FakeRichText edited(typed.Text());
    edited.FormatRange(0, edited.GetTextLen(), {CommentColour, fsBold});
    ColourEditedLines(edited, lists, 0, edited.GetTextLen());
    ASSERT_EQ(edited.Text(), typed.Text());
    // Line breaks are no part of a line's look here.
    std::string breaks = PaintOf(typed);
    for (size_t i = 0; i < breaks.size(); ++i)
      if (typed.Text()[i] == '\n') breaks[i] = '_';
    EXPECT_EQ(MaskedPaint(PaintOf(edited), breaks), MaskedPaint(PaintOf(typed), breaks));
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
      {"empty page",
       "",
       0,
       {"mov eax, ebx ; copy it", "  db 1"},
       "mov eax, ebx ; copy it\n  db 1\n",
       "mmm.rrr..rrr.ccccccccc_..dd.._"},
      {"extrn header dropped", "", 0, {"extrn Foo:near", "", "push ebp"}, "push ebp\n", "mmmm.rrr_"},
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
      {"mov eax", 3, 0, 7, 4}, {"mov eax", 7, 4, 7, 7}, {"mov   ", 6, 0, 6, 6},   {"eax,ebx", 4, 3, 7, 7},
      {"a\nb", 2, 1, 3, 3},    {"a\n  b", 4, 2, 5, 5},  {".data? x", 6, 0, 8, 7}, {"x;y", 2, 1, 3, 3},
      {"", 0, 0, 0, 0},        {"ab", 99, 0, 2, 2},     {"ab", -5, 0, 2, 2},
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
