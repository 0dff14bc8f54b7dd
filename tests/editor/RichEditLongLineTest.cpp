// A line far longer than a screen is one line to the user and to every caller of the rich edit,
// however the page keeps it: one row that scrolls sideways, Home and End at its real ends, Up and
// Down by rows, clicks and searches anywhere on it, and its bytes exact when it is saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <iterator>
#include <string>
#include <vector>

#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/RichEditPieces.h"
#include "ui/RichEditSearch.h"
#include "ui/RichEditWidget.h"
#include "ui/testing/UiTestDriver.h"

namespace {

constexpr int kLongLine = 21000;

// Letters and blanks, with a marker word every thousand characters, so any stretch of the line
// can be told from any other.
std::string LongLine(int length) {
  std::string line;
  for (int i = 0; static_cast<int>(line.size()) < length; ++i) {
    line += "w" + std::to_string(i) + " ";
    while (static_cast<int>(line.size()) % 1000 != 0 && static_cast<int>(line.size()) < length) line += 'a' + i % 26;
  }
  line.resize(static_cast<size_t>(length));
  return line;
}

class RichEditLongLineTest : public ::testing::Test {
protected:
  void SetUp() override {
    UserInput::EnsureApplication();
    edit = std::make_unique<TRichEdit>(nullptr);
    edit->SetDefaultFont("Courier New", 10);
    widget().resize(500, 300);
    widget().show();
  }
  RichEditWidget& widget() { return *edit->Editor(); }
  void load(const std::string& bytes) {
    edit->LoadBytes(bytes);
    QApplication::processEvents();
  }
  void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QTest::keyClick(&widget(), static_cast<Qt::Key>(code), modifiers);
    (void)text;
    QApplication::processEvents();
  }
  // Where the caret before a position is drawn, in the viewport.
  QRect caretAt(int position) {
    edit->SetSelStart(position);
    QApplication::processEvents();
    return widget().CaretRect();
  }
  std::unique_ptr<TRichEdit> edit;
};

TEST_F(RichEditLongLineTest, ALongLineIsOneLineToEveryCaller) {
  const std::string line = LongLine(kLongLine);
  const std::string bytes = "first\r\n" + line + "\r\nlast";
  load(bytes);
  EXPECT_EQ(edit->LineCount(), 3);
  EXPECT_EQ(edit->Lines()->Count(), 3);
  EXPECT_EQ(edit->GetTextLen(), 5 + 1 + kLongLine + 1 + 4);
  EXPECT_EQ(edit->LineIndex(1), 6);
  EXPECT_EQ(edit->LineIndex(2), 6 + kLongLine + 1);
  EXPECT_EQ(edit->LineLength(6 + 12345), kLongLine);
  EXPECT_EQ(edit->LineFromChar(6 + kLongLine), 1);
  EXPECT_EQ(edit->LineFromChar(6 + kLongLine + 1), 2);
  EXPECT_EQ(edit->GetLineText(1), line);
  EXPECT_EQ(edit->Lines()->Strings(1), line);
  EXPECT_EQ(edit->Lines()->Strings(2), "last");
  // Ranges across the places a long line is cut at come out whole.
  for (int at : {4090, 8190, 12285, 20475}) {
    SCOPED_TRACE(at);
    EXPECT_EQ(edit->GetTextRange(6 + at, 6 + at + 20), line.substr(static_cast<size_t>(at), 20));
  }
  std::vector<std::string> visited;
  edit->ForEachLine(0, [&](int start, int length, const AnsiString& text) {
    EXPECT_EQ(static_cast<int>(text.size()), length);
    EXPECT_EQ(edit->LineIndex(static_cast<int>(visited.size())), start);
    visited.push_back(text);
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"first", line, "last"}));
  EXPECT_EQ(edit->Text(), "first\n" + line + "\nlast");
  edit->SetSelection(6 + 4000, 6 + 4200);
  EXPECT_EQ(edit->SelText(), line.substr(4000, 200));
  EXPECT_EQ(edit->GetSelStart(), 6 + 4000);
  EXPECT_EQ(edit->GetSelLength(), 200);
  EXPECT_EQ(edit->SaveBytes(), bytes);
}

