// The application's message box: answers, recording, unattended default.
#include "UiTest.h"

namespace {

class MessageBoxTest : public UiTest {};

TEST_F(MessageBoxTest, AnswersAndRecordsEachBox) {
  MessageBoxRecorder boxes;
  // Queued answers are used in order, one box each.
  boxes.Answer(IDNO);
  boxes.Answer(IDCANCEL);
  EXPECT_EQ(Application->MessageBox("Save changes to Unit1 ?", "Confirmation", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(Application->MessageBox("again", "Confirmation", MB_YESNOCANCEL | MB_ICONQUESTION), IDCANCEL);
  // No answer is left in the queue, so this OK box returns IDOK.
  EXPECT_EQ(Application->MessageBox("3", "Application Exception", MB_OK | MB_ICONEXCLAMATION), IDOK);
  ASSERT_EQ(boxes.Count(), 3);
  EXPECT_EQ(boxes.Boxes()[0].Text, "Save changes to Unit1 ?");
  EXPECT_EQ(boxes.Boxes()[0].Caption, "Confirmation");
  // Buttons and Icon split the flag word back into the button set and the icon.
  EXPECT_EQ(MessageBoxRecorder::Buttons(boxes.Boxes()[0]), MB_YESNOCANCEL);
  EXPECT_EQ(MessageBoxRecorder::Icon(boxes.Boxes()[0]), MB_ICONQUESTION);
  EXPECT_EQ(MessageBoxRecorder::Icon(boxes.Last()), MB_ICONEXCLAMATION);
}

TEST_F(MessageBoxTest, UnansweredBoxChangesNothing) {
  // No recorder: offscreen, nobody can answer, so the box takes the answer that changes nothing.
  EXPECT_EQ(Application->MessageBox("Compare anyway?", "Confirmation", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(Application->MessageBox("Save?", "Confirmation", MB_YESNOCANCEL), IDCANCEL);
  EXPECT_EQ(Application->MessageBox("Done", "Results", MB_OK | MB_ICONINFORMATION), IDOK);
}

TEST_F(MessageBoxTest, ProgramPathCanBeSet) {
  AnsiString real = Application->ExeName();
  EXPECT_FALSE(real.empty());
  UserInput::SetProgramPath("/tmp/program/Orreryide");
  EXPECT_EQ(Application->ExeName(), "/tmp/program/Orreryide");
  // An empty path brings back the program's real path.
  UserInput::SetProgramPath("");
  EXPECT_EQ(Application->ExeName(), real);
}

}  // namespace
