// TRichEdit over Qt: typing through real key events, bytes and RTF round trips, lines, the
// modify flag, undo steps and the selection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>

#include "AsmKeywords.h"
#include "EditorPaint.h"
#include "ui/testing/UiTestDriver.h"
#include "rtl/Exception.h"
#include "ansitext/AnsiText.h"
#include "ui/RichEdit.h"
#include "ui/RichEditContent.h"
#include "rtf/RtfWriter.h"
#include "ui/RichEditLines.h"
#include "ui/RichEditWidget.h"

namespace {

// Both events go through QApplication::sendEvent, which delivers at once, so the edit has handled
// the key and run its handlers before this returns. The text argument is what the key types; it
// stays empty for caret and Insert keys.
void SendKey(TRichEdit& edit, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(edit.Editor(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(edit.Editor(), &release);
}

// Types keys as a user does: caret keys, Backspace, Enter and characters.
void TypeKeys(TRichEdit& edit, std::string_view keys) {
  // Each byte of keys is one keystroke. The named caret constants, Backspace, Return and Tab map
  // to their Qt keys. Any other byte is sent with key code 0 and that single character as its
  // text, so letters and punctuation reach the edit as typed text.
  for (char key : keys) {
    switch (key) {
      case kKeyLeft: SendKey(edit, Qt::Key_Left); break;
      case kKeyShiftLeft: SendKey(edit, Qt::Key_Left, {}, Qt::ShiftModifier); break;
      // Backspace, Return and Tab carry their control character as text as well as their Qt key,
      // as a real press of them does.
      case '\b': SendKey(edit, Qt::Key_Backspace, "\b"); break;
      case '\r': SendKey(edit, Qt::Key_Return, "\r"); break;
      case '\t': SendKey(edit, Qt::Key_Tab, "\t"); break;
      default: SendKey(edit, 0, QString(QChar(key))); break;
    }
  }
}

// Every test on this fixture types into an edit that colours as it goes. Its key-press and edit
// handlers run the keyword colouring over lists. Members are destroyed in reverse order of
// declaration, so edit, whose handlers refer to lists, goes before lists does.
class RichEditTest : public ::testing::Test {
protected:
  void SetUp() override {
    UserInput::EnsureApplication();
    // The keyword lists are filled before the handlers that read them are attached.
    CreateKeywordLists(lists);
    edit = std::make_unique<TRichEdit>(nullptr);
    edit->OnKeyPress = [this](TObject*, char& key) { ColourKeyPress(*edit, lists, key); };
    edit->OnEdited = [this](TObject*, const TTextEdit& edited) { ColourEditedLines(*edit, lists, edited); };
  }
  KeywordLists lists;
  std::unique_ptr<TRichEdit> edit;
};

// Each case loads its bytes, gives the whole page its starting look, then types at the end. Both
// the resulting text and the paint are compared, the paint through MaskedPaint with the expected
// paint.
TEST_F(RichEditTest, TypedKeysColourTheWordTheyFinish) {
  for (const TypingCase& c : kTypingCases) {
    SCOPED_TRACE(c.name);
    edit->LoadBytes(c.initial);
    edit->FormatRange(0, edit->GetTextLen(), InitialAttributes(c.look));
    // With the caret at the end, the typed keys follow the loaded text.
    edit->SetSelStart(edit->GetTextLen());
    TypeKeys(*edit, c.keys);
    EXPECT_EQ(edit->Text(), c.text);
    EXPECT_EQ(MaskedPaint(PaintOf(*edit), c.paint), c.paint);
  }
}

// Each case is loaded and saved with no edit between. The bytes must come back exactly, whatever
// the mix of CR, LF and CR LF breaks, the encoding or the control bytes.
TEST_F(RichEditTest, PlainBytesComeBackByteForByte) {
  // clang-format off
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"CR LF with a final break", "mov eax, 1\r\nret\r\n"},
      {"LF without a final break", "a\nb\nc"},
      {"lone CRs", "a\rb\r"},
      {"mixed breaks", "a\r\nb\nc\rd\r\n\r\n"},
      {"a CR LF among LF breaks", "a\nb\r\nc\n"},
      {"an LF among CR breaks", "a\rb\nc\r"},
      {"Windows-1252 bytes", "caf\xe9 \x80 \x81\x8d\x8f\x90\x9d \xff\r\n"},
      {"UTF-8 with a byte-order mark", "\xef\xbb\xbf" "gr\xc3\xbc\xc3\x9f \xe2\x82\xac\n"},
      {"tabs, NUL and control bytes", std::string("\tdb 0\x00\x01\x1f\x7f\r\n", 12)},
      {"only breaks", "\r\n\r\n\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit->LoadBytes(c.bytes);
    EXPECT_EQ(edit->SaveBytes(), c.bytes);
    // Loading is neither a change to the page nor an undoable step.
    EXPECT_FALSE(edit->Modified());
    EXPECT_FALSE(edit->CanUndo());
  }
}

// A Return typed into text broken by LF is saved as LF, and the Windows-1252 byte before it stays
// one byte. In text broken by CR LF, a Return is saved as CR LF.
TEST_F(RichEditTest, NewLinesTakeTheUsualBreakAndTheEncodingIsKept) {
  edit->LoadBytes("caf\xe9\nb\n");
  edit->SetSelStart(edit->GetTextLen());
  TypeKeys(*edit, "x\r");
  EXPECT_EQ(edit->SaveBytes(), "caf\xe9\nb\nx\n");
  edit->LoadBytes("a\r\n");
  edit->SetSelStart(0);
  // A Return at position 0 puts a break before "a", so the saved bytes begin with CR LF.
  TypeKeys(*edit, "\r");
  EXPECT_EQ(edit->SaveBytes(), "\r\na\r\n");
}

TEST_F(RichEditTest, RtfKeepsColoursAndStyles) {
  edit->LoadBytes("mov eax\r\n; done");
  edit->FormatRange(0, 3, {MnemonicColour, fsBold});
  edit->FormatRange(4, 7, {RegisterColour, fsBold | fsItalic});
  edit->FormatRange(9, 15, {CommentColour, fsUnderline});
  AnsiString rtf = edit->SaveRtf();
  ASSERT_TRUE(rtf.starts_with("{\\rtf"));
  TRichEdit other(nullptr);
  // The RTF string goes through the lines' LoadFromStream. The plain text expected below shows
  // that it is read as RTF, not taken as characters.
  other.Lines()->LoadFromStream(rtf);
  EXPECT_EQ(other.Text(), "mov eax\n; done");
  // The attributes of every position must match, not only the ranges that were formatted.
  for (int i = 0; i < edit->GetTextLen(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(other.AttributesAt(i), edit->AttributesAt(i));
  }
  // Writing the reread page gives the identical string, so a load and a save change nothing.
  EXPECT_EQ(other.SaveRtf(), rtf);
}

// A document loads into the page as inserting it run by run would load it: every character and
// every line in the format of its run, whatever the runs, the lines or the encoding.
TEST(RichEditContent, RtfDocumentLoadsAsRunByRun) {
  // This test has no fixture, so it makes sure the application exists itself.
  UserInput::EnsureApplication();
  RtfCharFormat plain;
  // Font 0 is the only entry in the font table set below. Twenty half-points is ten points. Each
  // other format differs from plain in its style, or in colour and size.
  plain.font = 0;
  plain.halfPoints = 20;
  RtfCharFormat bold = plain, italic = plain, other = plain;
  bold.bold = true;
  italic.italic = true;
  other.colour = RtfColour{1, 2, 3};
  other.halfPoints = 30;
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, RtfCharFormat>> runs;
  };
  // clang-format off
  const Case cases[] = {
      {"keywords and comments", {{"\tmov", bold}, {" eax, 1 ", plain}, {"; note", italic}, {"\nret\n", plain}}},
      {"formatted runs across lines", {{"x ", plain}, {"(* a\n\nb *)", italic}, {"\n", bold}, {"y", plain}}},
      {"the first run formatted, lines empty", {{"\n\nbegin", bold}, {"\n", plain}, {"\n", italic}}},
      {"UTF-8 runs", {{"d\xc3\xa9j\xc3\xa0 ", plain}, {"\xf0\x9f\x98\x80" "x", bold}, {"\xe2\x82\xac\n", other}}},
      {"a UTF-8 character split by runs", {{"a\xc3", plain}, {"\xa9" "b", bold}}},
      {"Windows-1252 bytes", {{"caf\xe9 ", plain}, {"\x80\x9f", italic}, {"\xff" "a", plain}}},
      {"carriage returns", {{"a\r", plain}, {"\nb\r\n", bold}, {"c", plain}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RtfDocument rtf;
    rtf.fonts = {RtfFont{"Courier New", "modern"}};
    // The document is built by appending one run at a time, each with its own format.
    for (const auto& [text, format] : c.runs) rtf.Append(text, format);
    QTextDocument loaded, expected;
    LoadRtfDocument(loaded, rtf);
    // The reference detects the encoding once over the whole text, decodes each run's bytes with
    // it, and inserts them with the run's format. This is the run-by-run load that LoadRtfDocument
    // must match.
    const TextEncoding encoding = DetectEncoding(rtf.text);
    QTextCursor cursor(&expected);
    for (const RtfRun& run : rtf.runs)
      cursor.insertText(DecodeText(std::string_view(rtf.text).substr(run.start, run.length), encoding),
                        FormatOfRun(run.format, rtf.fonts));
    ASSERT_EQ(loaded.toPlainText(), expected.toPlainText());
    ASSERT_EQ(loaded.blockCount(), expected.blockCount());
    // A cursor's charFormat is the format of the character before its position. The loop therefore
    // starts at 1 and runs through the last character before the final paragraph separator.
    for (int at = 1; at < expected.characterCount(); ++at) {
      QTextCursor a(&loaded), b(&expected);
      a.setPosition(at);
      b.setPosition(at);
      EXPECT_EQ(a.charFormat(), b.charFormat()) << "before place " << at;
    }
    // The blocks are walked in pairs. Their counts were already asserted equal, and each block's
    // own char and block formats must match as well, empty lines included.
    for (QTextBlock a = loaded.begin(), b = expected.begin(); a.isValid() && b.isValid(); a = a.next(), b = b.next()) {
      EXPECT_EQ(a.charFormat(), b.charFormat()) << "line " << a.blockNumber();
      EXPECT_EQ(a.blockFormat(), b.blockFormat()) << "line " << a.blockNumber();
    }
    // Loading a document must leave no undo history.
    EXPECT_FALSE(loaded.isUndoAvailable());
    // Both pages are converted over every character but the final separator, and they must write
    // identical RTF.
    EXPECT_EQ(RtfWriter::Write(ToRtfDocument(loaded, 0, loaded.characterCount() - 1)),
              RtfWriter::Write(ToRtfDocument(expected, 0, expected.characterCount() - 1)));
  }
}

// A line separator inside one block is not a paragraph break. It must reach the RTF as the Unicode
// escape for code point 8232, with ? as its fallback.
TEST_F(RichEditTest, ALineSeparatorOnAPageIsKeptInItsRtf) {
  QTextDocument page;
  QTextCursor(&page).insertText(QString("a") + QChar(QChar::LineSeparator) + "b");
  RtfDocument rtf = ToRtfDocument(page, 0, page.characterCount() - 1);
  EXPECT_TRUE(rtf.utf8);
  EXPECT_NE(RtfWriter::Write(rtf).find("a\\u8232?b"), std::string::npos) << RtfWriter::Write(rtf);
}

// The first line's markup stays literal text. Insert at Count appends, and Text puts CR LF after
// every line, the last included.
TEST_F(RichEditTest, LinesBehaveLikeStringLists) {
  TRichEditLines& lines = *edit->Lines();
  EXPECT_EQ(lines.Count(), 0);
  lines.Add("<b>first</b>");
  lines.Add("second");
  EXPECT_EQ(lines.Count(), 2);
  EXPECT_EQ(lines[0], "<b>first</b>");
  lines.Insert(1, "middle");
  lines.Insert(lines.Count(), "last");
  EXPECT_EQ(lines.Text(), "<b>first</b>\r\nmiddle\r\nsecond\r\nlast\r\n");
  lines.Delete(0);
  lines.Delete(lines.Count() - 1);
  EXPECT_EQ(lines.Text(), "middle\r\nsecond\r\n");
  // After the two deletes Count is 2, so index 2 is one past the end.
  EXPECT_THROW(lines.Strings(2), EListError);
  EXPECT_THROW(lines.Delete(-1), EListError);
  // A page loaded without a final break still takes Add as a new line after "b".
  edit->LoadBytes("a\r\nb");
  EXPECT_EQ(lines.Count(), 2);
  lines.Add("c");
  EXPECT_EQ(lines.Text(), "a\r\nb\r\nc\r\n");
}

// Positions are clamped into the text: 99 becomes 3 and -4 becomes 0. The selection 1..50 becomes
// 1..3, two characters, and the range -3..2 gives "ab". A line past the last gives -1 rather than
// a clamped index.
TEST_F(RichEditTest, SelectionIsClamped) {
  edit->LoadBytes("abc");
  edit->SetSelStart(99);
  EXPECT_EQ(edit->SelStart(), 3);
  edit->SetSelStart(-4);
  EXPECT_EQ(edit->SelStart(), 0);
  edit->SetSelection(1, 50);
  EXPECT_EQ(edit->SelLength(), 2);
  EXPECT_EQ(edit->SelText(), "bc");
  EXPECT_EQ(edit->GetTextRange(-3, 2), "ab");
  EXPECT_EQ(edit->LineIndex(1), -1);
}

// Modified is set by an edit and is not a comparison with the loaded text. Undoing back to "x"
// leaves it set, and the typed run was the only undo step.
TEST_F(RichEditTest, ModifiedStaysSetWhenUndoReturnsToTheSavedText) {
  edit->LoadBytes("x");
  EXPECT_FALSE(edit->Modified());
  edit->SetSelStart(1);
  TypeKeys(*edit, "y");
  EXPECT_TRUE(edit->Modified());
  edit->Undo();
  EXPECT_EQ(edit->Text(), "x");
  EXPECT_TRUE(edit->Modified());
  EXPECT_FALSE(edit->CanUndo());
}

// One Undo takes back a key with the colouring it gave and the colouring it took off.
TEST_F(RichEditTest, ColouringIsUndoneWithTheKeyThatCausedIt) {
  struct Case {
    const char* name;
    const char* page;
    const char* keys;  // typed before the key undone, ending with a caret move
    const char* key;
    const char* paint;  // after the key
  } cases[] = {
      {"a delimiter colouring a keyword", "mov", "", " ", "mmm."},
      {"a letter taking a keyword's colour off", "", "mov \x11", "e", "....."},
      {"Backspace taking a comment's colour off", "", "x;ab\x11\x11", "\b", "..."},
  };
  // The text and paint are recorded before the key, and the key's own paint is checked. A single
  // Undo must then restore both, so the colouring changes have to share the key's undo step.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit->LoadBytes(c.page);
    edit->SetSelStart(edit->GetTextLen());
    TypeKeys(*edit, c.keys);
    const AnsiString text = edit->Text();
    const std::string paint = PaintOf(*edit);
    TypeKeys(*edit, c.key);
    ASSERT_EQ(PaintOf(*edit), c.paint);
    edit->Undo();
    EXPECT_EQ(edit->Text(), text);
    EXPECT_EQ(PaintOf(*edit), paint);
  }
}

// A colouring lies over a character's own format: taking it off gives back that format whole
// (font and size too), a second colouring keeps the first one's format underneath, and own
// attributes given take the colouring off.
TEST_F(RichEditTest, AColouringTakenOffGivesBackTheFormatUnderIt) {
  // Four runs with their own formats: plain, bold, italic in a second font at fifteen points, and
  // coloured underlined.
  edit->LoadRtf(
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}{\\f1 Serif;}}{\\colortbl;\\red0\\green128\\blue0;}"
      "plain {\\b bold} {\\i\\f1\\fs30 big italic} {\\cf1\\ul green}\\par}");
  // Each entry is the format of one character, read just after it.
  auto formats = [&] {
    std::vector<QTextCharFormat> all;
    QTextCursor cursor(edit->Document());
    for (int i = 1; i <= edit->GetTextLen(); ++i) {
      cursor.setPosition(i);
      all.push_back(cursor.charFormat());
    }
    return all;
  };
  const std::vector<QTextCharFormat> own = formats();
  const std::string ownPaint = PaintOf(*edit);
  const int end = edit->GetTextLen() - 1;
  // A second colouring over 4..9 splits the first into the runs 2..4, 4..9 and 9..end. That is the
  // three runs counted below.
  edit->FormatRange(2, end, {MnemonicColour, fsBold, true});
  edit->FormatRange(4, 9, {CommentColour, fsBold, true});
  EXPECT_EQ(PaintOf(*edit), "..mmcccccmmmmmmmmmmmmmmmmmm.");
  EXPECT_EQ(edit->ColouringRuns(0, edit->GetTextLen()).size(), 3u);
  // Taking every colouring off must give back each character's own format whole.
  edit->TakeColouringOff(0, edit->GetTextLen());
  EXPECT_EQ(formats(), own);
  EXPECT_EQ(PaintOf(*edit), ownPaint);
  EXPECT_TRUE(edit->ColouringRuns(0, edit->GetTextLen()).empty());
  edit->FormatRange(0, end, {MnemonicColour, fsBold, true});
  // A format given without the colouring flag replaces the colouring on 0..3. Those characters
  // keep italic after the take-off, while the rest return to their own formats.
  edit->FormatRange(0, 3, {PlainColour, fsItalic});
  edit->TakeColouringOff(0, edit->GetTextLen());
  EXPECT_EQ(PaintOf(*edit).substr(0, 3), "III");
  EXPECT_EQ(formats().back(), own.back());
}

// A run of typing on one line is one undo step with the colouring it caused and the Return that
// ends it; a caret moved between keys, a save, a deleted selection or a change of the page by
// other means starts a new step.
TEST_F(RichEditTest, UndoTakesBackARunOfTypingAsOneStep) {
  // After each Undo the text must equal the next entry, and once the list is used up nothing is
  // left to undo.
  struct Case {
    const char* name;
    std::function<void()> edits;
    std::vector<const char*> textsAfterEachUndo;
  };
  const Case cases[] = {
      {"a typed line with its colours", [&] { TypeKeys(*edit, "    mov eax, 1 ; set it"); }, {""}},
      {"backspaces on a line", [&] { TypeKeys(*edit, "movx\b eax"); }, {""}},
      {"each line of its own",
       [&] { TypeKeys(*edit, "mov eax, 1\rret\rnop"); },
       {"mov eax, 1\nret\n", "mov eax, 1\n", ""}},
      {"a backspace joining two lines", [&] { TypeKeys(*edit, "ab\rcd\x11\x11\bx"); }, {"abcd", "ab\ncd", "ab\n", ""}},
      {"a save between runs",
       [&] {
         TypeKeys(*edit, "abc");
         edit->SetModified(false);
         TypeKeys(*edit, " def");
       },
       {"abc", ""}},
      {"a deleted selection", [&] { TypeKeys(*edit, "abc\x12\x12\bx"); }, {"a", "abc", ""}},
      {"typing over a selection",
       [&] {
         TypeKeys(*edit, "nop");
         edit->SetSelection(0, 3);
         TypeKeys(*edit, "ret ");
       },
       {"nop", ""}},
      {"a caret move between keys", [&] { TypeKeys(*edit, "abc\x11x"); }, {"abc", ""}},
      {"an insertion between runs",
       [&] {
         TypeKeys(*edit, "ab");
         edit->SetSelText("ZZ");
         TypeKeys(*edit, "cd");
       },
       {"abZZ", "ab", ""}},
      {"a format change between runs",
       [&] {
         TypeKeys(*edit, "ab");
         edit->FormatRange(0, 1, {clRed, fsBold});
         TypeKeys(*edit, "cd");
       },
       {"ab", "ab", ""}},
  };
  // Each case starts from an empty load, so no step is left over from the last case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit->LoadBytes("");
    c.edits();
    for (const char* text : c.textsAfterEachUndo) {
      ASSERT_TRUE(edit->CanUndo());
      edit->Undo();
      EXPECT_EQ(edit->Text(), text);
    }
    EXPECT_FALSE(edit->CanUndo());
  }
}

