// The editor window: pages and untitled names, opening by extension, byte-exact saves, the save
// prompts, the commands without a page, the status bar and the main window's editing items,
// inserting module files and drops from module lists, the splitter, placement, printing, search
// and the window's keys and popup.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "EditorPaint.h"
#include "Unit1.h"
#include "Unit2.h"
#include "rtl/Exception.h"
#include "rtl/FileFaults.h"
#include "ui/RichEdit.h"
#include "ui/RichEditLines.h"
#include "ui/RichEditWidget.h"
#include "rtf/RtfReader.h"
#include "ui/DialogHooks.h"
#include "ui/TFindDialog.h"
#include "ui/TMenuItem.h"
#include "ui/TPrintDialog.h"
#include "ui/TReplaceDialog.h"
#include "ui/testing/UiTestDriver.h"
#include "ui/TPageControl.h"
#include "ui/TPanel.h"
#include "ui/TClipboard.h"
#include "ui/TFileListBox.h"
#include "ui/TForm.h"
#include "ui/TScreen.h"
#include "ui/TStatusBar.h"
#include "ui/TTabSheet.h"
#include "ui/ToolbarButton.h"
#include "ui/ToolbarEditor.h"
#include "ui/ToolbarItem.h"
#include "ui/testing/ScreenMetricsOverride.h"
#include "support/FileBytes.h"
#include "support/ScopedCurrentFolder.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Each test builds the main form and the editor window afresh through the globals Form1 and Form2.
// TearDown deletes them in the reverse order and nulls both globals, so nothing after a test can
// reach a freed window through them.
class EditorWindowTest : public ::testing::Test {
protected:
  // The application object is made once for the whole suite, before SetUp builds any window.
  static void SetUpTestSuite() { UserInput::EnsureApplication(); }

  void SetUp() override {
    Form1 = new TForm1(nullptr);
    Form2 = new TForm2(nullptr);
    // AfterConstruction runs before Show. Showing is what gives the window its first untitled
    // page: the first test expects exactly one page, captioned Unit1.
    Form2->AfterConstruction();
    Form2->Show();
  }

  void TearDown() override {
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
  }

  // editor() dereferences ActiveEditor without a check, so it may be called only while a page is
  // open.
  TForm2& window() { return *Form2; }
  TRichEdit& editor() { return *Form2->ActiveEditor(); }
  int pages() { return Form2->EditorPageControl->PageCount(); }
  AnsiString caption(int i) { return Form2->EditorPageControl->Pages(i)->Caption(); }
  // Panel 0 is line:column, panel 1 the Modified text and panel 2 the typing mode, as the panel
  // tests read them.
  AnsiString panel(int i) { return Form2->StatusBar->Panels()->Items(i)->Text(); }
  // Writes the bytes to a file of that name in the test's own folder and returns its path, so
  // every case opens a file it made itself.
  fs::path file(const char* name, std::string_view bytes) {
    fs::path path = folder / name;
    WriteBytes(path, bytes);
    return path;
  }
  // Keys go through the input driver into the active page's widget, so they take the user's path,
  // typing colours included.
  void type(std::string_view text) { UserInput::TypeText(editor().Editor(), AnsiString(text)); }

  // The folder is named after the running test, so each test's files land in a folder of their
  // own.
  TempFolder filesFolder{std::string("editor_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
  const fs::path& folder = filesFolder.Path();
  // Not the folder of the files: a save that wrongly goes to the current folder lands here.
  TempFolder currentFolder{"editor_current"};
  // The current folder is switched for the whole test. It is switched back when the fixture is
  // destroyed, after every test step has run.
  ScopedCurrentFolder inCurrentFolder{currentFolder.Path()};
  // boxes records every message box and hands out queued answers in the order given. dialogs
  // records each file dialog request and answers it from the queued Choose and Cancel calls, also
  // in order.
  MessageBoxRecorder boxes;
  FileDialogAnswers dialogs;
};

// Untitled names take the lowest free number. With Unit1 to Unit3 open and Unit2 closed, the next
// new page is Unit2 again, at the end of the tabs, and its hint is the same name.
TEST_F(EditorWindowTest, ShowingMakesAPageAndNewPagesTakeTheFirstFreeUntitledName) {
  ASSERT_EQ(pages(), 1);
  EXPECT_EQ(caption(0), "Unit1");
  window().NewPage();
  window().NewPage();
  EXPECT_EQ(caption(2), "Unit3");
  window().EditorPageControl->SetActivePageIndex(1);
  window().ClosePage();
  window().NewPage();
  EXPECT_EQ(caption(2), "Unit2");
  EXPECT_EQ(editor().Hint(), "Unit2");
  // A file named like an untitled page takes its name away too.
  window().CloseAllPages();
  // With every page closed, a file literally named Unit1 holds that name, so the next new page
  // becomes Unit2.
  window().OpenEditorFile(file("Unit1", "x").string());
  window().NewPage();
  EXPECT_EQ(caption(1), "Unit2");
  // Closing a middle page makes the last one active; showing the window again adds a page.
  for (int i = 0; i < 3; ++i) window().NewPage();
  window().EditorPageControl->SetActivePageIndex(2);
  window().ClosePage();
  EXPECT_EQ(window().EditorPageControl->ActivePageIndex(), pages() - 1);
  // Hiding and showing the window again adds one page, the same step that gave it its first page.
  int shown = pages();
  window().Hide();
  window().Show();
  EXPECT_EQ(pages(), shown + 1);
}

// Each case pairs a file name with whether any character opens bold. Names ending .asm in either
// case, .pas, .c and .rtf open formatted; .inc, .txt and a name without an extension open as plain
// text.
TEST_F(EditorWindowTest, OpenColoursSourcesAndLoadsEverythingElseAsItIs) {
  // clang-format off
  struct Case {
    const char* name;
    std::string bytes;
    bool formatted;
  } cases[] = {
      {"prog.asm", "mov eax, 1 ; one\r\n", true},
      {"PROG.ASM", "mov eax, 1\r\n", true},
      {"unit.pas", "begin end.\r\n", true},
      {"x.c", "int main() { return 0; }\n", true},
      {"defs.inc", "mov eax, 1\r\n", false},
      {"notes.txt", "mov eax, 1\r\n", false},
      {"noext", "mov eax, 1\r\n", false},
      {"doc.rtf", "{\\rtf1\\ansi {\\b bold} plain\\par}", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path path = file(c.name, c.bytes);
    window().OpenEditorFile(path.string());
    EXPECT_EQ(editor().Hint(), path.string());
    EXPECT_EQ(window().EditorPageControl->ActivePage()->Caption(), c.name);
    EXPECT_FALSE(editor().Modified());
    bool anyBold = false;
    // Any bold character marks a formatted opening, so every plain case must have none.
    for (int i = 0; i < editor().GetTextLen(); ++i) anyBold |= (editor().AttributesAt(i).Style & fsBold) != 0;
    EXPECT_EQ(anyBold, c.formatted);
  }
  int before = pages();
  // A missing file opened by name adds no page and shows no message box.
  window().OpenEditorFile((folder / "missing.asm").string());
  EXPECT_EQ(pages(), before);
  EXPECT_EQ(boxes.Count(), 0);
  // A cancelled Open dialog is still asked exactly once, with the title Open File, and adds no
  // page.
  dialogs.Cancel();
  window().OpenCommand();
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].Title, "Open File");
  EXPECT_EQ(pages(), before);
}

// Each file is opened and saved unchanged, and its bytes must come back exactly. The cases cover
// lone LF, CRLF, Windows-1252 bytes, bytes that encoding leaves unassigned, and mixed line ends.
TEST_F(EditorWindowTest, SavesGiveTheBytesBackAndRtfOnlyForRtfNames) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"lf.asm", "start:\n\tmov eax, 1 ; caf\xc3\xa9\n\tret"},
      {"crlf.asm", "mov eax, 1\r\nret\r\n"},
      {"cp1252.inc", "db 'caf\xe9', 0\r\n\x80\r"},
      {"unassigned.asm", "db '\x81\x8d\x8f\x90\x9d', '\x80\xe9' ; \x9d\r\nret\r\n"},
      {"mostly-lf.txt", "a\nb\r\nc\n"},
      {"mixed.txt", "a\r\nb\nc\rd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path path = file(c.name, c.bytes);
    window().OpenEditorFile(path.string());
    window().SaveCommand();
    EXPECT_EQ(ReadBytes(path), c.bytes);
  }
  // After the loop the active page is mixed.txt. Save As to an upper-case .RTF name writes RTF and
  // renames the page, and reopening it shows each of the file's line ends as one LF.
  fs::path asRtf = folder / "copy.RTF";
  dialogs.Choose(asRtf.string());
  window().SaveAsCommand();
  EXPECT_TRUE(ReadBytes(asRtf).starts_with("{\\rtf"));
  EXPECT_EQ(editor().Hint(), asRtf.string());
  window().OpenEditorFile(asRtf.string());
  EXPECT_EQ(editor().Text(), "a\nb\nc\nd");
}

