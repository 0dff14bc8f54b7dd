// Keyboard and mouse events as the editor and the splitter bars rely on them.
#include "UiTest.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QWindow>

namespace {

class InputTest : public UiTest {
protected:
  // Controls made with &form as owner belong to this form member.
  TForm form{nullptr};
};

TEST_F(InputTest, KeyHandlersSeeVirtualKeysAndMaySwallowOrChangeCharacters) {
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  std::vector<WORD> downs;
  edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
    downs.push_back(key);
    // Setting the key to 0 in OnKeyDown swallows the key, so Insert changes nothing in the text.
    if (key == VK_INSERT) key = 0;
  };
  edit->OnKeyPress = [](TObject*, char& key) {
    if (key == 'x') key = 0;    // swallowed
    if (key == 'a') key = 'b';  // replaced
  };
  UserInput::TypeText(edit->Widget(), "axc");
  UserInput::PressKey(edit->Widget(), Qt::Key_Insert);
  EXPECT_EQ(edit->Text(), "bc");
  // OnKeyDown sees the virtual keys, upper-case letters even for lower-case typing, including the
  // 'x' that OnKeyPress later swallows.
  EXPECT_EQ(downs, (std::vector<WORD>{'A', 'X', 'C', VK_INSERT}));
}

TEST_F(InputTest, MouseEventsCarryControlCoordinates) {
  form.SetBounds(0, 0, 300, 200);
  auto* bar = new TPanel(&form);
  bar->SetParent(&form);
  // The bar stands at x 100 in the form, but handlers get coordinates relative to the bar itself.
  bar->SetBounds(100, 0, 4, 150);
  std::vector<AnsiString> events;
  bar->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState, int x, int y) {
    events.push_back("down " + IntToStr(button) + " " + IntToStr(x) + "," + IntToStr(y));
  };
  bar->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
    events.push_back("up " + IntToStr(x) + "," + IntToStr(y));
  };
  bar->OnClick = [&](TObject*) { events.push_back("click"); };
  form.Show();
  UserInput::ClickControl(bar, 2, 40);
  // The click at (2, 40) reaches the handlers as the same point, in the order down, up, click; the
  // button value prints as 0.
  EXPECT_EQ(events, (std::vector<AnsiString>{"down 0 2,40", "up 2,40", "click"}));
}

TEST_F(InputTest, ListViewClicksAndDoubleClicks) {
  form.SetBounds(0, 0, 300, 200);
  auto* list = new TListView(&form);
  list->SetParent(&form);
  list->SetAlign(alClient);
  list->Items()->Add()->SetCaption("Text File");
  int clicks = 0, doubles = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  list->OnDblClick = [&](TObject*) { ++doubles; };
  form.Show();
  UserInput::ClickControl(list, 5, 5);
  UserInput::DoubleClickControl(list, 5, 5);
  // Only a lower bound for clicks, as a double click may also report single clicks.
  EXPECT_GE(clicks, 1);
  EXPECT_EQ(doubles, 1);
}

TEST_F(InputTest, RightClickOpensTheControlsOwnPopupMenu) {
  auto* sheetLike = new TPanel(&form);
  sheetLike->SetParent(&form);
  auto* popup = new TPopupMenu(&form);
  sheetLike->SetPopupMenu(popup);
  TComponent* openedOn = nullptr;
  popup->OnPopup = [&](TObject*) { openedOn = popup->PopupComponent(); };
  form.Show();
  // The event goes straight to the control's widget, so the control's own popup menu is the one
  // used.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), sheetLike->Widget()->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(sheetLike->Widget(), &event);
  // PopupComponent names the control that the menu was opened on.
  EXPECT_EQ(openedOn, sheetLike);
  EXPECT_TRUE(event.isAccepted());
}

TEST_F(InputTest, EnterClicksTheDefaultButton) {
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  auto* ok = new TButton(&form);
  ok->SetParent(&form);
  ok->SetDefault(true);
  int clicks = 0;
  ok->OnClick = [&](TObject*) { ++clicks; };
  form.Show();
  // Widget() returns a QWidget; the cast relies on a TEdit's widget being a QLineEdit.
  UserInput::PressKey(static_cast<QLineEdit*>(edit->Widget()), Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AWindowOpenedWhileAStayOnTopWindowShowsComesAboveItWithTheKeyboard) {
  auto onTop = [](const TForm& form) {
    QWindow* handle = form.Widget()->windowHandle();
    // The handle is checked first because a window never shown may have no handle.
    return handle != nullptr && (handle->flags() & Qt::WindowStaysOnTopHint);
  };
  auto active = [](const TForm& form) { return QApplication::activeWindow() == form.Widget(); };
  TForm manager(nullptr);
  manager.SetFormStyle(fsStayOnTop);
  manager.Show();
  TForm other(nullptr);

  TForm wizard(nullptr);
  wizard.Show();
  // While a stay-on-top window is showing, a window that opens also stays on top and takes the
  // keyboard.
  EXPECT_TRUE(onTop(wizard));
  EXPECT_TRUE(UserInput::RunUntil([&] { return active(wizard); }));
  // Turning to another window of the program gives the stay-on-top window its place again.
  other.Show();
  ASSERT_TRUE(UserInput::RunUntil([&] { return active(other); }));
  // Once the user turns to another window, the wizard loses its on-top flag and the newly active
  // window gets it.
  EXPECT_TRUE(UserInput::RunUntil([&] { return !onTop(wizard); }));
  EXPECT_TRUE(onTop(other));
  other.Hide();
  // Hiding a window takes its on-top flag away.
  EXPECT_FALSE(onTop(other));
  wizard.Hide();

  // Without a stay-on-top window, or with only a frameless splash, a window opens as it is.
  manager.Hide();
  TForm splash(nullptr);
  splash.SetBorderStyle(bsNone);
  splash.SetFormStyle(fsStayOnTop);
  for (bool withSplash : {false, true}) {
    SCOPED_TRACE(withSplash ? "splash" : "nothing on top");
    if (withSplash) splash.Show();
    wizard.Show();
    // Neither with no stay-on-top window visible nor with only a frameless one does a new window
    // get the flag.
    EXPECT_FALSE(onTop(wizard));
    wizard.Hide();
  }
}

TEST_F(InputTest, ModalFormsStayAboveAStayOnTopSplash) {
  TForm splash(nullptr);
  splash.SetBorderStyle(bsNone);
  splash.SetFormStyle(fsStayOnTop);
  splash.Show();
  TForm dialog(nullptr);
  bool onTop = false;
  ModalFormAnswers modal;
  // The flag is read while the modal run is in progress.
  modal.Next([&](TForm& shown) { onTop = shown.Widget()->windowFlags() & Qt::WindowStaysOnTopHint; });
  dialog.ShowModal();
  EXPECT_TRUE(onTop);
  // The flag is taken away once the modal run is over.
  EXPECT_FALSE(dialog.Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
