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
    edit.FormatRange(0, edit.GetTextLen(), InitialAttributes(c.look));
    edit.SetSelStart(edit.GetTextLen());
    TypeKeys(edit, lists, c.keys);
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(MaskedPaint(PaintOf(edit), c.paint), c.paint);
  }
}

const char* const kPages[] = {
    "mov eax, 1 ; one\r\npush ebp",
    "[esi]:(cx) mm0 StillReserved db 12h, -3+4\r\n",
    "  mov  eax,ebx;tight; twice\r\n\r\n;alone\r\nret",
    "label: .data? @@ %out far_bss\tmov\r\nMOV EAX\r\n",
    "movx mov-eax mov1 1mov int 21h\r\nnop ",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa ((((((((((( mov\t\t  \r\n",
};

// A page typed key by key, coloured by the key-press step alone.
FakeRichText TypedByKeyPressAlone(const KeywordLists& lists, const char* page) {
  FakeRichText typed;
  for (const char* key = page; *key; ++key) {
    if (*key == '\n') continue;
    char c = *key;
    ColourKeyPress(typed, lists, c);
    if (c != 0) typed.TypeByControl(c);
  }
  return typed;
}

// Line breaks are no part of a line's look here.
std::string BreaksMasked(const FakeRichText& page) {
  std::string paint = PaintOf(page);
  for (size_t i = 0; i < paint.size(); ++i)
    if (page.Text()[i] == '\n') paint[i] = '_';
  return paint;
}

// The step after each typed key takes back only what typing would no longer give: a page typed
// with it looks as typed with the key-press step alone.
TEST_F(ColouringTest, TheStepAfterATypedKeyKeepsWhatTypingGave) {
  for (const char* page : kPages) {
    SCOPED_TRACE(page);
    FakeRichText typed = TypedByKeyPressAlone(lists, page);
    FakeRichText withStep;
    for (const char* key = page; *key; ++key)
      if (*key != '\n') withStep.Type(lists, std::string_view(key, 1));
    ASSERT_EQ(withStep.Text(), typed.Text());
    const std::string breaks = BreaksMasked(typed);
    EXPECT_EQ(MaskedPaint(PaintOf(withStep), breaks), breaks);
  }
}

// Text put in whole over the whole page takes the look typing it afresh gives it, whatever
// colouring its characters carried.
TEST_F(ColouringTest, TextPutInWholeLooksAsTypedAfresh) {
  for (const char* page : kPages) {
    SCOPED_TRACE(page);
    FakeRichText typed = TypedByKeyPressAlone(lists, page);
    FakeRichText put(typed.Text());
    put.FormatRange(0, put.GetTextLen(), {CommentColour, fsBold, true});
    ColourEditedLines(put, lists, {TTextEdit::TKind::WholeText, {{0, put.GetTextLen()}}});
    ASSERT_EQ(put.Text(), typed.Text());
    const std::string breaks = BreaksMasked(typed);
    EXPECT_EQ(MaskedPaint(PaintOf(put), breaks), breaks);
  }
}

// After a paste, a replacement or a deletion: what was put in is coloured as typing it afresh
// colours it, a colouring typing would no longer give is taken off, and everything else keeps
// its look (capitals, B and I: looks of the characters' own, as from a file).
TEST_F(ColouringTest, AnEditChangesTheLookOfWhatItPutInAndOfStaleColourings) {
  struct Edit {
    int start, length;
    const char* text;
  };
  struct Case {
    const char* name;
    const char* page;
    const char* look;
    std::vector<Edit> edits;  // on one line, in order, each keeping the positions after it
    const char* text;
    const char* paint;
  };
  // clang-format off
  const Case cases[] = {
      {"a register put in where a delimiter follows", "mov esi, eax", "BBB.........", {{4, 3, "EDI"}},
       "mov EDI, eax", "BBB.rrr....."},
      {"a register put in where no delimiter follows", "[esi+4]", ".......", {{1, 3, "EDI"}}, "[EDI+4]", "......."},
      {"a semicolon put in, with the word before it and its comment", "mov eax", "BBB....", {{7, 0, "; note"}},
       "mov eax; note", "BBB.rrr.ccccc"},
      {"a letter put into a coloured keyword", "mov eax", "mmm....", {{1, 1, "x"}}, "mxv eax", "......."},
      {"each replacement on a line and nothing between them", "mov esi, eax, esi, 1", "BBB......III........",
       {{4, 3, "EDI"}, {14, 3, "EDI"}}, "mov EDI, eax, EDI, 1", "BBB.rrr..III..rrr..."},
      {"lines put in, each coloured", "", "", {{0, 0, "push ebp\r\nmov ebp, esp\r\n"}},
       "push ebp\nmov ebp, esp\n", "mmmm.rrr_mmm.rrr..rrr_"},
      {"a semicolon taken away from its colouring", "mov ;eax", "BBB..ccc", {{4, 1, ""}}, "mov eax", "BBB...."},
      {"a semicolon taken away from a comment of its own", "mov ;eax", "BBB.IIII", {{4, 1, ""}}, "mov eax",
       "BBB.III"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRichText edit(c.page);
    PaintPage(edit, c.look);
    TTextEdit edited{TTextEdit::TKind::WholeText, {}};
    for (const Edit& e : c.edits) {
      edit.SetSelStart(e.start);
      edit.SetSelLength(e.length);
      edit.SetSelText(e.text);
      edited.Ranges.push_back({e.start, edit.GetSelStart()});
    }
    ColourEditedLines(edit, lists, edited);
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(MaskedPaint(PaintOf(edit), c.paint), c.paint);
  }
}

// Words and blanks without a keyword or a semicolon, far longer than anything typing looks at.
std::string LongHead(size_t length) {
  std::string head;
  while (head.size() < length) head += "abcd ";
  return head;
}

// Typing at the end of a long line colours as typing on a line of its own does: what lies far
// before the caret takes no part, and keeps its look.
TEST_F(ColouringTest, TypingOnALongLineColoursAsOnAShortOne) {
  const std::string head = LongHead(20000);
  // The longest keyword, changed at its far end, reaches furthest from the caret.
  std::vector<TypingCase> cases = kTypingCases;
  cases.push_back({"a letter typed onto the longest keyword", "", Initial::Plain, "StillReserved \x11x",
                   "StillReservedx ", "..............."});
  cases.push_back({"a delimiter typed into the longest keyword", "", Initial::Plain,
                   "StillReserved \x11\x11\x11\x11\x11 ", "StillRese rved ", "..............."});
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRichText edit(head + c.initial);
    const int initial = static_cast<int>(std::string_view(c.initial).size());
    edit.FormatRange(edit.GetTextLen() - initial, edit.GetTextLen(), InitialAttributes(c.look));
    edit.SetSelStart(edit.GetTextLen());
    TypeKeys(edit, lists, c.keys);
    EXPECT_EQ(edit.Text(), head + c.text);
    const std::string paint = std::string(head.size(), '.') + c.paint;
    EXPECT_EQ(MaskedPaint(PaintOf(edit), paint), paint);
  }
}

// A key typed reads as much of the page on a line of megabytes as on a short one.
TEST_F(ColouringTest, AKeyReadsWhatLiesNearTheCaret) {
  auto readByTyping = [&](size_t lineLength, std::string_view keys) {
    FakeRichText edit(LongHead(lineLength) + "\r\nnext");
    edit.SetSelStart(static_cast<int>(lineLength));
    edit.CharactersRead = 0;
    edit.Type(lists, keys);
    return edit.CharactersRead;
  };
  for (std::string_view keys : {"mov eax, 1 ; x", "mov\b\b ", "12+x;"}) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(readByTyping(1000000, keys), readByTyping(1000, keys));
  }
}

// The semicolon that began a comment taken away takes the comment's colouring off as far as the
// next semicolon of the line, however far that lies, and no further.
TEST_F(ColouringTest, AFarCommentLosesItsColouringWithItsSemicolon) {
  const std::string between(5000, 'a');
  FakeRichText edit("mov;" + between + ";end");
  PaintPage(edit, "...." + std::string(between.size(), 'c') + ".ccc");
  edit.SetSelStart(4);
  edit.Type(lists, "\b");
  EXPECT_EQ(edit.Text(), "mov" + between + ";end");
  EXPECT_EQ(PaintOf(edit), "..." + std::string(between.size(), '.') + ".ccc");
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