TEST_F(RichEditLongLineTest, ALongLineIsOneRowThatScrollsSideways) {
  const std::string line = LongLine(kLongLine);
  load("first\r\n" + line + "\r\nlast");
  const QRect start = caretAt(6);
  const QRect afterFirst = caretAt(7);
  const qreal advance = afterFirst.x() - start.x();
  ASSERT_GT(advance, 0);
  // Every character of the line lies on the row of its first, one advance right of the one
  // before, however far along it is.
  for (int at : {4095, 4096, 4097, 12000, kLongLine}) {
    SCOPED_TRACE(at);
    const QRect caret = caretAt(6 + at);
    EXPECT_NEAR(caret.x() + widget().horizontalScrollBar()->value(), start.x() + at * advance, 2.0);
    EXPECT_EQ(caret.y(), start.y());
  }
  // The page is as wide as the line, and the line below is the next row.
  EXPECT_GE(widget().horizontalScrollBar()->maximum() + widget().viewport()->width(), kLongLine * advance);
  widget().horizontalScrollBar()->setValue(0);
  EXPECT_EQ(caretAt(6 + kLongLine + 1).y(), start.y() + start.height());
  // Text typed at the line's start moves every character after it along, however far.
  edit->SetSelStart(6);
  QTest::keyClicks(&widget(), "abc");
  for (int at : {3, 4099, 15000, kLongLine + 3}) {
    SCOPED_TRACE(at);
    widget().horizontalScrollBar()->setValue(0);
    const QRect caret = caretAt(6 + at);
    EXPECT_NEAR(caret.x() + widget().horizontalScrollBar()->value(), start.x() + at * advance, 2.0);
  }
}

// Qt's own caret rectangle (where the caret blinks and an input method puts its window) is where
// the caret is drawn, anywhere on a long line, on the page's last row and on one above another.
TEST_F(RichEditLongLineTest, QtFindsTheCaretAnywhereOnTheRow) {
  const std::string line = LongLine(kLongLine);
  for (const std::string& page : {"first\r\n" + line, "first\r\n" + line + "\r\nlast"}) {
    load(page);
    for (int at : {0, 300, 12000, kLongLine}) {
      SCOPED_TRACE(at);
      const QRect drawn = caretAt(6 + at);
      EXPECT_EQ(widget().cursorRect().topLeft(), drawn.topLeft());
      EXPECT_EQ(widget().inputMethodQuery(Qt::ImCursorRectangle).toRect().topLeft(), drawn.topLeft());
    }
  }
}

