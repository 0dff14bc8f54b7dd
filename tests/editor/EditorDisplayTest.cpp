// What a page shows after opening a file and after a line break at the start of a line: the
// caret's line and the formats the pushed-down line keeps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>

#include "Unit2.h"
#include "ui/RichEdit.h"
#include "ui/RichEditContent.h"
#include "ui/RichEditWidget.h"
#include "AsmKeywords.h"
#include "ui/TStatusBar.h"
#include "ui/testing/UiTestDriver.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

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

// Every character's colour and style, in order (line breaks not counted).
std::vector<TTextAttributes> CharacterLooks(const QTextDocument& document) {
  std::vector<TTextAttributes> looks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      looks.insert(looks.end(), it.fragment().length(), AttributesOf(it.fragment().charFormat()));
  return looks;
}

// Every character's whole format, each line's own format first.
std::vector<QTextCharFormat> CharacterFormats(const QTextDocument& document) {
  std::vector<QTextCharFormat> formats;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    formats.push_back(block.charFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it)
      formats.insert(formats.end(), it.fragment().length(), it.fragment().charFormat());
  }
  return formats;
}

std::vector<QString> CharacterFamilies(const QTextDocument& document, int from) {
  std::vector<QString> families;
  for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      for (int i = 0; i < it.fragment().length(); ++i)
        if (it.fragment().position() + i >= from)
          families.push_back(it.fragment().charFormat().fontFamilies().toStringList().join(','));
  return families;
}

class EditorDisplayTest : public ::testing::Test {
protected:
  void SetUp() override {
    UserInput::EnsureApplication();
    window = new TForm2(nullptr);
    window->AfterConstruction();
    window->Show();
  }
  void TearDown() override { delete window; }
  TRichEdit& open(const char* name, const char* bytes) {
    fs::path path = folder / name;
    WriteBytes(path, bytes);
    window->OpenEditorFile(path.string());
    QApplication::processEvents();
    return *window->ActiveEditor();
  }
  void press(TRichEdit& edit, int key, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit.Editor(), &event);
    QApplication::processEvents();
  }
  TempFolder temp{"display"};
  const fs::path& folder = temp.Path();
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

constexpr const char* kModule = ORRERY_SOURCE_DIR "/tests/editor/fixtures/module_lf.ins";
// Keywords of every list, mixed case, digits, a string, comments after code and alone, a
// label, blank lines; it starts with a word of no format, where the module goes.
constexpr const char* kOpenedPage =
    "start:\r\n    MOV eax, [ebx+4]   ; load\r\n\r\n; alone on its line\r\n    db 'text', 0\r\n"
    "    push Ebp\r\nStillReserved dd 12\r\n.model flat\r\n    cmp ecx, edx;tight\r\n    ret\r\n";

// Inserting into a page opened coloured skips what already carries the colouring's format; the
// page must look as if every format had been applied, as it does on a plain page of the same
// text, and one undo must give the page back as it was.
TEST_F(EditorDisplayTest, InsertingIntoAnOpenedPageLooksAsOnAPlainPageAndUndoesInOneStep) {
  struct Case {
    const char* name;
    int earlierInserts;  // at the top, before the one checked
  } cases[] = {
      {"page as opened", 0},
      {"page already coloured by an insert", 1},
      {"page coloured by two inserts", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto insertAtTop = [&](int times) {
      for (int i = 0; i < times; ++i) {
        window->ActiveEditor()->SetSelStart(0);
        window->InsertFileAtCaret(kModule);
      }
    };
    TRichEdit& plain = open("plain.txt", "");
    plain.LoadBytes(kOpenedPage);
    insertAtTop(c.earlierInserts + 1);
    const AnsiString plainText = plain.Text();
    const std::vector<TTextAttributes> plainLooks = CharacterLooks(*plain.Document());
    plain.SetModified(false);
    window->ClosePage();

    TRichEdit& opened = open("opened.asm", kOpenedPage);
    insertAtTop(c.earlierInserts);
    const AnsiString textBefore = opened.Text();
    const std::vector<QTextCharFormat> formatsBefore = CharacterFormats(*opened.Document());
    const std::vector<QString> familiesBefore = CharacterFamilies(*opened.Document(), 0);
    opened.SetModified(false);
    insertAtTop(1);
    const int moduleLength = opened.GetTextLen() - static_cast<int>(ToQString(textBefore).size());
    ASSERT_EQ(opened.Text(), plainText);
    EXPECT_EQ(CharacterLooks(*opened.Document()), plainLooks);
    // The page's own characters keep their font.
    EXPECT_EQ(CharacterFamilies(*opened.Document(), moduleLength), familiesBefore);
    EXPECT_TRUE(opened.Modified());

    opened.Undo();
    EXPECT_EQ(opened.Text(), textBefore);
    EXPECT_EQ(CharacterFormats(*opened.Document()), formatsBefore);
    EXPECT_TRUE(opened.Modified());
    opened.SetModified(false);
    window->ClosePage();
  }
}

// Colouring a line whose words already have their colours changes nothing to see, yet counts
// as a change of the page, as any format change does.
TEST_F(EditorDisplayTest, RecolouringAColouredLineMarksThePageModified) {
  TRichEdit& edit = open("coloured.asm", "    mov eax, 1 ; one\r\n");
  ColorLine(edit, *window, 0);
  const std::vector<QTextCharFormat> coloured = CharacterFormats(*edit.Document());
  edit.SetModified(false);
  ColorLine(edit, *window, 0);
  EXPECT_EQ(CharacterFormats(*edit.Document()), coloured);
  EXPECT_TRUE(edit.Modified());
}

}  // namespace
