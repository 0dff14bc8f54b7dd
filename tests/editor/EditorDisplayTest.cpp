// What a page shows after opening a file and after a line break at the start of a line: the
// caret's line and the formats the pushed-down line keeps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>
#include <fstream>

#include "Unit2.h"
#include "ui/RichEdit.h"
#include "ui/RichEditContent.h"
#include "ui/RichEditWidget.h"
#include "ui/TStatusBar.h"
#include "ui/testing/UiTestDriver.h"

namespace fs = std::filesystem;

namespace {

// The attributes of a line as drawn: those of the line itself (an empty line's look) and of
// each character.
std::vector<TTextAttributes> LineLook(const QTextBlock& block) {
  std::vector<TTextAttributes> look{AttributesOf(block.charFormat())};
  for (auto it = block.begin(); !it.atEnd(); ++it)
    for (int i = 0; i < it.fragment().length(); ++i) look.push_back(AttributesOf(it.fragment().charFormat()));
  return look;
}

class EditorDisplayTest : public ::testing::Test {
protected:
  void SetUp() override {
    UserInput::EnsureApplication();
    folder = fs::temp_directory_path() / ("orrery_display_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    window = new TForm2(nullptr);
    window->AfterConstruction();
    window->Show();
  }
  void TearDown() override {
    delete window;
    fs::remove_all(folder);
  }
  TRichEdit& open(const char* name, const char* bytes) {
    fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    window->OpenEditorFile(path.string());
    QApplication::processEvents();
    return *window->ActiveEditor();
  }
  void press(TRichEdit& edit, int key, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit.Editor(), &event);
    QApplication::processEvents();
  }
  fs::path folder;
  TForm2* window = nullptr;
};

TEST_F(EditorDisplayTest, AnOpenedFileHasTheCaretOnItsFirstLineWhereTheStatusBarSaysItIs) {
  struct Case {
    const char* name;
    const char* bytes;
  } cases[] = {
      {"lines.asm", "; header\r\n    mov eax, 1\r\n    ret\r\n"},
      {"notes.txt", "first\r\nsecond\r\n"},
      {"one.asm", "nop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRichEdit& edit = open(c.name, c.bytes);
    EXPECT_EQ(edit.SelStart(), 0);
    EXPECT_EQ(edit.SelLength(), 0);
    EXPECT_EQ(edit.Editor()->textCursor().blockNumber(), 0);
    EXPECT_EQ(window->StatusBar->Panels()->Items(0)->Text(), "1:1");
  }
  TRichEdit& edit = *window->ActiveEditor();
  edit.SetSelStart(2);
  edit.LoadBytes("reloaded\r\ntext");
  EXPECT_EQ(edit.Editor()->textCursor().position(), 0);
}

TEST_F(EditorDisplayTest, ABreakAtTheStartOfALinePushesTheLineDownAsItWas) {
  // The first line of a source opened coloured is a comment (italic), the second is code.
  TRichEdit& edit = open("pushed.asm", "; top comment\r\n    mov eax, 1\r\n");
  for (int line : {0, 1}) {
    SCOPED_TRACE(line);
    QTextBlock block = edit.Document()->findBlockByNumber(line);
    std::vector<TTextAttributes> before = LineLook(block);
    QString text = block.text();
    edit.SetSelStart(block.position());
    press(edit, Qt::Key_Return, "\r");
    QTextBlock pushed = edit.Document()->findBlockByNumber(line + 1);
    EXPECT_EQ(pushed.text(), text);
    EXPECT_EQ(LineLook(pushed), before);
    EXPECT_EQ(edit.Editor()->textCursor().blockNumber(), line + 1);
    edit.Undo();
  }
}

}  // namespace