TEST_F(EditorWindowTest, AnRtfPageKeepsCharactersWindows1252Lacks) {
  fs::path path = file("doc.rtf", "{\\rtf1\\ansi caf\\'e9\\par}");
  window().OpenEditorFile(path.string());
  editor().SetSelStart(0);
  type("\xe2\x86\x92 \xe2\x9c\x93 \xf0\x9f\x98\x80 \xe6\x97\xa5\xe6\x9c\xac ");
  boxes.Clear();
  window().SaveCommand();
  EXPECT_EQ(boxes.Count(), 0);
  const std::string saved = ReadBytes(path);
  EXPECT_NE(saved.find("\\u8594? \\u10003? \\u-10179?\\u-8704? \\u26085?\\u26412? caf\\'e9"), std::string::npos)
      << saved;
  window().ClosePage();
  window().OpenEditorFile(path.string());
  // The \par at the end of the file reads back as a final line break.
  EXPECT_EQ(editor().Text(), "\xe2\x86\x92 \xe2\x9c\x93 \xf0\x9f\x98\x80 \xe6\x97\xa5\xe6\x9c\xac caf\xc3\xa9\n");
}

// Backslashes and an upper-case name give a path spelled the Windows way. The page keeps that
// spelling as its hint and caption, yet the save must reach prog.asm without a dialog, and the
// folder must still hold exactly one file.
TEST_F(EditorWindowTest, ASystemStylePathOpensAndSavesTheFileItNames) {
  fs::path path = file("prog.asm", "nop\r\n");
  std::string systemPath = (folder / "PROG.ASM").string();
  std::replace(systemPath.begin(), systemPath.end(), '/', '\\');
  window().OpenEditorFile(systemPath);
  ASSERT_EQ(editor().Hint(), systemPath);
  EXPECT_EQ(window().EditorPageControl->ActivePage()->Caption(), "PROG.ASM");
  editor().SetSelStart(0);
  type("cli\r");
  window().SaveCommand();
  EXPECT_TRUE(dialogs.Requests().empty());
  // The typed break is written as CRLF, the line ends the file was read with.
  EXPECT_EQ(ReadBytes(path), "cli\r\nnop\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// The digit 1 is coloured once the semicolon is typed after it. The semicolon itself stays plain,
// and the x after it takes the comment colour.
TEST_F(EditorWindowTest, TypedKeysAreColouredInThePage) {
  type("mov eax, 1");
  UserInput::TypeText(editor().Editor(), ";x");
  EXPECT_EQ(editor().Text(), "mov eax, 1;x");
  EXPECT_EQ(PaintOf(editor()), "mmm.rrr..n.c");
}

// A key as the window system sends it, with the character it types.
void PressTyping(TRichEdit& edit, int key, const QString& text) {
  // A release follows each press, both sent straight to the page's widget and each carrying the
  // typed character.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(edit.Editor(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(edit.Editor(), &release);
}

// The look of every character of a page, in order.
std::vector<TTextAttributes> LooksOf(const TRichEdit& edit) {
  // Attributes are read per character index from 0 to GetTextLen, so two such vectors compare
  // position by position.
  std::vector<TTextAttributes> looks;
  for (int i = 0; i < edit.GetTextLen(); ++i) looks.push_back(edit.AttributesAt(i));
  return looks;
}

// An RTF page with bold, italic and coloured runs: every character has a look of its own.
const char* const kFormattedRtf =
    "{\\rtf1\\ansi{\\colortbl;\\red0\\green128\\blue0;}Plain start {\\b Bold words} and {\\i italic text} "
    "end\\par {\\cf1 a green line: mov eax, 1}\\par {\\b\\i mov} eax, ebx\\par}";
// A source that opens with bold keywords and an italic comment, the colouring of opened sources.
const char* const kOpenedSource = "    mov eax, 1 ; note: push ebp\r\n    ret\r\n";

// An edit changes the look of the characters it puts in and of what the typing colours
// colour, nothing else: every other character keeps the look it had from the page's file or
// from the colouring of an opened source. What is put in takes the look of the text before it
// or of the text it replaces, as in any editor, and the colourings typing it afresh gives.
TEST_F(EditorWindowTest, AnEditKeepsTheLookOfEveryCharacterItDidNotPutIn) {
  // from..to is the range the edit took from the old looks, and putIn is the paint of what it
  // added there. Both ranges are cut out before the old and new looks are compared.
  struct Case {
    const char* name;
    const char* file;
    const char* bytes;
    int selStart, selEnd;  // the selection the edit is made on
    std::function<void()> edit;
    int from, to;       // the characters of the page it takes away or replaces
    const char* putIn;  // the paint of the characters it puts in their place
  };
  // clang-format off
  const Case cases[] = {
      {"a character typed at the end of a formatted line", "doc.rtf", kFormattedRtf, 42, 42,
       [&] { type("!"); }, 42, 42, "."},
      {"a character typed into a coloured line", "doc.rtf", kFormattedRtf, 46, 46, [&] { type("x"); }, 46, 46, nullptr},
      {"a character typed inside a bold word", "doc.rtf", kFormattedRtf, 15, 15, [&] { type("Q"); }, 15, 15, "B"},
      {"Backspace inside a bold keyword of the file", "doc.rtf", kFormattedRtf, 70, 70,
       [&] { PressTyping(editor(), Qt::Key_Backspace, "\b"); }, 69, 70, ""},
      {"a letter typed at the end of a source line", "prog.asm", kOpenedSource, 31, 31, [&] { type("x"); }, 31, 31, "I"},
      {"a letter typed into a bold keyword of the source", "prog.asm", kOpenedSource, 6, 6, [&] { type("x"); }, 6, 6,
       "B"},
      {"Backspace inside a bold keyword of the source", "prog.asm", kOpenedSource, 6, 6,
       [&] { PressTyping(editor(), Qt::Key_Backspace, "\b"); }, 5, 6, ""},
      {"a comment's semicolon taken by Delete", "prog.asm", kOpenedSource, 15, 15,
       [&] { PressTyping(editor(), Qt::Key_Delete, "\x7f"); }, 15, 16, ""},
      {"a comment's semicolon taken by Edit > Delete", "prog.asm", kOpenedSource, 15, 16,
       [&] { window().DeleteCommand(); }, 15, 16, ""},
      {"code pasted over a comment", "prog.asm", kOpenedSource, 15, 31, [&] {
         TClipboard().SetAsText("pop ecx");
         window().PasteCommand();
       }, 15, 31, "mmmIrrr"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window().OpenEditorFile(file(c.file, c.bytes).string());
    std::vector<TTextAttributes> expected = LooksOf(editor());
    editor().SetSelection(c.selStart, c.selEnd);
    c.edit();
    // The count of characters put in follows from the lengths: the new length, less the old, plus
    // what was taken away. Pasting over 15..31 takes 16 characters and shortens the page by 9, so
    // putIn is -9 + 16 = 7, the length of pop ecx.
    const int putIn = editor().GetTextLen() - static_cast<int>(expected.size()) + (c.to - c.from);
    ASSERT_GE(putIn, 0);
    expected.erase(expected.begin() + c.from, expected.begin() + c.to);
    std::vector<TTextAttributes> looks = LooksOf(editor());
    const std::string putInPaint = PaintOf(editor()).substr(static_cast<size_t>(c.from), static_cast<size_t>(putIn));
    // A null putIn leaves the new characters' look unchecked, as for the x typed into the coloured
    // line. Only the characters the edit left alone are compared then.
    if (c.putIn) {
      EXPECT_EQ(putInPaint, c.putIn);
    }
    // The new characters are cut from the same start as the removed ones. What remains is only
    // characters the edit did not put in, and their looks must match those from before the edit.
    looks.erase(looks.begin() + c.from, looks.begin() + c.from + putIn);
    EXPECT_EQ(looks, expected);
    // The page is marked unmodified so that closing it raises no save prompt before the next case.
    editor().SetModified(false);
    window().ClosePage();
  }
}

// What typing gave an RTF page, and what the page had from its file, is what its file gets
// and what the page shows when it is opened again.
TEST_F(EditorWindowTest, AnRtfPageSavedAfterTypingOpensAgainAsItLooked) {
  // Offset 42 is the end of the RTF's first line, so the typed words land after its end.
  fs::path path = file("doc.rtf", kFormattedRtf);
  window().OpenEditorFile(path.string());
  editor().SetSelStart(42);
  type(" mov eax, 1;done");
  const AnsiString text = editor().Text();
  const std::string paint = PaintOf(editor());
  // The expected first line is 12 plain characters, the file's own 10 bold and 11 italic with 5
  // plain between, then " end". The typed blank colours end as a directive, and the typed " mov
  // eax, 1;done" is coloured as typing colours it.
  const std::string typedLine = std::string(12, '.') + std::string(10, 'B') + std::string(5, '.') +
                                std::string(11, 'I') + ".ddd" + ".mmm.rrr..n.cccc";
  ASSERT_EQ(paint.substr(0, typedLine.size()), typedLine);
  window().SaveCommand();
  window().ClosePage();
  window().OpenEditorFile(path.string());
  EXPECT_EQ(editor().Text(), text);
  // Opened again, every look is the page's own.
  std::string own = paint;
  for (char& letter : own)
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  EXPECT_EQ(PaintOf(editor()), own);
}

// Replace and Replace All colour what they put in as typing it afresh colours it (a register
// before a delimiter brown, one before a sign not), leave every other character as it looked,
// and one Undo takes back a Replace All with its colours.
TEST_F(EditorWindowTest, AReplaceColoursWhatItPutInAndNothingElse) {
  // One case makes a single Replace on the esi selected at 4..7; the other runs Replace All from
  // the top.
  struct Case {
    const char* name;
    bool all;
    int selStart, selEnd;  // the match a Replace replaces
    const char* paint;
  };
  // mov bold and eax italic of the file's own.
  const char* const page = "{\\rtf1\\ansi {\\b mov} esi, {\\i eax}\\par push esi\\par add esi, [esi+4]\\par}";
  // In the Replace All paint, the EDI after push and the first EDI after add are coloured, one
  // before a line break and one before a comma. The EDI before + stays plain, and add and push
  // keep the plain look the RTF gave them.
  const Case cases[] = {
      {"Replace", false, 4, 7, "BBB.rrr..III_........_................_"},
      {"Replace All", true, 0, 0, "BBB.rrr..III_.....rrr_....rrr........._"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window().OpenEditorFile(file("replaced.rtf", page).string());
    const AnsiString openedText = editor().Text();
    const std::vector<TTextAttributes> opened = LooksOf(editor());
    editor().SetSelection(c.selStart, c.selEnd);
    window().ReplaceCommand();
    window().ReplaceDlg->SetFindText("esi");
    window().ReplaceDlg->SetReplaceText("EDI");
    // An OK answer is queued before the click, for a message box the replace may show.
    boxes.Answer(IDOK);
    UserInput::ClickButton(c.all ? window().ReplaceDlg->ReplaceAllButton() : window().ReplaceDlg->ReplaceButton());
    ASSERT_NE(editor().Text(), openedText) << "nothing replaced";
    EXPECT_EQ(MaskedPaint(PaintOf(editor()), c.paint), c.paint);
    // Only Replace All is undone. One Undo must restore the text and every look, and leave nothing
    // more to undo on the just-opened page.
    if (c.all) {
      editor().Undo();
      EXPECT_EQ(editor().Text(), openedText);
      EXPECT_EQ(LooksOf(editor()), opened);
      EXPECT_FALSE(editor().CanUndo());
    }
    editor().SetModified(false);
    window().ClosePage();
  }
}

// A NUL byte is a character like any other: keywords after it, in code, in a comment and in a
// string, are bold when the source opens, across the reader's chunks too, and a page saved as
// RTF keeps it and the looks after it.
TEST_F(EditorWindowTest, AnOpenedSourceIsColouredOnAfterANulByte) {
  using namespace std::string_literals;
  // The source holds a NUL in code, in a comment and in a string. Each NUL is one character in the
  // page, so page offsets still line up with the text.
  std::string source = "mov\0al, 1 ; a\0comment\r\ndb \"x\0y\", 0\r\nret\r\n"s;
  // The reader takes the file in chunks of 64 KiB: two NULs where the first chunk ends.
  constexpr size_t kChunk = 64 * 1024;
  while (source.size() + 9 <= kChunk - 3) source += "    nop\r\n";
  // Blanks pad the text to 3 bytes short of 64 KiB and the CRLF brings it to one short. The first
  // NUL is then the chunk's last byte and the second the next chunk's first.
  source += std::string(kChunk - 3 - source.size(), ' ') + "\r\n" + "\0\0\r\npush eax\r\n"s;
  fs::path path = file("nul.asm", source);
  window().OpenEditorFile(path.string());
  const AnsiString text = editor().Text();
  // Each CRLF becomes one line break in the page, so the page is shorter than the file by its
  // count of CR bytes, with every NUL kept.
  ASSERT_EQ(text.size(), source.size() - static_cast<size_t>(std::count(source.begin(), source.end(), '\r')));
  const std::string paint = PaintOf(editor());
  EXPECT_EQ(paint.substr(0, 3), "BBB");
  // Offset 10 is the semicolon. The 11 characters from it to the line end, NUL included, are the
  // italic of an opened comment.
  EXPECT_EQ(paint.substr(10, 11), "IIIIIIIIIII") << "the comment goes on after its NUL";
  EXPECT_EQ(paint.substr(text.find("ret\n"), 3), "BBB") << "after a string holding a NUL";
  EXPECT_EQ(paint.substr(text.rfind("push"), 4), "BBBB") << "after NULs where the reader's chunk ends";
  // Saved as RTF and reopened, the text and paint must match exactly, including the NULs and the
  // looks after them.
  fs::path asRtf = folder / "nul.rtf";
  dialogs.Choose(asRtf.string());
  window().SaveAsCommand();
  window().ClosePage();
  window().OpenEditorFile(asRtf.string());
  EXPECT_EQ(editor().Text(), text);
  EXPECT_EQ(PaintOf(editor()), paint);
}

// Each case queues the prompt's answer and the file dialog's answer. Yes with a chosen file saves
// and closes; Yes with a cancelled dialog keeps the page; No closes without writing; Cancel keeps
// the page.
TEST_F(EditorWindowTest, SavePromptAnswers) {
  struct Case {
    const char* name;
    int answer;
    bool dialogChoosesFile;
    bool pageClosed;
    bool fileWritten;
  } cases[] = {
      {"yes saves", IDYES, true, true, true},
      {"yes then the dialog cancelled keeps the page", IDYES, false, false, false},
      {"no discards", IDNO, false, true, false},
      {"cancel keeps the page", IDCANCEL, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window().NewPage();
    type("nop");
    AnsiString untitled = editor().Hint();
    int before = pages();
    fs::path target = folder / (std::string(c.name) + ".asm");
    boxes.Answer(c.answer);
    if (c.dialogChoosesFile) {
      dialogs.Choose(target.string());
    } else {
      dialogs.Cancel();
    }
    // Keeping the page can end ClosePage with EAbort, as the long-path case below expects
    // outright. Here it is caught so the checks after it still run.
    try {
      window().ClosePage();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(boxes.Last().Text, "Save changes to " + untitled + " ?");
    EXPECT_EQ(boxes.Last().Caption, "Confirmation");
    EXPECT_EQ(MessageBoxRecorder::Buttons(boxes.Last()), MB_YESNOCANCEL);
    EXPECT_EQ(pages(), c.pageClosed ? before - 1 : before);
    EXPECT_EQ(fs::exists(target), c.fileWritten);
    // A page left open is marked unmodified so it raises no prompt of its own later.
    if (!c.pageClosed) editor().SetModified(false);
  }
  // A long path is named in full.
  fs::path deep = folder / std::string(120, 'd') / std::string(120, 'e') / std::string(120, 'f');
  // Three folder names of 120 characters each give a path of well over 360 characters. The prompt
  // must name that path whole.
  fs::create_directories(deep);
  fs::path longName = deep / "long.asm";
  WriteBytes(longName, "nop");
  window().OpenEditorFile(longName.string());
  type("x");
  boxes.Answer(IDCANCEL);
  EXPECT_THROW(window().ClosePage(), EAbort);
  EXPECT_EQ(boxes.Last().Text, "Save changes to " + longName.string() + " ?");
}

// Three pages get typing. The close query's first prompt is answered No and its second Cancel, so
// closing stops at the Cancel with one page gone, and the window refuses to close.
TEST_F(EditorWindowTest, CloseAllStopsAtACancelAndTheWindowRefusesToClose) {
  window().NewPage();
  window().NewPage();
  for (int i = 0; i < 3; ++i) {
    window().EditorPageControl->SetActivePageIndex(i);
    type("x");
  }
  boxes.Answer(IDNO);
  boxes.Answer(IDCANCEL);
  bool canClose = true;
  window().FormCloseQuery(&window(), canClose);
  EXPECT_FALSE(canClose);
  EXPECT_EQ(pages(), 2);
}

// Save As to a path inside a missing folder throws. The file's bytes, the page's name and its
// Modified flag must all stay as they were.
TEST_F(EditorWindowTest, AFailedSaveKeepsThePageItsNameAndRefusesTheClose) {
  fs::path path = file("keep.asm", "nop\r\n");
  window().OpenEditorFile(path.string());
  type("x");
  fs::path unwritable = folder / "no" / "such.asm";
  dialogs.Choose(unwritable.string());
  EXPECT_THROW(window().SaveAsCommand(), Exception);
  EXPECT_EQ(ReadBytes(path), "nop\r\n");
  EXPECT_EQ(editor().Hint(), path.string());
  EXPECT_TRUE(editor().Modified());
  // The same failure inside the close query is shown and the window stays open.
  window().NewPage();
  type("y");
  boxes.Answer(IDYES);
  dialogs.Choose(unwritable.string());
  // In the close query the same failure is shown as an error box naming the file instead of
  // escaping, and canClose turns false. All three pages stay: the opened file, the first untitled
  // page and the new one.
  bool canClose = true;
  window().FormCloseQuery(&window(), canClose);
  EXPECT_FALSE(canClose);
  ASSERT_GE(boxes.Count(), 2);
  EXPECT_EQ(MessageBoxRecorder::Icon(boxes.Last()), MB_ICONERROR);
  EXPECT_NE(boxes.Last().Text.find("such.asm"), std::string::npos);
  EXPECT_EQ(pages(), 3);
}

// One Undo takes back the typing since the last step ended, never what was typed before a save:
// the page replaced whole, a program typed line by line and saved, a line more and saved again,
// then a few words.
TEST_F(EditorWindowTest, OneUndoNeverTakesBackWhatWasSaved) {
  // Ctrl+A and Delete empty the page. Seventeen commented lines are then typed, each ending in a
  // typed return.
  fs::path path = file("steps.asm", "old text\r\n");
  window().OpenEditorFile(path.string());
  UserInput::PressKey(editor().Editor(), Qt::Key_A, Qt::ControlModifier);
  UserInput::PressKey(editor().Editor(), Qt::Key_Delete);
  std::string program;
  for (int line = 1; line <= 17; ++line) program += "nop ; line " + std::to_string(line) + "\r";
  type(program);
  window().SaveCommand();
  const AnsiString firstSave = editor().Text();
  type("ret\r");
  window().SaveCommand();
  const AnsiString secondSave = editor().Text();
  const std::string written = ReadBytes(path);
  type("abc def ghi");
  // One Undo takes back only the words typed after the second save, giving the text as saved.
  // Saving again must write exactly the same bytes.
  window().UndoCommand();
  EXPECT_EQ(editor().Text(), secondSave);
  window().SaveCommand();
  EXPECT_EQ(ReadBytes(path), written);
  // The next Undo reaches back only as far as the first save, taking the ret line but not the
  // program typed before it.
  window().UndoCommand();
  EXPECT_EQ(editor().Text(), firstSave);
}

// A save that fails says which file and, on a line of its own, why; the file keeps its bytes.
TEST_F(EditorWindowTest, AFailedSaveSaysWhy) {
  // Each case fails one file step with an errno. The box must read the path, then a line with that
  // error's text, while the file keeps its bytes and the page stays Modified.
  struct Case {
    const char* name;
    FileStep step;
    int error;
    const char* reason;
  } cases[] = {
      {"a folder and file without rights", FileStep::Open, EACCES, "Permission denied"},
      {"a full disk", FileStep::Write, ENOSPC, "No space left on device"},
  };
  fs::path path = file("readonly.asm", "nop\r\n");
  window().OpenEditorFile(path.string());
  type("x");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a temporary file beside it the file is written in place, where both steps fail.
    ScopedFileFault noTemporary(FileStep::MakeTemporary, path.string(), EACCES);
    // Both faults live only inside the loop body, so each case starts without the previous case's
    // fault.
    ScopedFileFault fault(c.step, path.string(), c.error);
    boxes.Clear();
    // The save is started from the popup's Save item, the way a user would pick it.
    UserInput::ChooseMenuItem(window().PopupMenu_Save);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, "Unable to write to " + path.string() + ".\n" + c.reason + ".");
    EXPECT_EQ(ReadBytes(path), "nop\r\n");
    EXPECT_TRUE(editor().Modified());
  }
}

// The file is rewritten behind the page's back, so its disk copy differs from what was opened. A
// save must ask before overwriting it.
TEST_F(EditorWindowTest, SaveAsksBeforeOverwritingAFileChangedOnDisk) {
  fs::path path = file("shared.asm", "nop\r\n");
  window().OpenEditorFile(path.string());
  editor().SetSelStart(0);
  type("x");
  WriteBytes(path, "changed elsewhere\r\n");  // another program saves the file meanwhile
  const std::string question = path.string() + " changed on disk since it was opened; overwrite?";

  // No to the overwrite question leaves the other program's bytes in place and keeps the page
  // Modified.
  boxes.Answer(IDNO);
  window().SaveCommand();
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().Text, question);
  EXPECT_EQ(boxes.Last().Caption, "Confirmation");
  EXPECT_EQ(MessageBoxRecorder::Buttons(boxes.Last()), MB_YESNO);
  EXPECT_EQ(ReadBytes(path), "changed elsewhere\r\n");
  EXPECT_TRUE(editor().Modified());

  // Yes in the close prompt meets the same question; No there keeps the page and the window.
  boxes.Answer(IDYES);
  boxes.Answer(IDNO);
  bool canClose = true;
  window().FormCloseQuery(&window(), canClose);
  EXPECT_FALSE(canClose);
  EXPECT_EQ(boxes.Last().Text, question);
  EXPECT_EQ(ReadBytes(path), "changed elsewhere\r\n");
  EXPECT_TRUE(editor().Modified());

  // Yes writes the page's text, the typed x before nop, with the file's CRLF line end, and clears
  // Modified.
  boxes.Answer(IDYES);
  window().SaveCommand();
  EXPECT_EQ(ReadBytes(path), "xnop\r\n");
  EXPECT_FALSE(editor().Modified());
  // Its own save is no outside change: the next save asks nothing.
  type("y");
  // The box count is taken before the save; an unchanged count afterwards shows no question was
  // asked.
  const int asked = boxes.Count();
  window().SaveCommand();
  EXPECT_EQ(boxes.Count(), asked);
  EXPECT_EQ(ReadBytes(path), "xynop\r\n");
}

// A symlink gives the page's own file a second name. Save As to that name must notice the outside
// change as Save does, and ask using the name chosen in the dialog.
TEST_F(EditorWindowTest, SaveAsToThePagesOwnFileUnderAnotherSpellingAsksAsSaveDoes) {
  fs::path path = file("shared.asm", "nop\r\n");
  window().OpenEditorFile(path.string());
  editor().SetSelStart(0);
  type("x");
  WriteBytes(path, "changed elsewhere\r\n");
  const std::string otherSpelling = (path.parent_path() / "link.asm").string();
  fs::create_symlink(path.filename(), otherSpelling);
  dialogs.Choose(otherSpelling);
  boxes.Answer(IDNO);
  window().SaveAsCommand();
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().Text, otherSpelling + " changed on disk since it was opened; overwrite?");
  EXPECT_EQ(ReadBytes(path), "changed elsewhere\r\n");
  EXPECT_TRUE(editor().Modified());
}

// Save As onto another existing file asks Yes/No. No leaves the file and Yes overwrites it; once
// it is the page's own file, a further Save As to it asks nothing.
TEST_F(EditorWindowTest, SaveAsAsksBeforeReplacingAnotherFile) {
  fs::path other = file("other.asm", "keep");
  type("new");
  dialogs.Choose(other.string());
  boxes.Answer(IDNO);
  window().SaveAsCommand();
  EXPECT_EQ(ReadBytes(other), "keep");
  EXPECT_EQ(boxes.Last().Caption, "Confirmation");
  EXPECT_EQ(MessageBoxRecorder::Buttons(boxes.Last()), MB_YESNO);
  dialogs.Choose(other.string());
  boxes.Answer(IDYES);
  window().SaveAsCommand();
  EXPECT_EQ(ReadBytes(other), "new");
  int asked = boxes.Count();
  dialogs.Choose(other.string());
  window().SaveAsCommand();  // its own file: no question
  EXPECT_EQ(boxes.Count(), asked);
  // An untitled page owns no file, not even one in the current folder that bears its name.
  window().NewPage();
  type("new");
  // The file is made in the test folder under the untitled page's name, and that folder is made
  // current only around the Save As.
  fs::path sameName = file(editor().Hint().c_str(), "keep");
  {
    // The current folder is switched only inside this block and returns to the fixture's folder
    // after it.
    ScopedCurrentFolder inFolder(folder);
    dialogs.Choose(sameName.string());
    boxes.Answer(IDNO);
    window().SaveAsCommand();
  }
  // Exactly one more box is shown: the replace question, answered No, so the file keeps its bytes.
  EXPECT_EQ(boxes.Count(), asked + 1);
  EXPECT_EQ(ReadBytes(sameName), "keep");
}

// Pages 0 and 2 are modified. Save All asks for a file for each, starting from the last page, so
// the first dialog proposes Unit3 and the second Unit1; both dialogs are cancelled.
TEST_F(EditorWindowTest, SaveAllVisitsModifiedPagesFromTheLast) {
  window().NewPage();
  window().NewPage();
  window().EditorPageControl->SetActivePageIndex(0);
  type("a");
  window().EditorPageControl->SetActivePageIndex(2);
  type("c");
  dialogs.Cancel();
  dialogs.Cancel();
  window().SaveAllPages();
  ASSERT_EQ(dialogs.Requests().size(), 2u);
  EXPECT_EQ(dialogs.Requests()[0].FileName, "Unit3");
  EXPECT_EQ(dialogs.Requests()[1].FileName, "Unit1");
}

// The file is read as Windows-1252, and typed characters it cannot store bring a Yes/No/Cancel
// question. Yes writes the whole page as UTF-8, rewriting the line read from the file too, as the
// expected bytes show. No and Cancel leave the file as it was.
TEST_F(EditorWindowTest, ASaveAsksBeforeItWouldLoseCharactersToTheFilesEncoding) {
  struct Case {
    const char* name;
    int answer;
    std::string written;  // empty: the file stays as it was
  } cases[] = {
      {"yes saves as UTF-8", IDYES, "; arrow \xe2\x86\x92 check \xe2\x9c\x93\r\n; caf\xc3\xa9 cr\xc3\xa8me\r\n"},
      {"no keeps the file", IDNO, ""},
      {"cancel keeps the file", IDCANCEL, ""},
  };
  const std::string original = "; caf\xe9 cr\xe8me\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path path = file("cp1252.asm", original);
    window().OpenEditorFile(path.string());
    editor().SetSelStart(0);
    type("; arrow \xe2\x86\x92 check \xe2\x9c\x93\r");
    boxes.Clear();
    boxes.Answer(c.answer);
    window().SaveCommand();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, path.string() + " holds characters that Windows-1252 cannot store. Save it as UTF-8?");
    EXPECT_EQ(MessageBoxRecorder::Buttons(boxes.Last()), MB_YESNOCANCEL);
    EXPECT_EQ(ReadBytes(path), c.written.empty() ? original : c.written);
    // Modified stays set exactly when nothing was written.
    EXPECT_EQ(editor().Modified(), c.written.empty());
    editor().SetModified(false);
    window().ClosePage();
  }
  // Saved as UTF-8 once, the page goes on saving so without asking; a page whose characters
  // all fit is saved as it was read, without a question.
  fs::path path = file("fits.asm", original);
  // fits.asm is read as Windows-1252 and only an x is typed, so the save asks nothing and keeps
  // the file's encoding, with the x before the original bytes.
  window().OpenEditorFile(path.string());
  type("x");
  boxes.Clear();
  window().SaveCommand();
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(ReadBytes(path), "x" + original);
}

