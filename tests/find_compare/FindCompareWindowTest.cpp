// The "Find Files" and "Compare Files" windows driven through their real widgets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <vector>

#include "FileCompareForm1.h"
#include "FileFindForm1.h"
#include "FindCompareFiles.h"
#include "ui/TButton.h"
#include "ui/TCheckBox.h"
#include "ui/TDirectoryListBox.h"
#include "ui/TEdit.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "ui/TListView.h"
#include "ui/testing/FileDialogAnswers.h"
#include "ui/testing/UiTestDriver.h"

namespace {

// Copies the list box lines in display order, so a whole listing compares in one expectation.
std::vector<std::string> Lines(TListBox* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->Items()->Count(); ++i) lines.push_back(list->Items()->Strings(i));
  return lines;
}

// Every label and check box of the window is wide enough for its caption in the font used here
// and shares no pixel with another control of its parent.
void ExpectCaptionsShowWhole(TForm* form) {
  // Shows the form and processes events so that layout is applied before any geometry is read.
  form->Show();
  UserInput::ProcessEvents();
  std::vector<QWidget*> captioned;
  for (QLabel* label : form->Widget()->findChildren<QLabel*>()) captioned.push_back(label);
  for (QCheckBox* box : form->Widget()->findChildren<QCheckBox*>()) captioned.push_back(box);
  ASSERT_FALSE(captioned.empty());
  for (QWidget* widget : captioned) {
    const QString caption = widget->property("text").toString();
    SCOPED_TRACE(caption.toStdString());
    // A width below the size hint would clip the caption.
    EXPECT_GE(widget->width(), widget->sizeHint().width());
    for (QObject* object : widget->parentWidget()->children()) {
      auto* sibling = qobject_cast<QWidget*>(object);
      // Skips the widget itself, top-level windows and hidden siblings, whose geometry does not
      // share pixels on screen.
      if (!sibling || sibling == widget || sibling->isWindow() || !sibling->isVisible()) continue;
      EXPECT_FALSE(sibling->geometry().intersects(widget->geometry()))
          << "overlaps " << sibling->metaObject()->className();
    }
  }
}

// Clicks `button` from inside the running command, the next time it processes messages.
void ClickWhileRunning(TButton* button) {
  // A zero-delay single shot only queues the click. It fires when the running command next
  // processes events, so the button is pressed during the run and not before it starts.
  QTimer::singleShot(0, [button] { UserInput::ClickButton(button); });
}

class FindWindowTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { UserInput::EnsureApplication(); }
  // Sets the global form pointer before AfterConstruction and clears it after delete. The folder
  // tree starts at the test's own folder.
  void SetUp() override {
    form = new TFileFindForm(nullptr);
    FileFindForm = form;
    form->AfterConstruction();
    form->DirTree->SetDirectory(tree.Path().string());
  }
  void TearDown() override {
    delete form;
    FileFindForm = nullptr;
  }

  TempFolder tree{"find_window"};
  TFileFindForm* form = nullptr;
  // Records message boxes, and their answers, instead of showing them.
  MessageBoxRecorder boxes;
};

TEST_F(FindWindowTest, ListsMatchesOfTheFolderTree) {
  Write(tree, "one.txt", "xaaaa");
  Write(tree, "sub/Two.TXT", "aa");
  Write(tree, "sub/three.doc", "aa");
  form->FileMask->SetText("*.txt");
  form->Recurse->SetChecked(true);
  form->TargetEdit->SetText("aa");
  UserInput::ClickButton(form->Find);
  // Each file line is followed by indented hex offsets. "xaaaa" yields 1h and 3h, so matches do
  // not overlap. "Two.TXT" matching "*.txt" shows the mask ignores letter case, and the .doc file
  // is left out.
  const std::vector<std::string> expected = {tree / "one.txt", "    Found at: 1h", "    Found at: 3h",
                                             tree / "sub/Two.TXT", "    Found at: 0h"};
  EXPECT_EQ(Lines(form->ResultsList), expected);
  EXPECT_EQ(form->Find->Caption(), "Find");
  EXPECT_EQ(boxes.Count(), 0);

  // An empty hex target lists only the files the mask and recursion select, with no offsets.
  form->TargetEdit->SetText("");
  form->FindHex->SetChecked(true);
  UserInput::ClickButton(form->Find);
  EXPECT_EQ(Lines(form->ResultsList), (std::vector<std::string>{tree / "one.txt", tree / "sub/Two.TXT"}));
}

