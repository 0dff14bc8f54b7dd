// Forms: OnCreate/OnShow/OnHide/OnClose, modal runs and their results.
#include "UiTest.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

namespace {

class FormLifecycleTest : public UiTest {};

// A form that counts its events.
class CountingForm : public TForm {
public:
  // The handlers capture this, so the counters belong to the form whose events they count.
  explicit CountingForm(TComponent* owner) : TForm(owner) {
    OnCreate = [this](TObject*) { ++creates; };
    OnShow = [this](TObject*) { ++shows; };
    OnHide = [this](TObject*) { ++hides; };
  }
  int creates = 0, shows = 0, hides = 0;
};

TEST_F(FormLifecycleTest, OnShowRunsOnlyWhenTheFormBecomesVisible) {
  CountingForm form(nullptr);
  form.Show();
  // A Show on a visible form only brings it to the front and raises no second OnShow.
  form.Show();  // already visible: only raised
  // SetVisible(true) on a visible form is the same no-op as far as OnShow is concerned.
  form.SetVisible(true);
  EXPECT_EQ(form.creates, 1);
  EXPECT_EQ(form.shows, 1);

  form.SetWindowState(wsMinimized);
  form.SetWindowState(wsNormal);  // un-minimising is no new show
  EXPECT_EQ(form.shows, 1);

  form.Hide();
  // Only the first Hide of a visible form raises OnHide.
  form.Hide();
  EXPECT_EQ(form.hides, 1);
  form.Show();
  EXPECT_EQ(form.shows, 2);
}

TEST_F(FormLifecycleTest, VisibleSetInTheConstructorShowsAfterOnCreate) {
  struct DesignVisible : TForm {
    explicit DesignVisible(TComponent* owner) : TForm(owner) {
      OnCreate = [this](TObject*) { order += "create;"; };
      OnShow = [this](TObject*) { order += "show;"; };
      // Visible set during construction does not show at once: the expected order shows the form
      // only after OnCreate has run.
      SetVisible(true);
    }
    AnsiString order;
  };
  DesignVisible* form = nullptr;
  // CreateForm takes the pointer by reference and fills it with the new form.
  Application->CreateForm(form);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(form->order, "create;show;");
  // The address is saved before the delete so it can be compared without touching the freed form.
  const TForm* gone = form;
  delete form;
  // A later form may get the same address; it must not be taken for the main form, whose Close
  // ends the program instead of hiding.
  EXPECT_NE(Application->MainForm(), gone);
}

TEST_F(FormLifecycleTest, CreateFormSetsTheReferenceBeforeTheConstructorRuns) {
  // global must be static: a local class may not use automatic variables of the enclosing
  // function, and the forward declaration gives the pointer its type.
  struct SelfReferring;
  static SelfReferring* global = nullptr;
  struct SelfReferring : TForm {
    // True only if CreateForm stored the address in global before this constructor body ran.
    explicit SelfReferring(TComponent* owner) : TForm(owner) { sawItself = global == this; }
    bool sawItself = false;
  };
  Application->CreateForm(global);
  EXPECT_TRUE(global->sawItself);
  // The new form is the last one in the screen's form list.
  EXPECT_EQ(Screen->Forms(Screen->FormCount() - 1), global);
  delete global;
}

TEST_F(FormLifecycleTest, CloseHidesASecondaryFormUnlessRefused) {
  CountingForm form(nullptr);
  bool allow = false;
  // The close box asks OnCloseQuery first; while allow is false the form stays visible and no
  // OnHide is counted.
  form.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allow; };
  form.Show();
  UserInput::CloseWindow(&form);  // the close box
  EXPECT_TRUE(form.Visible());
  allow = true;
  // A secondary form offers caHide by default, so closing hides it rather than destroying it.
  form.OnClose = [](TObject*, TCloseAction& action) { EXPECT_EQ(action, caHide); };
  UserInput::CloseWindow(&form);
  EXPECT_FALSE(form.Visible());
  // Only the accepted close hid the form, so one hide in all.
  EXPECT_EQ(form.hides, 1);
}