// The question covers every line, the last one too: a one-line file without a final break.
TEST_F(EditorWindowTest, TheEncodingQuestionCoversThePagesLastLine) {
  // The file has no line break at all, so the typed character sits on its last and only line. The
  // question must still come, and No must leave the file unchanged.
  const std::string original = "; caf\xe9";
  fs::path path = file("oneline.asm", original);
  window().OpenEditorFile(path.string());
  editor().SetSelStart(editor().GetTextLen());
  type(" \xe2\x86\x92");
  boxes.Answer(IDNO);
  window().SaveCommand();
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().Text, path.string() + " holds characters that Windows-1252 cannot store. Save it as UTF-8?");
  EXPECT_EQ(ReadBytes(path), original);
}

// main.asm is saved as main.rtf, gone.asm is opened and then deleted, and a new untitled page gets
// typing. The pages are then Unit1, main.rtf, gone.asm and Unit2, at indexes 0 to 3.
TEST_F(EditorWindowTest, TheSaveDialogStartsAtThePagesOwnFile) {
  fs::path main = file("main.asm", "nop\r\n");
  fs::path gone = file("gone.asm", "nop\r\n");
  window().OpenEditorFile(main.string());
  type("x");
  dialogs.Choose((folder / "main.rtf").string());
  window().SaveAsCommand();
  window().OpenEditorFile(gone.string());
  fs::remove(gone);
  type("y");
  window().NewPage();
  type("z");
  ScopedCurrentFolder inFolder(folder);
  struct Step {
    const char* name;
    int page;
    // command points at a TForm2 member function, so one loop can run Save and Save As alike.
    void (TForm2::*command)();
    std::string proposed;
  } steps[] = {
      {"Save As on another page", 2, &TForm2::SaveAsCommand, gone.string()},
      {"Save of a page whose file was deleted", 2, &TForm2::SaveCommand, gone.string()},
      {"Save As on the page saved as RTF", 1, &TForm2::SaveAsCommand, (folder / "main.rtf").string()},
      {"an untitled page in the current folder", 3, &TForm2::SaveAsCommand, "Unit2"},
  };
  // Each step cancels the dialog and checks the file name it proposed. It is the page's own path,
  // even when that file was deleted, and the bare untitled name for a new page.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    window().EditorPageControl->SetActivePageIndex(step.page);
    dialogs.Cancel();
    (window().*step.command)();
    ASSERT_FALSE(dialogs.Requests().empty());
    EXPECT_EQ(dialogs.Requests().back().FileName, step.proposed);
  }
  // No step wrote anything to main.asm, since the earlier Save As wrote main.rtf instead.
  EXPECT_EQ(ReadBytes(main), "nop\r\n");
}