TEST_F(RichEditLongLineTest, KeysMoveOverTheWholeLine) {
  const std::string line = LongLine(kLongLine);
  load("first\r\n" + line + "\r\nlast");
  edit->SetSelStart(2);
  key(Qt::Key_Down);
  EXPECT_EQ(edit->GetSelStart(), 6 + 2);
  key(Qt::Key_End);
  EXPECT_EQ(edit->GetSelStart(), 6 + kLongLine);
  key(Qt::Key_Down);
  EXPECT_EQ(edit->GetSelStart(), 6 + kLongLine + 1 + 4) << "Down from the far end lands at the end of the last line";
  key(Qt::Key_Up);
  EXPECT_EQ(edit->LineFromChar(edit->GetSelStart()), 1);
  key(Qt::Key_Home);
  EXPECT_EQ(edit->GetSelStart(), 6);
  key(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(edit->GetSelLength(), kLongLine);
  // Right and Left step over the place a piece ends one character at a time.
  edit->SetSelStart(6 + 4094);
  for (int i = 1; i <= 4; ++i) {
    key(Qt::Key_Right);
    EXPECT_EQ(edit->GetSelStart(), 6 + 4094 + i);
  }
  for (int i = 3; i >= 0; --i) {
    key(Qt::Key_Left);
    EXPECT_EQ(edit->GetSelStart(), 6 + 4094 + i);
  }
  // The edit after Down and End lands at the end of the line, where the user meant it.
  edit->SetSelStart(0);
  key(Qt::Key_Down);
  key(Qt::Key_End);
  QTest::keyClicks(&widget(), " ,99");
  EXPECT_EQ(edit->GetLineText(1), line + " ,99");
  EXPECT_EQ(edit->GetLineText(2), "last");
}

TEST_F(RichEditLongLineTest, DeletingAtThePlaceAPieceEndsDeletesACharacter) {
  const std::string line = LongLine(kLongLine);
  load(line);
  std::string expected = line;
  for (int at : {4096, 8192}) {
    SCOPED_TRACE(at);
    edit->SetSelStart(at);
    key(Qt::Key_Backspace);
    expected.erase(static_cast<size_t>(at - 1), 1);
    EXPECT_EQ(edit->Text(), expected);
    key(Qt::Key_Delete);
    expected.erase(static_cast<size_t>(at - 1), 1);
    EXPECT_EQ(edit->Text(), expected);
  }
  // A selection over pieces goes whole, and undo brings it back as one line.
  edit->SetSelection(3000, 9000);
  key(Qt::Key_Delete);
  EXPECT_EQ(edit->Text(), expected.substr(0, 3000) + expected.substr(9000));
  edit->Undo();
  EXPECT_EQ(edit->Text(), expected);
  EXPECT_EQ(edit->LineCount(), 1);
}

// Words, punctuation and blanks of several lengths, so the places pieces end fall inside words,
// inside runs of punctuation and inside blanks.
std::string MixedLine(int length) {
  static const char* const kParts[] = {"alpha", ", ", "be.ta", "  ", "(gamma)", " ", "d", "--", "epsilon_zeta", "\t"};
  std::string line;
  for (int i = 0; static_cast<int>(line.size()) < length; ++i) line += kParts[i % std::size(kParts)];
  line.resize(static_cast<size_t>(length));
  return line;
}

// The places where the page keeps the line's pieces apart, and the characters around them.
std::vector<int> AroundCuts() {
  std::vector<int> places;
  for (int cut : {1024, 4096, 8192})
    for (int at = cut - 14; at <= cut + 14; ++at) places.push_back(at);
  return places;
}

// Ctrl+Left and Ctrl+Right and a double-click find the words of a long line as Qt finds them on a
// line it holds whole: the places pieces end are no stops.
TEST_F(RichEditLongLineTest, WordsAreFoundAcrossThePlacesPiecesEnd) {
  const std::string line = MixedLine(kLongLine);
  load(line);
  QTextDocument whole;
  whole.setPlainText(QString::fromStdString(line));
  auto qtMove = [&](int from, QTextCursor::MoveOperation move) {
    QTextCursor cursor(&whole);
    cursor.setPosition(from);
    cursor.movePosition(move);
    return cursor.position();
  };
  for (int at : AroundCuts()) {
    SCOPED_TRACE(at);
    edit->SetSelStart(at);
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(edit->GetSelStart(), qtMove(at, QTextCursor::NextWord)) << "Ctrl+Right";
    edit->SetSelStart(at);
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(edit->GetSelStart(), qtMove(at, QTextCursor::PreviousWord)) << "Ctrl+Left";
    const QRect caret = caretAt(at);
    QTest::mouseDClick(widget().viewport(), Qt::LeftButton, Qt::NoModifier, caret.center() + QPoint(1, 0));
    QTextCursor word(&whole);
    word.setPosition(at);
    word.select(QTextCursor::WordUnderCursor);
    EXPECT_EQ(edit->GetSelStart(), word.selectionStart()) << "double-click";
    EXPECT_EQ(edit->GetSelLength(), word.selectionEnd() - word.selectionStart()) << "double-click";
  }
}

// Text dragged onto the row of a long line lands where it is dropped, the line stays one line,
// and one undo takes the drop back.
TEST_F(RichEditLongLineTest, TextDroppedOntoTheRowLandsWhereItIsDropped) {
  std::string line = LongLine(kLongLine);
  load("first\r\n" + line + "\r\nlast");
  const int at = 4100;
  const QRect caret = caretAt(6 + at);
  QMimeData text;
  text.setText("DROPPED");
  // The drag comes in first: Qt hands a drop to the widget that took the drag in.
  const QPointF point(caret.center() + QPoint(1, 0));
  QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget().viewport(), &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(point, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget().viewport(), &drop);
  EXPECT_EQ(edit->GetLineText(1).find("DROPPED"), static_cast<size_t>(at));
  line.insert(static_cast<size_t>(at), "DROPPED");
  EXPECT_EQ(edit->GetLineText(1), line);
  EXPECT_EQ(edit->LineCount(), 3);
  edit->Undo();
  EXPECT_EQ(edit->GetLineText(1), LongLine(kLongLine));
}

TEST_F(RichEditLongLineTest, AClickFindsItsPlaceAnywhereOnTheRow) {
  const std::string line = LongLine(kLongLine);
  load("first\r\n" + line + "\r\nlast");
  for (int at : {10, 4100, 15003}) {
    SCOPED_TRACE(at);
    const QRect caret = caretAt(6 + at);
    // The caret goes elsewhere on the part of the row in view; the click brings it back.
    edit->SetSelStart(6 + at - 3);
    QApplication::processEvents();
    ASSERT_EQ(widget().CaretRect().y(), caret.y());
    QTest::mouseClick(widget().viewport(), Qt::LeftButton, Qt::NoModifier, caret.center() + QPoint(1, 0));
    EXPECT_EQ(edit->GetSelStart(), 6 + at);
  }
}

TEST_F(RichEditLongLineTest, SearchFindsAndReplacesAcrossThePlacesPiecesEnd) {
  std::string line = LongLine(kLongLine);
  line.replace(4093, 6, "needle");
  line.replace(12285, 6, "needle");
  load(line);
  edit->SetSelStart(0);
  const TSearchRequest request{.Text = "needle", .Down = true, .MatchCase = true, .WholeWord = false};
  ASSERT_TRUE(FindNextMatch(*edit, request));
  EXPECT_EQ(edit->GetSelStart(), 4093);
  ASSERT_TRUE(FindNextMatch(*edit, request));
  EXPECT_EQ(edit->GetSelStart(), 12285);
  EXPECT_FALSE(FindNextMatch(*edit, request));
  TSearchRequest up = request;
  up.Down = false;
  ASSERT_TRUE(FindNextMatch(*edit, up));
  EXPECT_EQ(edit->GetSelStart(), 4093);
  EXPECT_EQ(ReplaceAllMatches(*edit, request, "pin"), 2);
  std::string replaced = line;
  replaced.replace(12285, 6, "pin");
  replaced.replace(4093, 6, "pin");
  EXPECT_EQ(edit->Text(), replaced);
  edit->Undo();
  EXPECT_EQ(edit->Text(), line);
  // A Replace All that makes a line long puts it in pieces like typing does, in the same step.
  std::string shortLine;
  while (shortLine.size() < 8000) shortLine += "ab x ";
  load(shortLine);
  ASSERT_FALSE(widget().Pieces().Any());
  TSearchRequest letter = request;
  letter.Text = "x";
  EXPECT_EQ(ReplaceAllMatches(*edit, letter, "longer"), 1600);
  std::string longer = shortLine;
  for (size_t at = longer.find('x'); at != std::string::npos; at = longer.find('x', at + 6))
    longer.replace(at, 1, "longer");
  EXPECT_EQ(edit->Text(), longer);
  EXPECT_TRUE(widget().Pieces().Any());
  EXPECT_EQ(edit->LineCount(), 1);
  edit->Undo();
  EXPECT_EQ(edit->Text(), shortLine);
}

// The bytes of a long line come back exact across the places it is cut: characters of several
// bytes in UTF-8, a character of four bytes (two UTF-16 places) right where a cut would fall, and
// Windows-1252 text.
TEST_F(RichEditLongLineTest, ALongLineIsSavedByteForByte) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string utf8, cp1252, astral;
  while (utf8.size() < 30000) utf8 += "caf\xc3\xa9 \xe2\x82\xac 12 ";
  while (cp1252.size() < 30000) cp1252 += "caf\xe9 \x80 na\xefve ";
  astral = std::string(4095, 'x') + "\xf0\x9f\x98\x80" + std::string(9000, 'y');
  const Case cases[] = {
      {"UTF-8", utf8 + "\r\nnext\r\n"},
      {"Windows-1252", cp1252 + "\nnext\n"},
      {"a character of four bytes at a cut", astral + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.bytes);
    EXPECT_EQ(edit->SaveBytes(), c.bytes);
    EXPECT_TRUE(edit->BytesKeepText());
    // Saved as RTF, the line is one paragraph with every character, and reads back the same.
    TRichEdit reread(nullptr);
    reread.LoadRtf(edit->SaveRtf());
    EXPECT_EQ(reread.LineCount(), edit->LineCount());
    EXPECT_EQ(reread.LineString(0), edit->LineString(0));
    EXPECT_EQ(reread.GetTextLen(), edit->GetTextLen());
  }
}

