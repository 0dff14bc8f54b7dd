// The rich edit's line layout: a line changed in place is laid out as Qt lays it out, and the
// page's width (the horizontal scroll range) follows its widest line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>
#include <functional>

#include "ui/RichEdit.h"
#include "ui/RichEditWidget.h"
#include "ui/testing/UiTestDriver.h"

namespace {

struct LineMetrics {
  int lines;
  qreal width, naturalWidth, height, y;
  friend bool operator==(const LineMetrics&, const LineMetrics&) = default;
};

std::ostream& operator<<(std::ostream& out, const LineMetrics& m) {
  return out << m.lines << " lines, width " << m.width << ", natural " << m.naturalWidth << ", height " << m.height
             << ", y " << m.y;
}

LineMetrics MetricsOf(const QPlainTextEdit& edit, int blockNumber) {
  QTextBlock block = edit.document()->findBlockByNumber(blockNumber);
  QTextLayout* layout = block.layout();
  QTextLine line = layout->lineAt(0);
  return {layout->lineCount(), line.width(), line.naturalTextWidth(), line.height(), line.y()};
}

void SendKey(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

class RichEditLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    UserInput::EnsureApplication();
    edit = std::make_unique<TRichEdit>(nullptr);
    edit->SetDefaultFont("Courier New", 10);
    edit->Editor()->resize(400, 300);
    edit->Editor()->show();
  }
  RichEditWidget& widget() { return *edit->Editor(); }
  int scrollRange() { return widget().horizontalScrollBar()->maximum(); }
  void wait(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents();
  }
  std::unique_ptr<TRichEdit> edit;
};

TEST_F(RichEditLayoutTest, ALineChangedInPlaceIsLaidOutAsQtLaysItOut) {
  // Qt's own layout of the same text, as a reference.
  QPlainTextEdit reference;
  reference.setLineWrapMode(QPlainTextEdit::NoWrap);
  reference.setFont(widget().font());
  reference.document()->setDefaultFont(edit->Document()->defaultFont());
  reference.document()->setDocumentMargin(edit->Document()->documentMargin());
  reference.resize(widget().size());
  reference.show();
  edit->LoadBytes("first line\r\n    mov eax, 1\r\nlast");
  settle();
  edit->SetSelStart(edit->LineIndex(1) + 4);
  for (QChar c : QString("push ebp ; grows")) SendKey(&widget(), 0, QString(c));
  edit->FormatRange(edit->LineIndex(1), edit->LineIndex(1) + 8, {clRed, fsBold});
  SendKey(&widget(), Qt::Key_Backspace, "\b");
  settle();
  reference.document()->setPlainText(edit->Document()->toPlainText());
  QTextCursor bold(reference.document());
  bold.setPosition(edit->LineIndex(1));
  bold.setPosition(edit->LineIndex(1) + 8, QTextCursor::KeepAnchor);
  QTextCharFormat format;
  format.setFontWeight(QFont::Bold);
  bold.mergeCharFormat(format);
  settle();
  for (int line = 0; line < 3; ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(MetricsOf(widget(), line), MetricsOf(reference, line));
  }
}

TEST_F(RichEditLayoutTest, TheScrollRangeFollowsTheWidestLine) {
  edit->LoadBytes("short\r\nshort too");
  settle();
  EXPECT_EQ(scrollRange(), 0);
  edit->SetSelStart(5);
  for (int i = 0; i < 150; ++i) SendKey(&widget(), 0, "x");
  settle();
  int wide = scrollRange();
  EXPECT_GT(wide, 500);
  for (int i = 0; i < 60; ++i) SendKey(&widget(), Qt::Key_Backspace, "\b");
  // Once typing pauses the range is the one Qt gives the same text.
  wait(600);
  QPlainTextEdit reference;
  reference.setLineWrapMode(QPlainTextEdit::NoWrap);
  reference.setFont(widget().font());
  reference.document()->setDefaultFont(edit->Document()->defaultFont());
  reference.resize(widget().size());
  reference.setHorizontalScrollBarPolicy(widget().horizontalScrollBarPolicy());
  reference.setVerticalScrollBarPolicy(widget().verticalScrollBarPolicy());
  reference.document()->setDocumentMargin(edit->Document()->documentMargin());
  reference.show();
  reference.setPlainText(edit->Document()->toPlainText());
  settle();
  EXPECT_LT(scrollRange(), wide - 300);
  EXPECT_EQ(scrollRange(), reference.horizontalScrollBar()->maximum());
  // A new text brings its own width.
  for (int i = 0; i < 150; ++i) SendKey(&widget(), 0, "y");
  settle();
  ASSERT_GT(scrollRange(), wide);
  edit->LoadBytes("short\r\nshort too");
  settle();
  EXPECT_EQ(scrollRange(), 0);
}