// The dialog is answered twice: first with the existing other.asm, whose replace question gets No,
// then with chosen.asm. The second dialog must propose the refused name, and the page takes the
// chosen one.
TEST_F(EditorWindowTest, NoToReplacingAFileGoesBackToTheSaveDialog) {
  fs::path other = file("other.asm", "keep");
  type("new");
  fs::path chosen = folder / "chosen.asm";
  dialogs.Choose(other.string());
  boxes.Answer(IDNO);
  dialogs.Choose(chosen.string());
  window().SaveAsCommand();
  ASSERT_EQ(dialogs.Requests().size(), 2u);
  EXPECT_EQ(dialogs.Requests()[1].FileName, other.string());
  EXPECT_EQ(ReadBytes(other), "keep");
  EXPECT_EQ(ReadBytes(chosen), "new");
  EXPECT_EQ(editor().Hint(), chosen.string());
}

// With notes.asm on disk, Notes.asm chosen in the dialog is written as a separate file. The page
// keeps that letter case for later saves too.
TEST_F(EditorWindowTest, ANameFromTheSaveDialogIsUsedInItsOwnLetterCase) {
  fs::path lower = file("notes.asm", "keep");
  type("new");
  fs::path typed = folder / "Notes.asm";
  dialogs.Choose(typed.string());
  window().SaveAsCommand();
  EXPECT_EQ(boxes.Count(), 0);  // no "already exists": Notes.asm is another file
  EXPECT_EQ(ReadBytes(lower), "keep");
  ASSERT_TRUE(fs::exists(typed));
  EXPECT_EQ(ReadBytes(typed), "new");
  EXPECT_EQ(editor().Hint(), typed.string());
  type("er");
  window().SaveCommand();
  EXPECT_EQ(ReadBytes(lower), "keep");
  EXPECT_EQ(ReadBytes(typed), "newer");
}