// Inside the step of a key, what a key-press handler and an edit handler ask of a long line is
// where the key left it, the places its pieces end included: a semicolon put in by the
// key-press handler, then a letter typed, each just before a piece ends.
TEST_F(RichEditLongLineTest, HandlersOfAKeySeeTheLineAsTheKeyLeftIt) {
  std::string line = LongLine(kLongLine);
  load("first\r\n" + line + "\r\nlast");
  struct Seen {
    AnsiString around;
    int lineLength = 0;
    int lineOfNext = 0;
  };
  auto look = [&](int position) {
    return Seen{edit->GetTextRange(position - 4, position + 4), edit->LineLength(position),
                edit->LineFromChar(edit->LineIndex(1) + edit->LineLength(edit->LineIndex(1)) + 1)};
  };
  Seen afterKeyPress, afterEdit;
  edit->OnKeyPress = [&](TObject*, char& key) {
    if (key != ';') return;
    edit->SetSelText(";");
    afterKeyPress = look(edit->GetSelStart());
    key = 0;
  };
  edit->OnEdited = [&](TObject*, const TTextEdit& edited) { afterEdit = look(edited.Ranges.front().End); };
  const int at = 6 + 1022;
  edit->SetSelStart(at);
  QTest::keyClick(&widget(), ';');
  line.insert(1022, ";");
  EXPECT_EQ(afterKeyPress.around, line.substr(1022 + 1 - 4, 8));
  EXPECT_EQ(afterKeyPress.lineLength, kLongLine + 1);
  EXPECT_EQ(afterKeyPress.lineOfNext, 2);
  QTest::keyClick(&widget(), 'q');
  line.insert(1023, "q");
  EXPECT_EQ(afterEdit.around, line.substr(1024 - 4, 8));
  EXPECT_EQ(afterEdit.lineLength, kLongLine + 2);
  EXPECT_EQ(afterEdit.lineOfNext, 2);
  EXPECT_EQ(edit->GetLineText(1), line);
}

