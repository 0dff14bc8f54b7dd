// Clipboard, timers, cursors, the Find and Replace dialogs and the system layer's message sink.
#include "UiTest.h"

#include "os/MessageSink.h"

namespace {

class ServicesTest : public UiTest {};

TEST_F(ServicesTest, ClipboardViewersHearChangesAndFormatsAreTold) {
  int changes = 0;
  {
    // The viewer exists only inside this block; its callback counts clipboard changes.
    TClipboardViewer viewer([&] { ++changes; });
    Clipboard()->SetAsText("mov eax, 1");
    // Change notices come through the event loop, so the test waits for one; the second argument
    // bounds the wait.
    UserInput::RunUntil([&] { return changes > 0; }, 2000);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(Clipboard()->AsText(), "mov eax, 1");
    EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
    EXPECT_FALSE(Clipboard()->HasFormat(CF_RTF));
    // Setting RTF gives both the RTF form and the plain text "x".
    Clipboard()->SetRtf("{\\rtf1 x}", "x");
    EXPECT_TRUE(Clipboard()->HasFormat(CF_RTF));
    EXPECT_EQ(Clipboard()->Rtf(), "{\\rtf1 x}");
  }
  int before = changes;
  Clipboard()->Clear();
  UserInput::ProcessEvents();
  // Once the viewer is destroyed it hears no more changes, so the count stays where it was.
  EXPECT_EQ(changes, before);  // the viewer has left
}

TEST_F(ServicesTest, TimerRunsItsHandlerInsideTheCatch) {
  MessageBoxRecorder boxes;
  TTimer timer(nullptr);
  timer.SetInterval(1);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) {
    // Only the second tick throws; reaching the third tick shows the exception did not stop the
    // timer.
    if (++ticks == 2) throw Exception("tick");
  };
  EXPECT_TRUE(UserInput::RunUntil([&] { return ticks >= 3; }, 3000));
  // Disabled before counting boxes, so no later tick can add one.
  timer.SetEnabled(false);
  ASSERT_EQ(boxes.Count(), 1);
  // The timer's exception becomes one box with the usual full stop.
  EXPECT_EQ(boxes.Last().Text, "tick.");
}

TEST_F(ServicesTest, HourglassIsRestoredEvenWhenRaising) {
  EXPECT_EQ(Screen->Cursor(), crDefault);
  try {
    // The override sets the hourglass, and its destructor restores the default cursor while the
    // exception unwinds.
    TCursorOverride hourglass;
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    throw Exception("open failed");
  } catch (const Exception&) {
  }
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(ServicesTest, FindAndReplaceDialogsReportWhatWasAsked) {
  TReplaceDialog replace(nullptr);
  replace.SetFindText("eax");
  std::vector<TFindOptions> seen;
  replace.OnFind = [&](TObject*) { seen.push_back(replace.Options()); };
  replace.OnReplace = [&](TObject*) { seen.push_back(replace.Options()); };
  // The dialog is not modal: Execute returns true with the form still showing.
  EXPECT_TRUE(replace.Execute());
  EXPECT_TRUE(replace.Form()->Visible());
  UserInput::ClickButton(replace.FindNextButton());
  UserInput::ClickButton(replace.ReplaceAllButton());
  ASSERT_EQ(seen.size(), 2u);
  // Find Next reports frFindNext, while Replace All reports frReplaceAll without frFindNext.
  EXPECT_TRUE(seen[0] & frFindNext);
  EXPECT_TRUE(seen[1] & frReplaceAll);
  EXPECT_FALSE(seen[1] & frFindNext);
  EXPECT_EQ(replace.FindText(), "eax");
  // The dialog ends a margin below its lowest control.
  TForm* form = replace.Form();
  int lowest = 0;
  for (int i = 0; i < form->ControlCount(); ++i)
    lowest = std::max(lowest, form->Controls(i)->Top() + form->Controls(i)->Height());
  // The client height may be at most 12 pixels more than the bottom edge of the lowest control.
  EXPECT_LE(form->ClientHeight(), lowest + 12);
  replace.CloseDialog();
  EXPECT_FALSE(replace.Form()->Visible());
}

TEST_F(ServicesTest, TabInTheReplaceDialogGoesFromFindWhatToReplaceWithThenOptionsAndButtons) {
  TReplaceDialog replace(nullptr);
  replace.Execute();
  QWidget* window = replace.Form()->Widget();
  auto focused = [window] { return window->focusWidget(); };
  // Focus starts in the Find what field; the Tab moves it to Replace with.
  UserInput::TypeText(focused(), "ebx");
  UserInput::PressKey(focused(), Qt::Key_Tab);
  UserInput::TypeText(focused(), "EBX");
  UserInput::ClickButton(replace.ReplaceAllButton());
  EXPECT_EQ(replace.FindText(), "ebx");
  EXPECT_EQ(replace.ReplaceText(), "EBX");

  std::vector<std::string> order;
  // Seven more Tabs go through both check boxes and all four buttons and come back to the Find
  // what field, whose text is "ebx".
  for (int i = 0; i < 7; ++i) {
    UserInput::PressKey(focused(), Qt::Key_Tab);
    order.push_back(focused()->property("text").toString().toStdString());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Match &whole word only", "Match &case", "&Find Next", "&Replace",
                                             "Replace &All", "Cancel", "ebx"}));
}

TEST_F(ServicesTest, SystemLayerBoxesBecomeApplicationBoxes) {
  MessageBoxRecorder boxes;
  // A box from the system layer goes through the application's message box, so the recorder sees
  // it with the error icon.
  orrery::os::CurrentMessageSink().ShowMessage("Cannot create file x", "Error", orrery::os::MessageIcon::Error);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().Caption, "Error");
  EXPECT_EQ(MessageBoxRecorder::Icon(boxes.Last()), MB_ICONERROR);
}

}  // namespace