// The RTF holds an info group, a picture and a table. Opening it warns once, in a box naming the
// file and all three.
TEST_F(EditorWindowTest, AnRtfFileWithContentThePageCannotHoldIsNamedAndAskedAbout) {
  const std::string rtf = "{\\rtf1\\ansi{\\info{\\title t}}a{\\pict\\pngblip 89504e47}\\trowd b\\cell\\row}";
  fs::path path = file("doc.rtf", rtf);
  window().OpenEditorFile(path.string());
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(MessageBoxRecorder::Icon(boxes.Last()), MB_ICONWARNING);
  EXPECT_NE(boxes.Last().Text.find(path.string() + " holds document information, pictures and tables"),
            std::string::npos);
  type("x");
  // No to "Save it anyway?" leaves the file as it was read and keeps the page Modified.
  boxes.Answer(IDNO);
  window().SaveCommand();
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(MessageBoxRecorder::Buttons(boxes.Last()), MB_YESNO);
  EXPECT_NE(boxes.Last().Text.find("Save it anyway?"), std::string::npos);
  EXPECT_EQ(ReadBytes(path), rtf);
  EXPECT_TRUE(editor().Modified());
  // A copy under another name leaves the file as it is: nothing to ask.
  fs::path copy = folder / "copy.rtf";
  dialogs.Choose(copy.string());
  window().SaveAsCommand();
  EXPECT_EQ(boxes.Count(), 2);
  EXPECT_TRUE(fs::exists(copy));
  EXPECT_EQ(ReadBytes(path), rtf);
  // Yes writes the file without them; it then holds only what the page shows.
  window().OpenEditorFile(path.string());
  type("y");
  boxes.Answer(IDYES);
  window().SaveCommand();
  // Reopening warns again, the third box, and the save asks, the fourth. After Yes the file no
  // longer holds what the page dropped, so the next save asks nothing and the count stays at four.
  EXPECT_EQ(boxes.Count(), 4);
  EXPECT_NE(ReadBytes(path), rtf);
  EXPECT_FALSE(editor().Modified());
  type("z");
  window().SaveCommand();
  EXPECT_EQ(boxes.Count(), 4);
}

// Each case must throw an Exception whose message holds its text, and must add no page. The cases
// are an RTF with more nested groups than RtfReader::kMaxDepth, a FIFO, a device, and a file
// deleted between the dialog and the open.
TEST_F(EditorWindowTest, AFailedOpenAddsNoPageAndSaysWhy) {
  fs::path deep = file("deep.rtf", "{\\rtf1" + std::string(RtfReader::kMaxDepth + 1, '{') + "x");
  fs::path fifo = folder / "pipe.asm";
  // The FIFO must be made, or its case would check nothing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::function<void()> open;
    std::string says;
  } cases[] = {
      {"an RTF file nested too deeply", [&] { window().OpenEditorFile(deep.string()); }, "nests its groups too deeply"},
      {"a FIFO", [&] { window().OpenEditorFile(fifo.string()); }, "Cannot open file " + fifo.string()},
      {"a device", [&] { window().OpenEditorFile("/dev/null"); }, "Cannot open file /dev/null"},
      {"a file gone after the dialog",
       [&] {
         dialogs.Choose((folder / "gone.asm").string());
         window().OpenCommand();
       },
       "Cannot open file " + (folder / "gone.asm").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int before = pages();
    try {
      c.open();
      // Reaching this line means the open returned normally, which fails the case.
      ADD_FAILURE() << "the open raised nothing";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message.find(c.says), std::string::npos) << e.Message;
    }
    EXPECT_EQ(pages(), before);
  }
}

