// Exceptions raised by handlers end at the application object's message box.
#include "UiTest.h"

#include <stdexcept>

namespace {

class EventDispatchTest : public UiTest {};

// Each case throws from a button's click handler; the dispatcher catches it, so the click returns
// and at most one error box is recorded.
TEST_F(EventDispatchTest, HandlerExceptionsBecomeMessageBoxes) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    int boxes;
    const char* text;
  };
  // A message that lacks a full stop gets one ("boom" becomes "boom."), one that has it keeps it,
  // EAbort from Abort() shows nothing, and std::bad_alloc gets its own fixed text.
  const Case cases[] = {
      {"Exception shows its message with a full stop", [] { throw Exception("Cannot open file x"); }, 1,
       "Cannot open file x."},
      {"message ending in a full stop keeps it", [] { throw EInOutError("Disk full."); }, 1, "Disk full."},
      {"EAbort is silent", [] { Abort(); }, 0, ""},
      {"bad_alloc is shown as out of memory", [] { throw std::bad_alloc(); }, 1, "Out of memory."},
      {"other exceptions by their text", [] { throw std::runtime_error("boom"); }, 1, "boom."},
  };
  // The box caption is the application title, so the expected caption below depends on this call.
  Application->SetTitle("Orrery");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxRecorder boxes;
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    bool after = false;
    button->OnClick = [&](TObject*) {
      c.raise();
      after = true;
    };
    UserInput::ClickButton(button);
    // The throw leaves the handler before this flag is set, so it stays false in every case.
    EXPECT_FALSE(after);
    // ASSERT rather than EXPECT, because Last() is read below only when a box exists.
    ASSERT_EQ(boxes.Count(), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(boxes.Last().Text, c.text);
      EXPECT_EQ(boxes.Last().Caption, "Orrery");
      EXPECT_EQ(MessageBoxRecorder::Icon(boxes.Last()), MB_ICONERROR);
      EXPECT_EQ(MessageBoxRecorder::Buttons(boxes.Last()), MB_OK);
    }
  }
}

TEST_F(EventDispatchTest, EveryEventKindIsGuarded) {
  MessageBoxRecorder boxes;
  auto* form = new TForm(nullptr);
  // OnCreate is assigned after the constructor, yet the expected order puts its box first, before
  // OnShow's.
  form->OnCreate = [](TObject*) { throw Exception("create"); };
  form->OnShow = [](TObject*) { throw Exception("show"); };
  form->OnHide = [](TObject*) { throw Exception("hide"); };
  auto* menu = new TMainMenu(form);
  auto* item = new TMenuItem(form);
  menu->Items()->Add(item);
  item->OnClick = [](TObject*) { throw Exception("menu"); };
  auto* edit = new TEdit(form);
  edit->SetParent(form);
  edit->OnKeyPress = [](TObject*, char&) { throw Exception("key"); };
  form->OnDestroy = [](TObject*) { throw Exception("destroy"); };

  form->Show();
  UserInput::ChooseMenuItem(item);
  UserInput::TypeText(edit->Widget(), "a");
  form->Hide();
  // Deleting the form raises OnDestroy; its box must come after the hide box in the expected
  // order.
  delete form;

  std::vector<AnsiString> texts;
  for (const auto& box : boxes.Boxes()) texts.push_back(box.Text);
  // One box per handler, in the order the events fired, each with a full stop added.
  EXPECT_EQ(texts, (std::vector<AnsiString>{"create.", "show.", "menu.", "key.", "hide.", "destroy."}));
}

}  // namespace