TEST_F(FindWindowTest, CaptionsShowWhole) { ExpectCaptionsShowWhole(form); }

TEST_F(FindWindowTest, LabelsFollowALargerWindowFont) {
  const int before = form->Label3->Width();
  // Four points larger must widen Label3, and every label must still fit its caption's size hint.
  form->Font()->SetSize(form->Font()->Size() + 4);
  EXPECT_GT(form->Label3->Width(), before);
  for (TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5}) {
    SCOPED_TRACE(label->Caption());
    EXPECT_GE(label->Width(), label->Widget()->sizeHint().width());
    EXPECT_GE(label->Height(), label->Widget()->sizeHint().height());
  }
}

TEST_F(FindWindowTest, HexTextErrorsLeaveTheResults) {
  struct Case {
    const char* text;
    const char* message;
  };
  // "4D5" has an odd count of digits, and "4G" has a non-hex character. Both must leave the
  // earlier result and the Find caption as they were.
  const Case cases[] = {{"4D5", "Error: Uneven number of hex characters"}, {"4G", "Error: Invalid hex character"}};
  form->ResultsList->Items()->Add("earlier result");
  form->FindHex->SetChecked(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    boxes.Clear();
    form->TargetEdit->SetText(c.text);
    UserInput::ClickButton(form->Find);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().Text, c.message);
    EXPECT_EQ(boxes.Last().Caption, "Error");
    EXPECT_EQ(MessageBoxRecorder::Icon(boxes.Last()), MB_ICONERROR);
    EXPECT_EQ(Lines(form->ResultsList), std::vector<std::string>{"earlier result"});
    EXPECT_EQ(form->Find->Caption(), "Find");
  }
}

TEST_F(FindWindowTest, StopEndsTheWalkInsideTheCurrentFileOneWalkAtATimeAndCancelHides) {
  // Large enough that searching one file processes messages several times.
  const TempFolder folder = SparseFolder("find_stop");
  // Three sparse 1 GiB files with "XY" only in their last two bytes. Searching one of them
  // processes messages many times before reaching a match.
  for (const char* name : {"stop_a", "stop_b", "stop_c"}) SparseFile(folder, name, 1u << 30, (1u << 30) - 2, "XY");
  form->DirTree->SetDirectory(folder.Path().string());
  form->FileMask->SetText("stop_*");
  form->TargetEdit->SetText("XY");
  form->Show();
  // Stop, then Find again while the stopped walk is still in its file: no second walk starts.
  ClickWhileRunning(form->Find);
  ClickWhileRunning(form->Find);
  UserInput::ClickButton(form->Find);
  // The only match of the first file is at its end, which the stopped search never reaches.
  EXPECT_EQ(Lines(form->ResultsList), std::vector<std::string>{});
  EXPECT_EQ(form->Find->Caption(), "Find");

  // A queued Cancel during the walk hides the window, and the walk ends without results.
  ClickWhileRunning(form->Cancel);
  UserInput::ClickButton(form->Find);
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(Lines(form->ResultsList), std::vector<std::string>{});
}

class CompareWindowTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { UserInput::EnsureApplication(); }
  void SetUp() override {
    form = new TFileCompareForm(nullptr);
    FileCompareForm = form;
    form->AfterConstruction();
  }
  void TearDown() override {
    delete form;
    FileCompareForm = nullptr;
  }
  void Compare(const std::string& first, const std::string& second) {
    form->FileName1->SetText(first);
    form->FileName2->SetText(second);
    UserInput::ClickButton(form->CompareButton);
  }
  // Returns the caption followed by the subitems, in the same order as the decimal, hex, first and
  // second texts of a row.
  std::vector<std::string> Row(int index) {
    TListItem* item = form->ResultsListView->Items()->Item(index);
    std::vector<std::string> texts{item->Caption()};
    for (int i = 0; i < item->SubItems()->Count(); ++i) texts.push_back(item->SubItems()->Strings(i));
    return texts;
  }

  TempFolder tree{"compare_window"};
  TFileCompareForm* form = nullptr;
  MessageBoxRecorder boxes;
};

TEST_F(CompareWindowTest, CaptionsShowWhole) {
  // Puts in the longest caption the label shows while running, so the width check covers it.
  form->ResultsCaption->SetCaption("Comparing, please wait...");
  ExpectCaptionsShowWhole(form);
}