// A file larger than a page can hold safely (here a sparse file of 2 GiB, which is more than the
// positions of a page count, whatever the machine) is refused before a byte of it is read, in
// words that name it and its size, and the other pages keep their unsaved text.
TEST_F(EditorWindowTest, AFileTooLargeForAPageIsRefusedBeforeItIsRead) {
  // The active page holds unsaved typing that both refused opens must leave in place and active.
  type("unsaved work");
  TRichEdit* kept = &editor();
  // 2 << 30 is 2147483648 bytes, the size the message must print as 2.0 GB.
  constexpr off_t kSize = off_t{2} << 30;
  for (const char* name : {"dump.bin", "huge.asm"}) {
    SCOPED_TRACE(name);
    const fs::path huge = folder / name;
    WriteBytes(huge, "");
    // truncate extends the empty file to 2 GiB without writing data, so the file is sparse.
    ASSERT_EQ(::truncate(huge.c_str(), kSize), 0);
    // A read of the file would fail loudly instead of taking minutes and gigabytes.
    ScopedFileFault noRead(FileStep::Read, huge.string(), EIO, ScopedFileFault::kEveryTime);
    const int before = pages();
    // OpenEditorFile and InsertFileAtCaret must both refuse with a message that begins the same
    // way.
    for (const std::function<void()>& open : std::initializer_list<std::function<void()>>{
             [&] { window().OpenEditorFile(huge.string()); }, [&] { window().InsertFileAtCaret(huge.string()); }}) {
      try {
        open();
        ADD_FAILURE() << "the open raised nothing";
      } catch (const Exception& e) {
        // rfind from position 0 returns 0 only when the message starts with the expected words.
        EXPECT_EQ(e.Message.rfind("Cannot open file " + huge.string() +
                                      ": it holds 2.0 GB (2147483648 bytes), more "
                                      "than the ",
                                  0),
                  0u)
            << e.Message;
      }
    }
    // No read was tried at all, so the refusal came from the file's size alone.
    EXPECT_EQ(noRead.Hits(), 0);
    EXPECT_EQ(pages(), before);
    EXPECT_EQ(&editor(), kept);
    EXPECT_EQ(editor().Text(), "unsaved work");
    EXPECT_TRUE(editor().Modified());
  }
}

// With every page closed, ActiveEditor is null. Each command, module insert included, must return
// quietly, the page file name must be empty, and no file dialog may open.
TEST_F(EditorWindowTest, CommandsDoNothingWithoutAPage) {
  window().CloseAllPages();
  ASSERT_EQ(window().ActiveEditor(), nullptr);
  EXPECT_NO_THROW({
    window().SaveCommand();
    window().SaveAsCommand();
    window().SaveAllPages();
    window().ClosePage();
    window().PrintCommand();
    window().UndoCommand();
    window().CutCommand();
    window().CopyCommand();
    window().PasteCommand();
    window().DeleteCommand();
    window().SelectAllCommand();
    window().FindCommand();
    window().ReplaceCommand();
    window().InsertFileAtCaret(ORRERY_SOURCE_DIR "/tests/editor/fixtures/module_lf.ins");
  });
  EXPECT_EQ(window().PageFileName(), "");
  EXPECT_TRUE(dialogs.Requests().empty());
}

// The twelve main-window items are listed in the same order as the menu state tests list them.
TEST_F(EditorWindowTest, PanelsAndTheTwelveItemsFollowThePage) {
  std::vector<TMenuItem*> items = {Form1->Edit_Undo,    Form1->Edit_Cut,       Form1->Edit_Copy,     Form1->Edit_Paste,
                                   Form1->Edit_Delete,  Form1->Edit_SelectAll, Form1->File_Save,     Form1->File_SaveAs,
                                   Form1->File_SaveAll, Form1->File_Close,     Form1->File_CloseAll, Form1->File_Print};
  TToolbarItem* cutButton = Form1->TBE->FindItem("tbEditCut1");
  ASSERT_NE(cutButton, nullptr);
  // The Cut toolbar button is placed on the bar if it is not there yet, so its enabled state can
  // be checked with the menu item's.
  if (!cutButton->Button()) Form1->TBE->PlaceButton(cutButton, 2, 2);
  EXPECT_TRUE(Form1->File_Close->Enabled());
  EXPECT_FALSE(Form1->Edit_Cut->Enabled());
  EXPECT_EQ(panel(2), "Insert");
  type("ab\rcd");
  EXPECT_EQ(panel(0), "2:3");
  EXPECT_EQ(panel(1), "Modified");
  EXPECT_TRUE(Form1->File_Save->Enabled());
  EXPECT_TRUE(Form1->Edit_Undo->Enabled());
  // A selection of 0..2 turns on Cut, Copy, Delete and the Cut button; collapsing it to a caret
  // turns them off again.
  editor().SetSelection(0, 2);
  EXPECT_TRUE(Form1->Edit_Cut->Enabled() && Form1->Edit_Copy->Enabled() && Form1->Edit_Delete->Enabled());
  EXPECT_TRUE(cutButton->Button()->Enabled());
  editor().SetSelStart(1);
  EXPECT_FALSE(Form1->Edit_Cut->Enabled());
  EXPECT_FALSE(cutButton->Button()->Enabled());
  // Insert toggles the typing mode, and both the panel and the page's InsertMode follow it.
  UserInput::PressKey(editor().Editor(), Qt::Key_Insert);
  EXPECT_EQ(panel(2), "Overwrite");
  EXPECT_FALSE(editor().InsertMode());
  fs::path path = folder / "saved.asm";
  dialogs.Choose(path.string());
  window().SaveCommand();
  EXPECT_EQ(panel(1), "");
  EXPECT_FALSE(Form1->File_Save->Enabled());
  window().ClosePage();
  // With the last page closed, all twelve items go off.
  for (TMenuItem* item : items) EXPECT_FALSE(item->Enabled()) << item->Name();
  window().NewPage();
  for (TMenuItem* item : {Form1->Edit_SelectAll, Form1->File_Save, Form1->File_SaveAs, Form1->File_SaveAll,
                          Form1->File_Close, Form1->File_CloseAll, Form1->File_Print}) {
    EXPECT_TRUE(item->Enabled()) << item->Name();
  }
  // Showing the popup sets its items, and its Save and Find must match the main window's.
  window().PopupMenuPopup(nullptr);
  EXPECT_EQ(window().PopupMenu_Save->Enabled(), Form1->File_Save->Enabled());
  EXPECT_EQ(window().PopupMenu_Find->Enabled(), Form1->Search_Find->Enabled());
  // Saving one of two modified pages keeps Save All for the other.
  type("x");
  window().NewPage();
  type("y");
  dialogs.Choose((folder / "second.asm").string());
  // The second page is saved and the first stays modified, so Save turns off while Save All stays
  // on.
  window().SaveCommand();
  EXPECT_FALSE(Form1->File_Save->Enabled());
  EXPECT_TRUE(Form1->File_SaveAll->Enabled());
}