// Characters advance by whole pixels, as in the rich edit control: six 10-point Courier
// characters are 720 twips, so a tab after them reaches the second stop, not a pixel on.
TEST_F(RichEditLayoutTest, ATabAfterTextEndingOnAStopTakesAWholeStop) {
  const qreal stop = widget().logicalDpiX() / 2.0;
  const qreal em = widget().font().pointSizeF() * widget().logicalDpiY() / 72.0;
  const qreal advance = QFontMetricsF(widget().font()).horizontalAdvance('a');
  if (std::abs(advance / em - 0.6) > 0.02 || std::abs(em * 0.6 * 6 - stop) > 1)
    GTEST_SKIP() << "the page's font here is no Courier-like font of 0.6 em at 96 dpi: " << advance << " of " << em;
  for (const char* prefix : {"abcdef", "123456"}) {
    SCOPED_TRACE(prefix);
    edit->LoadBytes(std::string(prefix) + "\tX");
    settle();
    QTextLine line = edit->Document()->firstBlock().layout()->lineAt(0);
    EXPECT_NEAR(line.cursorToX(7) - line.cursorToX(0), 2 * stop, 0.5);
  }
}

// A line of millions of characters is drawn as legibly as a short one, on one row: each
// character lies right of the one before it, as far as its own width takes it, even where the
// row is wider than Qt's text positions reach (some millions of pixels), and the page is as wide
// as the row. The row is the page's last or has rows after it.
TEST_F(RichEditLayoutTest, AVeryLongLineStaysLegible) {
  std::string text;
  while (text.size() < 5'000'000) text += "abcdefghij ";
  const qreal advance = QFontMetricsF(widget().font()).horizontalAdvance('a');
  auto caretAt = [&](int position) {
    edit->SetSelStart(position);
    settle();
    return widget().CaretRect().translated(widget().horizontalScrollBar()->value(), 0);
  };
  for (const std::string& after : {std::string(), std::string("\r\nshort")}) {
    SCOPED_TRACE(after.empty() ? "the last row" : "a row with one after it");
    edit->LoadBytes(text + after);
    settle();
    const QRect first = caretAt(0);
    for (int at : {1, 2'500'000, 4'999'999}) {
      SCOPED_TRACE(at);
      const QRect caret = caretAt(at);
      EXPECT_EQ(caret.y(), first.y());
      EXPECT_NEAR(caret.x() - first.x(), at * advance, 2.0);
      EXPECT_NEAR(caretAt(at + 1).x() - caret.x(), advance, 1.0);
    }
    EXPECT_GE(scrollRange() + widget().viewport()->width(), 5'000'000 * advance);
  }
}

// A tab reaches the next stop after the text before it, even when that text ends on a stop, and
// the stops lie every 720 twips (half an inch) on a page however it was loaded.
TEST_F(RichEditLayoutTest, ATabAlwaysAdvancesToTheNextStopEveryHalfInch) {
  const qreal stop = widget().logicalDpiX() / 2.0;
  struct Load {
    const char* name;
    std::function<void(const std::string&)> load;
  } loads[] = {
      {"plain bytes", [&](const std::string& text) { edit->LoadBytes(text); }},
      {"RTF",
       [&](const std::string& text) {
         std::string rtf = "{\\rtf1\\ansi\\deftab720 ";
         for (char c : text) rtf += c == '\t' ? std::string("\\tab ") : std::string(1, c);
         edit->LoadRtf(rtf + "}");
       }},
      {"typed",
       [&](const std::string& text) {
         edit->LoadBytes("");
         for (char c : text) SendKey(&widget(), c == '\t' ? Qt::Key_Tab : 0, QString(QChar(c)));
       }},
  };
  for (const Load& l : loads) {
    SCOPED_TRACE(l.name);
    // Digits end anywhere between stops; a tab ends exactly on one.
    std::vector<std::string> prefixes = {"\t", "1\t", "123456789\t", "\t\t"};
    for (int digits = 0; digits <= 16; ++digits)
      prefixes.push_back(std::string("12345678901234567890").substr(0, digits));
    for (const std::string& prefix : prefixes) {
      SCOPED_TRACE(prefix);
      l.load(prefix + "\tX");
      settle();
      QTextBlock block = edit->Document()->firstBlock();
      ASSERT_EQ(block.text().toStdString(), prefix + "\tX");
      QTextLine line = block.layout()->lineAt(0);
      const int tab = static_cast<int>(prefix.size());
      const qreal start = line.cursorToX(0);
      const qreal textEnd = line.cursorToX(tab) - start;
      const qreal xAt = line.cursorToX(tab + 1) - start;
      EXPECT_NEAR(xAt, (std::floor(textEnd / stop + 1e-6) + 1) * stop, 0.5) << "text ends at " << textEnd;
    }
  }
}

}  // namespace