TEST_F(CompareWindowTest, BrowseFillsItsOwnPathAndCancelLeavesIt) {
  const std::string first = Write(tree, "first.bin", "1");
  const std::string second = Write(tree, "second.bin", "2");
  FileDialogAnswers dialogs;
  // Answers are used in order: the first two Browse clicks receive paths, and the second Browse1
  // is cancelled, which leaves the path it filled earlier. Every request must carry the all-files
  // filter.
  dialogs.Choose(first);
  dialogs.Choose(second);
  dialogs.Cancel();
  UserInput::ClickButton(form->Browse1);
  UserInput::ClickButton(form->Browse2);
  UserInput::ClickButton(form->Browse1);
  EXPECT_EQ(form->FileName1->Text(), first);
  EXPECT_EQ(form->FileName2->Text(), second);
  ASSERT_EQ(dialogs.Requests().size(), 3u);
  for (const FileDialogRequest& request : dialogs.Requests()) EXPECT_EQ(request.Filter, "All files (*.*)|*.*");
}

TEST_F(CompareWindowTest, FreshWindowAsksForTwoDifferentFiles) {
  // Both path fields are empty, so the refusal comes as an error box and no compare runs.
  UserInput::ClickButton(form->CompareButton);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().Text, "Please select two different files.");
  EXPECT_EQ(boxes.Last().Caption, "Error");
  EXPECT_EQ(MessageBoxRecorder::Icon(boxes.Last()), MB_ICONERROR);
}

TEST_F(CompareWindowTest, OneDifferenceGivesItsRowAndTheSummary) {
  std::string first(300, '\0'), second(300, '\0');
  first[255] = '\x0A';
  second[255] = '\x0B';
  Compare(Write(tree, "a.bin", first), Write(tree, "b.bin", second));
  ASSERT_EQ(form->ResultsListView->Items()->Count(), 1);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"255", "FFh", "0A", "0B"}));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().Text, "1 difference encountered.");
  EXPECT_EQ(boxes.Last().Caption, "Results");
  EXPECT_EQ(MessageBoxRecorder::Icon(boxes.Last()), MB_ICONINFORMATION);
  EXPECT_EQ(form->CompareButton->Caption(), "Compare");
  EXPECT_EQ(form->ResultsCaption->Caption(), "Results");
}

// Answering No to the size question leaves the earlier row in place. Answering Yes clears the
// list, then compares the first 10 bytes and shows the summary box after the question.
TEST_F(CompareWindowTest, SizeQuestionNoKeepsTheRowsYesComparesTheCommonLength) {
  Compare(Write(tree, "a.bin", "abc"), Write(tree, "b.bin", "abd"));
  ASSERT_EQ(form->ResultsListView->Items()->Count(), 1);
  boxes.Clear();
  const std::string ten = Write(tree, "ten.bin", "0123456789");
  const std::string twelve = Write(tree, "twelve.bin", "0123456789AB");
  boxes.Answer(IDNO);
  Compare(ten, twelve);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().Text, "Selected files are not the same size. Compare anyway?");
  EXPECT_EQ(boxes.Last().Caption, "Confirmation");
  EXPECT_EQ(MessageBoxRecorder::Buttons(boxes.Last()), MB_YESNO);
  EXPECT_EQ(form->ResultsListView->Items()->Count(), 1);

  boxes.Clear();
  boxes.Answer(IDYES);
  Compare(ten, twelve);
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Last().Text, "No differences in the first 10 bytes; " + twelve + " is 2 bytes longer.");
  EXPECT_EQ(boxes.Last().Caption, "Results");
  EXPECT_EQ(form->ResultsListView->Items()->Count(), 0);
}

TEST_F(CompareWindowTest, StopShowsNoSummaryAndRestoresTheCaptions) {
  const TempFolder folder = SparseFolder("compare_window");
  // 1 GiB sparse files that differ at offset 1. The queued click acts as stop while the compare
  // runs, after the single row was found, and no summary box appears.
  const SparseFile first(folder, "a", 1u << 30, 1, "A");
  const SparseFile second(folder, "b", 1u << 30, 1, "B");
  ClickWhileRunning(form->CompareButton);
  Compare(first.Path(), second.Path());
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(form->ResultsListView->Items()->Count(), 1);
  EXPECT_EQ(form->CompareButton->Caption(), "Compare");
  EXPECT_EQ(form->ResultsCaption->Caption(), "Results");
}

}  // namespace