TEST_F(FormLifecycleTest, DeleteRunsOnDestroyBeforeTheDerivedDestructor) {
  struct WithMember : TForm {
    explicit WithMember(TComponent* owner, std::vector<AnsiString>& log) : TForm(owner), log(log) {
      // this->log is needed: in the constructor body plain log names the parameter, which the
      // lambda does not capture.
      OnDestroy = [this](TObject*) { this->log.push_back("destroy:" + member); };
    }
    ~WithMember() override { log.push_back("destructor"); }
    std::vector<AnsiString>& log;
    AnsiString member = "alive";
  };
  std::vector<AnsiString> log;
  TForm* form = new WithMember(nullptr, log);
  delete form;
  // OnDestroy runs while the derived members are still alive, and the derived destructor comes
  // after it.
  EXPECT_EQ(log, (std::vector<AnsiString>{"destroy:alive", "destructor"}));
}

TEST_F(FormLifecycleTest, ShowModalReturnsTheButtonsModalResult) {
  struct Case {
    const char* name;
    TModalResult buttonResult;
    bool pressEscape;
    TModalResult expected;
  };
  const Case cases[] = {
      {"OK button", mrOk, false, mrOk},
      {"Yes button", mrYes, false, mrYes},
      {"Escape clicks the Cancel button", mrOk, true, mrCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingForm form(nullptr);
    auto* ok = new TButton(&form);
    ok->SetParent(&form);
    // The OK button's result varies by case, while Escape clicks the Cancel button and yields its
    // mrCancel whatever OK holds.
    ok->SetModalResult(c.buttonResult);
    auto* cancel = new TButton(&form);
    cancel->SetParent(&form);
    cancel->SetModalResult(mrCancel);
    cancel->SetCancel(true);
    ModalFormAnswers modal;
    // The callback runs while the modal run is in progress and the form is showing.
    modal.Next([&](TForm& shown) {
      EXPECT_TRUE(shown.Visible());
      if (c.pressEscape)
        UserInput::PressKey(shown.Widget(), Qt::Key_Escape);
      else
        UserInput::ClickButton(ok);
    });
    EXPECT_EQ(form.ShowModal(), c.expected);
    EXPECT_FALSE(form.Visible());
    // One modal run shows and hides the form once each, so OnShow and OnHide each run once.
    EXPECT_EQ(form.shows, 1);
    EXPECT_EQ(form.hides, 1);
    EXPECT_EQ(modal.Shown().size(), 1u);
  }
}

// The window manager keeps a modal form above the window it is transient for: the one the user
// worked in when it opened. Once the run is over the form stands on its own again.
TEST_F(FormLifecycleTest, AModalFormIsTransientForTheWindowItOpenedFromWhileItRuns) {
  TForm owner(nullptr);
  owner.SetCaption("Owner");
  owner.Show();
  // The owner must be the active window before the modal run, because the transient parent is
  // taken from the window the user was working in.
  ASSERT_TRUE(UserInput::RunUntil([&] { return QApplication::activeWindow() == owner.Widget(); }));
  TForm dialog(nullptr);
  ModalFormAnswers modal;
  QWindow* transientParent = nullptr;
  modal.Next([&](TForm& shown) {
    transientParent = shown.Widget()->windowHandle()->transientParent();
    shown.SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(transientParent, owner.Widget()->windowHandle());
  // The transient parent is cleared once ShowModal returns.
  EXPECT_EQ(dialog.Widget()->windowHandle()->transientParent(), nullptr);
}

TEST_F(FormLifecycleTest, ModalCloseQueryCanKeepTheFormOpen) {
  TForm form(nullptr);
  auto* ok = new TButton(&form);
  ok->SetParent(&form);
  ok->SetModalResult(mrOk);
  int queries = 0;
  // The first query refuses (queries is 1) and the second accepts (queries is 2).
  form.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++queries > 1; };
  ModalFormAnswers modal;
  modal.Next([&](TForm&) {
    UserInput::ClickButton(ok);                                  // refused
    // A zero-delay timer runs on the modal run's own event loop after the callback returns, so the
    // second click happens while the form is still modal.
    QTimer::singleShot(0, [&] { UserInput::ClickButton(ok); });  // accepted
  });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(queries, 2);
}

TEST_F(FormLifecycleTest, AFormDestroyedWhileModalEndsItsRun) {
  auto* form = new CountingForm(nullptr);
  ModalFormAnswers modal;
  // The callback deletes the form itself, so the test does not delete it afterwards; the run ends
  // with mrCancel.
  modal.Next([](TForm& shown) { delete &shown; });
  EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST_F(FormLifecycleTest, UnansweredModalFormIsCancelled) {
  TForm form(nullptr);
  form.SetCaption("Nobody answers");
  // With no answer queued, the modal run ends at once with mrCancel and the form hidden.
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_FALSE(form.Visible());
}

TEST_F(FormLifecycleTest, PlacementFollowsTheInjectedScreen) {
  ScreenMetricsOverride screen({.Width = 1000,
                                .Height = 800,
                                .FullScreenClientWidth = 1000,
                                .FullScreenClientHeight = 760,
                                .CaptionHeight = 20});
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 200);
  form.SetPosition(poScreenCenter);
  form.Show();
  // poScreenCenter uses the full screen size: Left is (1000 - 400) / 2 = 300 and Top is (800 -
  // 200) / 2 = 300, not the 760-high client area.
  EXPECT_EQ(form.Left(), 300);
  EXPECT_EQ(form.Top(), 300);
  EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 1000);
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 20);
}