// A search for a character on a long line, kept between the keys typed there, finds what the
// text holds after every kind of edit before, inside and after what it looked at.
TEST_F(RichEditLongLineTest, ACharacterIsFoundWhereverEditsPutIt) {
  load("first\r\n" + LongLine(kLongLine) + "\r\nlast");
  struct Case {
    const char* name;
    int line;  // of the edit
    int at;    // from the start of that line
    int removed;
    const char* inserted;
  };
  const int end = kLongLine;
  // clang-format off
  const Case cases[] = {
      {"nothing changed yet", 1, 0, 0, ""},
      {"typed at the end of the line", 1, end, 0, "x"},
      {"a semicolon typed far into it", 1, 15000, 0, ";"},
      {"typed before the semicolon", 1, 100, 0, "yy"},
      {"typed after it", 1, 16000, 0, "z"},
      {"the semicolon taken away", 1, 15002, 1, ""},
      {"a semicolon typed at the end", 1, end + 3, 0, ";"},
      {"a line put in above", 0, 2, 0, "a;\nb"},
      {"the line's start taken away", 2, 0, 50, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int lineStart = edit->LineIndex(c.line);
    edit->SetSelection(lineStart + c.at, lineStart + c.at + c.removed);
    edit->SetSelText(c.inserted);
    const std::string text = edit->Text();
    // Asked as typing asks: from the start of the long line, up to places along it.
    const int from = edit->LineIndex(1);
    for (int to : {from + 10, from + 15001, from + 20000, edit->GetTextLen()}) {
      const size_t found = text.find(';', static_cast<size_t>(from));
      const int expected = found != std::string::npos && static_cast<int>(found) < to ? static_cast<int>(found) : -1;
      EXPECT_EQ(edit->FindCharacter(';', from, to), expected) << "up to " << to - from;
    }
  }
}

}  // namespace