// Undo puts the caret back where the undone key or update began, not at the top of the page.
TEST_F(RichEditTest, UndoPutsTheCaretBackWhereTheChangeWasMade) {
  struct Case {
    const char* name;
    std::string_view keys;  // empty: an update inserting a line instead
  } cases[] = {{"letter", "x"}, {"delimiter after a keyword", "mov "}, {"digit", "7"}, {"update", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit->LoadBytes("first line\r\nsecond line\r\nthird line");
    // "first line" and its break take 11 positions, so the caret is at 18, after "second ".
    const int caret = edit->LineIndex(1) + 7;
    edit->SetSelStart(caret);
    if (c.keys.empty()) {
      // The guard holds for the rest of this block, so the insertion and its formatting are one
      // update.
      RichEditUpdateGuard update(*edit);
      edit->SetSelText("nop\r\n");
      edit->FormatRange(caret, caret + 3, {MnemonicColour, fsBold});
    } else {
      TypeKeys(*edit, c.keys);
    }
    // Undo is called once per typed character, and once for the update. Text and caret must be
    // back either way.
    for (size_t undo = 0; undo < std::max<size_t>(1, c.keys.size()); ++undo) edit->Undo();
    EXPECT_EQ(edit->Text(), "first line\nsecond line\nthird line");
    EXPECT_EQ(edit->SelStart(), caret);
  }
}

TEST_F(RichEditTest, WhatAnUpdateChangesIsUndoneInOneStep) {
  edit->LoadBytes("ret");
  edit->SetSelStart(0);
  {
    // The guard spans one insertion and two formattings, and the single Undo below must remove all
    // three.
    RichEditUpdateGuard update(*edit);
    edit->SetSelText("mov eax, ebx\r\n");
    edit->FormatRange(0, 3, {0x000000FF, fsBold});
    edit->FormatRange(4, 7, {0x00004080, fsBold});
  }
  ASSERT_EQ(PaintOf(*edit).substr(0, 7), "MMM.RRR");
  edit->Undo();
  EXPECT_EQ(edit->Text(), "ret");
  EXPECT_EQ(PaintOf(*edit), "...");
  EXPECT_FALSE(edit->CanUndo());
}

// Runs given together end with the formats Qt merges from the same runs one by one, in whatever
// order and overlap.
TEST_F(RichEditTest, RunsFormattedTogetherEndAsQtMergesThemOneByOne) {
  using Run = RichEditText::TFormatRun;
  struct Case {
    const char* name;
    std::vector<Run> runs;
  };
  // Three attribute sets that differ in colour and style, so a run's overlap with another shows in
  // the result.
  const TTextAttributes red{clRed, fsBold}, blue{clBlue, fsItalic}, plain{clBlack, fsNone};
  const Case cases[] = {
      {"in order", {{0, 3, red}, {4, 7, blue}, {9, 12, red}}},
      {"a later run inside an earlier one", {{0, 12, red}, {4, 7, blue}, {5, 6, plain}}},
      {"a later run over the end of an earlier one", {{4, 7, blue}, {2, 5, red}, {6, 10, red}}},
      {"backwards over lines", {{9, 13, blue}, {3, 11, red}, {0, 2, plain}}},
      {"a run giving back the format an earlier run took", {{1, 5, red}, {2, 6, {clGreen, fsBold}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // oneByOne is a second edit with the same text and the same green run at 2..6. Both pages
    // therefore start with a format for the runs to merge over.
    TRichEdit oneByOne(nullptr);
    for (TRichEdit* e : {edit.get(), &oneByOne}) {
      e->LoadBytes("mov eax\r\npush\r\nret");
      e->FormatRange(2, 6, {clGreen, fsBold});
    }
    // All runs are given in one call here, while the reference applies them one at a time.
    edit->FormatRanges(c.runs);
    // Qt's own merge of each run's format, one after the other, as the reference.
    QTextCursor merge(oneByOne.Document());
    // Each run's format is merged onto what is already there, in list order, so later runs win
    // where they overlap.
    for (const Run& run : c.runs) {
      merge.setPosition(run.Start);
      merge.setPosition(run.End, QTextCursor::KeepAnchor);
      merge.mergeCharFormat(FormatOf(run.Attributes));
    }
    QTextCursor formatted(edit->Document()), reference(oneByOne.Document());
    // Positions start at 1 because charFormat reads the character before the cursor.
    for (int i = 1; i <= edit->GetTextLen(); ++i) {
      SCOPED_TRACE(i);
      formatted.setPosition(i);
      reference.setPosition(i);
      EXPECT_EQ(formatted.charFormat(), reference.charFormat());
    }
  }
}

// Lines handed to a walk over the page are the lines' own texts, in the page's encoding.
TEST_F(RichEditTest, WalkedLinesAreTheLinesThemselves) {
  // One page in UTF-8 with an empty line, and one in Windows-1252 with a final break.
  for (const char* bytes : {"mov eax\r\n\r\n  caf\xc3\xa9 ; \xe2\x82\xac\r\nret", "db 'caf\xe9'\r\nnop\r\n"}) {
    SCOPED_TRACE(bytes);
    edit->LoadBytes(bytes);
    int line = 1;
    edit->ForEachLine(1, [&](int start, int length, const AnsiString& text) {
      EXPECT_EQ(start, edit->LineIndex(line));
      EXPECT_EQ(length, edit->LineLength(start));
      EXPECT_EQ(text, edit->GetLineText(line));
      ++line;
    });
    // Ending at LineCount shows every line from 1 to the last was visited once, in order.
    EXPECT_EQ(line, edit->LineCount());
  }
}

// Shift+Return still makes a real line break, saved as CR LF. Insert starts on and each press of
// the Insert key flips it.
TEST_F(RichEditTest, ShiftEnterBreaksTheLineAndInsertTogglesTheMode) {
  edit->LoadBytes("ab");
  edit->SetSelStart(1);
  SendKey(*edit, Qt::Key_Return, "\r", Qt::ShiftModifier);
  EXPECT_EQ(edit->LineCount(), 2);
  EXPECT_EQ(edit->SaveBytes(), "a\r\nb");
  EXPECT_TRUE(edit->InsertMode());
  SendKey(*edit, Qt::Key_Insert);
  EXPECT_FALSE(edit->InsertMode());
  SendKey(*edit, Qt::Key_Insert);
  EXPECT_TRUE(edit->InsertMode());
}

}  // namespace