TEST_F(FormLifecycleTest, TrackingLimitsAndMaximisedPlace) {
  ScreenMetricsOverride screen({.Width = 1000,
                                .Height = 800,
                                .FullScreenClientWidth = 1000,
                                .FullScreenClientHeight = 760,
                                .CaptionHeight = 20});
  struct Limited : TForm {
    using TForm::TForm;
    void GetMinMaxInfo(TMinMaxInfo& info) override {
      // Width is limited to 1000 and height to 110, with the maximised form placed at y 110.
      info.ptMaxTrackSize = {1000, 110};
      info.ptMaxPosition = {0, 110};
      info.ptMinTrackSize = {100, 50};
    }
  } form(nullptr);
  form.Show();
  form.SetBounds(0, 0, 1000, 500);
  // The requested height of 500 is cut to the maximum tracking height of 110.
  EXPECT_EQ(form.Height(), 110);
  form.SetHeight(10);
  // A height of 10 is raised to the minimum tracking height of 50.
  EXPECT_EQ(form.Height(), 50);
  form.SetWindowState(wsMaximized);
  // Maximising uses ptMaxPosition for the top and the tracking limit for the height; going back to
  // normal restores Top 0.
  EXPECT_EQ(form.Top(), 110);
  EXPECT_EQ(form.Height(), 110);
  form.SetWindowState(wsNormal);
  EXPECT_EQ(form.Top(), 0);
}

TEST_F(FormLifecycleTest, FixedBordersKeepTheSizeCodeGivesAndOfferNoMaximise) {
  struct Case {
    const char* name;
    TFormBorderStyle style;
    bool fixed;
    bool maximise;
  } cases[] = {
      {"dialog", bsDialog, true, false},
      {"fixed single", bsSingle, true, false},
      {"tool window", bsToolWindow, true, false},
      {"sizeable", bsSizeable, false, true},
      {"sizeable tool window", bsSizeToolWin, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm form(nullptr);
    form.SetBorderStyle(c.style);
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    form.Show();
    QWidget* window = form.Widget();
    // A fixed border shows as equal minimum and maximum sizes; only bsSizeable offers a maximise
    // button, not even the sizeable tool window.
    EXPECT_EQ(window->minimumSize() == window->maximumSize(), c.fixed);
    EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), c.maximise);
    // Code still sizes a fixed window, and the user's limits follow.
    form.SetClientWidth(320);
    form.SetClientHeight(180);
    EXPECT_EQ(form.ClientWidth(), 320);
    EXPECT_EQ(form.ClientHeight(), 180);
    if (c.fixed) {
      // For a fixed form the size limits move with each size set from code, here to 320 by 180.
      EXPECT_EQ(window->maximumSize(), QSize(320, 180));
    }
    // The outer size is the wanted client size plus the frame: form width minus client width is
    // added to 260, and the same for the height, so the client area ends up 260 by 150.
    form.SetBounds(10, 20, 260 + form.Width() - form.ClientWidth(), 150 + form.Height() - form.ClientHeight());
    EXPECT_EQ(form.ClientWidth(), 260);
    EXPECT_EQ(form.ClientHeight(), 150);
    if (c.fixed) {
      EXPECT_EQ(window->minimumSize(), QSize(260, 150));
    }
  }
}

}  // namespace