TEST_F(EditorWindowTest, TheLineColumnPanelFollowsEveryCaretMove) {
  type("abc\rdefg\rhi");
  ASSERT_EQ(panel(0), "3:3");
  struct Case {
    const char* name;
    int key;
    int modifiers;
    const char* position;
  };
  // clang-format off
  const Case cases[] = {
      {"up", Qt::Key_Up, 0, "2:3"},          {"end", Qt::Key_End, 0, "2:5"},
      {"left", Qt::Key_Left, 0, "2:4"},      {"home", Qt::Key_Home, 0, "2:1"},
      {"down", Qt::Key_Down, 0, "3:1"},      {"right", Qt::Key_Right, 0, "3:2"},
      {"ctrl+home", Qt::Key_Home, Qt::ControlModifier, "1:1"},
      {"ctrl+end", Qt::Key_End, Qt::ControlModifier, "3:3"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserInput::PressKey(editor().Editor(), c.key, c.modifiers);
    EXPECT_EQ(panel(0), c.position);
  }
  editor().SetSelStart(5);
  EXPECT_EQ(panel(0), "2:2");
}

// The typed page is discarded with No. The remaining page Unit1 is untouched, so the panels and
// items describe it, not the closed page; closing it too leaves every panel empty and Close off.
TEST_F(EditorWindowTest, AfterAPageClosesThePanelsAndItemsDescribeThePageLeftOrNone) {
  window().NewPage();
  type("abc\rdef");
  ASSERT_EQ(panel(0), "2:4");
  ASSERT_EQ(panel(1), "Modified");
  ASSERT_TRUE(Form1->Edit_Undo->Enabled());
  boxes.Answer(IDNO);
  window().ClosePage();
  ASSERT_EQ(caption(0), "Unit1");
  EXPECT_EQ(panel(0), "1:1");
  EXPECT_EQ(panel(1), "");
  EXPECT_FALSE(Form1->File_Save->Enabled());
  EXPECT_FALSE(Form1->File_SaveAll->Enabled());
  EXPECT_FALSE(Form1->Edit_Undo->Enabled());
  EXPECT_TRUE(Form1->File_Close->Enabled());

  window().ClosePage();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(panel(i), "") << i;
  EXPECT_FALSE(Form1->File_Close->Enabled());
}

// Each fixture is inserted before ret on a fresh page, and colouring runs past the inserted text
// to the page's end. The ret after a non-empty module is coloured, while an empty module or one
// holding only an extrn line leaves ret plain.
TEST_F(EditorWindowTest, InsertFileAtCaretColoursToTheEndOfThePage) {
  struct Case {
    const char* name;
    const char* fixture;
    const char* text;
    const char* paint;
  } cases[] = {
      {"extrn header dropped", "module_extrn.ins", "push ebp\nmov ebp, esp ; frame\nret",
       "mmmm.rrr_mmm.rrr..rrr.ccccccc_mmm"},
      {"lone line feeds", "module_lf.ins", "db 1, 2\nmov eax, ebx\nret", "dd....._mmm.rrr..rrr_mmm"},
      {"empty file", "empty.ins", "ret", "..."},
      {"one extrn line", "extrn_only.ins", "ret", "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window().NewPage();
    editor().Lines()->SetText("ret");
    editor().SetSelStart(0);
    window().InsertFileAtCaret(ORRERY_SOURCE_DIR "/tests/editor/fixtures/" + std::string(c.fixture));
    EXPECT_EQ(editor().Text(), c.text);
    EXPECT_EQ(MaskedPaint(PaintOf(editor()), c.paint), c.paint);
  }
  // A missing module file raises EFOpenError.
  EXPECT_THROW(window().InsertFileAtCaret((folder / "missing.ins").string()), EFOpenError);
}

TEST_F(EditorWindowTest, TypingAfterAnInsertedModuleTakesTheColoursOfWhereTheCaretEnds) {
  struct Case {
    const char* name;
    const char* page;
    const char* module;
    const char* keys;
    const char* typedPaint;
  } cases[] = {
      {"a comment above the last line", "", "; MyProc\r\nMyProc:\r\n  ret 8 ; two args\r\n  ret\r\n", "mov eax, 1\r",
       "mmm.rrr..n_"},
      {"the caret ends in a comment", "; tail", "nop\r\n", "x 1", "ccc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window().NewPage();
    editor().Lines()->SetText(c.page);
    editor().SetSelStart(0);
    window().InsertFileAtCaret(file("module.ins", c.module).string());
    // The paint is read from the page length left by the insert, so the typed keys are expected to
    // land at the page's end. In the first case that is after the module; in the second it is
    // after the page's own ; tail, whose comment they continue.
    int start = editor().GetTextLen();
    type(c.keys);
    std::string paint = PaintOf(editor()).substr(static_cast<size_t>(start));
    EXPECT_EQ(MaskedPaint(paint, c.typedPaint), c.typedPaint);
  }
}

// Dragging the splitter 5000 pixels up, then down, must leave the page control and then the
// message pane at least 40 pixels high, with the pane starting right below the splitter. The test
// is skipped when no client area appears within 2 seconds.
TEST_F(EditorWindowTest, TheSplitterKeepsBothPanesAFewLinesHigh) {
  window().SetBounds(100, 100, 540, 367);
  window().SplitPanel->Show();
  if (!UserInput::RunUntil([&] { return window().ClientHeight() > 300; }, 2000))
    GTEST_SKIP() << "the window system gave the window no client area";
  window().SplitPanelMouseDown(window().SplitPanel, mbLeft, 0, 1, 1);
  window().SplitPanelMouseMove(window().SplitPanel, 0, 1, -5000);
  window().SplitPanelMouseUp(window().SplitPanel, mbLeft, 0, 1, -5000);
  EXPECT_GE(window().EditorPageControl->Height(), 40);
  window().SplitPanelMouseDown(window().SplitPanel, mbLeft, 0, 1, 1);
  window().SplitPanelMouseMove(window().SplitPanel, 0, 1, 5000);
  window().SplitPanelMouseUp(window().SplitPanel, mbLeft, 0, 1, 5000);
  EXPECT_GE(window().MessageEdit->Height(), 40);
  EXPECT_EQ(window().MessageEdit->Top(), window().SplitPanel->Top() + window().SplitPanel->Height());
}

TEST_F(EditorWindowTest, TheMessagePaneShowsTheNewestTextWhenTextIsAdded) {
  TRichEdit* pane = window().MessageEdit;
  QPlainTextEdit* view = pane->Editor();
  QScrollBar* bar = view->verticalScrollBar();
  // What the user reads: the last line that holds text lies wholly inside the pane.
  auto newestLineShown = [&] {
    // Starting from the last block, blocks of length 1 or less, which hold only their end, are
    // passed over. The caret rectangle of the block found must lie within the viewport.
    QTextBlock block = view->document()->lastBlock();
    while (block.previous().isValid() && block.length() <= 1) block = block.previous();
    QRect line = view->cursorRect(QTextCursor(block));
    return line.top() >= 0 && line.bottom() < view->viewport()->height();
  };
  struct Case {
    const char* name;
    std::function<void()> write;
  } cases[] = {
      {"lines added",
       [&] {
         for (int i = 0; i < 40; ++i) pane->Lines()->Add("line " + IntToStr(i));
       }},
      {"a capture loaded",
       [&] {
         std::string capture;
         for (int i = 0; i < 40; ++i) capture += "error " + std::to_string(i) + "\r\n";
         pane->Lines()->LoadFromFile(file("out.txt", capture).string());
       }},
      {"one line added below", [&] { pane->Lines()->Add("Process did not start!"); }},
      {"a one-line capture after a long one",
       [&] { pane->Lines()->LoadFromFile(file("out.txt", "main.asm:1: error: no such file\r\n").string()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Scrolling to the top before each write shows that the pane scrolled itself to the newest
    // text.
    bar->setValue(0);
    c.write();
    // RunUntil waits up to 2 seconds, since the scrolling may follow the write only once events
    // have run.
    EXPECT_TRUE(UserInput::RunUntil(newestLineShown, 2000)) << bar->value() << " of " << bar->maximum();
  }
}

// Output goes to a PDF file instead of a printer, and the confirm hook answers yes, so
// PrintCommand needs no dialog. Afterwards the hook is put back and the output name cleared.
TEST_F(EditorWindowTest, PrintsTheActivePageToAPdfFile) {
  type("mov eax, 1");
  fs::path pdf = folder / "page.pdf";
  Printer()->setOutputFormat(QPrinter::PdfFormat);
  Printer()->setOutputFileName(QString::fromStdString(pdf.string()));
  auto previous = Hooks().confirmDialog;
  Hooks().confirmDialog = [](const AnsiString&) { return true; };
  window().PrintCommand();
  Hooks().confirmDialog = previous;
  Printer()->setOutputFileName({});
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_TRUE(ReadBytes(pdf).starts_with("%PDF"));
}

TEST_F(EditorWindowTest, FindAndReplaceWorkOnTheActivePage) {
  editor().Lines()->SetText("mov eax, 1\r\nmov EAX, 2\r\nxor eax, eax");
  editor().SetSelStart(0);
  window().FindCommand();
  window().FindDlg->SetFindText("eax");
  UserInput::ClickButton(window().FindDlg->FindNextButton());
  EXPECT_EQ(editor().SelStart(), 4);
  UserInput::ClickButton(window().FindDlg->FindNextButton());
  EXPECT_EQ(editor().SelText(), "EAX");
  boxes.Answer(IDOK);
  editor().SetSelStart(editor().GetTextLen());
  UserInput::ClickButton(window().FindDlg->FindNextButton());
  EXPECT_EQ(boxes.Last().Text, "Cannot find \"eax\"");

  editor().SetSelection(4, 7);
  window().ReplaceCommand();
  window().ReplaceDlg->SetFindText("eax");
  window().ReplaceDlg->SetReplaceText("ebx");
  // Replace changes the selected match and selects the next one, and Replace All then changes
  // every remaining match. One Undo takes back only the Replace All, leaving the single Replace in
  // place.
  UserInput::ClickButton(window().ReplaceDlg->ReplaceButton());
  EXPECT_EQ(editor().Lines()->Strings(0), "mov ebx, 1");
  EXPECT_EQ(editor().SelText(), "EAX");  // the next match is selected
  UserInput::ClickButton(window().ReplaceDlg->ReplaceAllButton());
  EXPECT_EQ(editor().Text(), "mov ebx, 1\nmov ebx, 2\nxor ebx, ebx");
  editor().Undo();
  EXPECT_EQ(editor().Text(), "mov ebx, 1\nmov EAX, 2\nxor eax, eax");
  // A Replace All with no match shows exactly one box.
  window().ReplaceDlg->SetFindText("ecx");
  int before = boxes.Count();
  UserInput::ClickButton(window().ReplaceDlg->ReplaceAllButton());
  EXPECT_EQ(boxes.Count(), before + 1);
  EXPECT_EQ(boxes.Last().Text, "Cannot find \"ecx\"");
}

// Options without frDown search upward from the caret. A caret inside a word skips that word, and
// frWholeWord passes over the eax inside moveax.
TEST_F(EditorWindowTest, FindFollowsCaseWholeWordAndDirection) {
  struct Case {
    const char* name;
    int caret;
    TFindOptions options;
    int found;  // start of the selected hit, -1: none
  } cases[] = {
      {"down from the caret", 1, frDown, 4},
      {"any case", 5, frDown, 9},
      {"match case skips capitals", 5, frDown | frMatchCase, 16},
      {"whole word skips a longer word", 5, frDown | frWholeWord, 9},
      {"whole word and case", 5, frDown | frWholeWord | frMatchCase, 20},
      {"up from the caret", 20, 0, 16},
      {"up from inside a word skips the word holding the caret", 21, 0, 16},
      {"up by whole words", 20, frWholeWord, 9},
      {"up by whole words and case", 20, frWholeWord | frMatchCase, 4},
      {"nothing after the last", 22, frDown | frMatchCase, -1},
  };
  // The offsets are eax at 4, EAX at 9, the break at 12, the eax inside moveax at 16 and the last
  // eax at 20.
  editor().Lines()->SetText("mov eax, EAX\r\nmoveax eax");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor().SetSelStart(c.caret);
    window().FindDlg->SetFindText("eax");
    window().FindDlg->SetOptions(c.options);
    boxes.Answer(IDOK);
    int before = boxes.Count();
    window().FindDlgFind(window().FindDlg);
    // With no hit, one box is shown and the caret stays where it was.
    if (c.found < 0) {
      EXPECT_EQ(boxes.Count(), before + 1);
      EXPECT_EQ(editor().SelStart(), c.caret);
    } else {
      EXPECT_EQ(editor().SelStart(), c.found);
      EXPECT_EQ(editor().SelLength(), 3);
    }
  }
}

// Search Again before any search opens the Find dialog. After a find it repeats that search from
// the selection and reports none past the last nop; a search started from the Replace dialog then
// becomes the one repeated.
TEST_F(EditorWindowTest, SearchAgainRepeatsTheLastSearchOrAsksForOne) {
  editor().Lines()->SetText("nop\r\nnop\r\nret");
  editor().SetSelStart(0);
  window().SearchAgainCommand();
  EXPECT_TRUE(window().FindDlg->Form()->Visible());
  window().FindDlg->SetFindText("nop");
  UserInput::ClickButton(window().FindDlg->FindNextButton());
  EXPECT_EQ(editor().SelStart(), 0);
  window().SearchAgainCommand();
  EXPECT_EQ(editor().SelStart(), 4);
  window().SearchAgainCommand();
  EXPECT_EQ(boxes.Last().Text, "Cannot find \"nop\"");
  // The Replace dialog's search is the last one then.
  window().ReplaceCommand();
  window().ReplaceDlg->SetFindText("ret");
  editor().SetSelStart(0);
  UserInput::ClickButton(window().ReplaceDlg->FindNextButton());
  editor().SetSelStart(0);
  window().SearchAgainCommand();
  EXPECT_EQ(editor().SelText(), "ret");
}

// The keys reach the page's widget through QTest, so the window's shortcuts handle them: Ctrl+S
// saves, N makes a page, W closes one, F shows Find, F3 searches again and Ctrl+Shift+S saves as.
// The test is skipped when the window cannot be activated.
TEST_F(EditorWindowTest, TheWindowsKeysRunThePageCommands) {
  window().Widget()->activateWindow();
  if (!UserInput::RunUntil([&] { return window().Widget()->isActiveWindow(); }, 2000))
    GTEST_SKIP() << "the window system did not activate the window";
  auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    // A dialog shown by the last key took the activation: the user comes back to the page.
    window().Widget()->activateWindow();
    UserInput::RunUntil([&] { return window().Widget()->isActiveWindow(); }, 2000);
    QTest::keyClick(editor().Editor(), key, modifiers);
  };
  type("nop");
  fs::path path = folder / "keys.asm";
  dialogs.Choose(path.string());
  press(Qt::Key_S);
  EXPECT_EQ(ReadBytes(path), "nop");
  press(Qt::Key_N);
  EXPECT_EQ(pages(), 2);
  press(Qt::Key_W);
  EXPECT_EQ(pages(), 1);
  press(Qt::Key_F);
  EXPECT_TRUE(window().FindDlg->Form()->Visible());
  window().FindDlg->CloseDialog();
  window().FindDlg->SetFindText("op");
  editor().SetSelStart(0);
  press(Qt::Key_F3, Qt::NoModifier);
  EXPECT_EQ(editor().SelStart(), 0);  // no search yet: only the dialog again
  UserInput::ClickButton(window().FindDlg->FindNextButton());
  window().FindDlg->CloseDialog();
  EXPECT_EQ(editor().SelText(), "op");
  fs::path copy = folder / "copy.asm";
  dialogs.Choose(copy.string());
  press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(ReadBytes(copy), "nop");
  EXPECT_EQ(editor().Text(), "nop");  // the keys typed nothing into the page
}

// None of the pages closed holds unsaved typing, so the closes ask nothing. The count goes from 1
// to 3, then to 2, then to 0.
TEST_F(EditorWindowTest, ThePopupsItemsRunThePageCommands) {
  type("nop");
  fs::path path = folder / "popup.asm";
  dialogs.Choose(path.string());
  window().PopupMenu_Save->Click();
  EXPECT_EQ(ReadBytes(path), "nop");
  window().PopupMenu_New->Click();
  window().PopupMenu_New->Click();
  EXPECT_EQ(pages(), 3);
  window().PopupMenu_ClosePage->Click();
  EXPECT_EQ(pages(), 2);
  window().PopupMenu_Find->Click();
  EXPECT_TRUE(window().FindDlg->Form()->Visible());
  window().FindDlg->CloseDialog();
  window().PopupMenu_CloseAllPages->Click();
  EXPECT_EQ(pages(), 0);
}

// The Paste item follows the clipboard as its contents change, waited for with RunUntil. With no
// page it stays off whatever the clipboard holds.
TEST_F(EditorWindowTest, PasteFollowsTheClipboard) {
  Clipboard()->SetAsText("mov eax, 1");
  EXPECT_TRUE(UserInput::RunUntil([] { return Form1->Edit_Paste->Enabled(); }, 2000));
  Clipboard()->Clear();
  EXPECT_TRUE(UserInput::RunUntil([] { return !Form1->Edit_Paste->Enabled(); }, 2000));
  window().CloseAllPages();
  Clipboard()->SetAsText("x");
  UserInput::ProcessEvents();
  EXPECT_FALSE(Form1->Edit_Paste->Enabled());  // no page: the items stay disabled
}

// A drop from a file list box inserts the list's selected file at the caret. A drop from any other
// control, or of a file deleted since, changes nothing and shows no box.
TEST_F(EditorWindowTest, ADropFromAModuleListInsertsItsSelectedFile) {
  fs::path modules = folder / "modules";
  fs::create_directories(modules);
  WriteBytes(modules / "a.ins", "cli\r\n");
  TFileListBox list(nullptr);
  list.SetDirectory(modules.string());
  list.SetItemIndex(0);
  TPanel other(nullptr);
  editor().Lines()->SetText("ret");
  editor().SetSelStart(0);
  editor().DragDrop(&list, 0, 0);
  EXPECT_EQ(editor().Text(), "cli\nret");
  editor().DragDrop(&other, 0, 0);
  fs::remove(modules / "a.ins");
  editor().DragDrop(&list, 0, 0);
  EXPECT_EQ(editor().Text(), "cli\nret");
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(EditorWindowTest, PlacementBelowTheMainWindowAndTrackingLimits) {
  ScreenMetricsOverride screen({.Width = 1024,
                                .Height = 768,
                                .FullScreenClientWidth = 1023,
                                .FullScreenClientHeight = 719,
                                .CaptionHeight = 19});
  PlaceEditorWindow(&window(), 110);
  // The quarter of the 1024-pixel screen is 256, giving Left 286 and Width 688. The height is the
  // client height plus the caption plus 1, less 110 and 80, that is 549; the tracking limit leaves
  // out the 80, giving 629.
  int quarter = 1024 / 4;
  EXPECT_EQ(window().Left(), quarter + 30);
  EXPECT_EQ(window().Top(), 120);
  EXPECT_EQ(window().Width(), 1024 - quarter - 80);
  EXPECT_EQ(window().Height(), 719 + 19 + 1 - 110 - 80);
  TMinMaxInfo info{};
  window().GetMinMaxInfo(info);
  // Maximised, the window sits at the left edge, directly under the main window.
  EXPECT_EQ(info.ptMaxPosition, (TPoint{0, Form1->Top() + Form1->Height()}));
  EXPECT_EQ(info.ptMinTrackSize, (TPoint{100, 100}));
  EXPECT_EQ(info.ptMaxTrackSize, (TPoint{1024, 719 + 19 + 1 - 110}));
}

}  // namespace
