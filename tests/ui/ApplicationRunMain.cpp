// The message loop and the end of the program: closing the main form ends Run, closing a
// secondary form does not. (A binary of its own: it terminates the application object.)
#include <gtest/gtest.h>

#include <QTimer>

#include "ui/Vcl.h"
#include "ui/testing/UiTestDriver.h"

namespace {

struct MainWindow : TForm {
  explicit MainWindow(TComponent* owner) : TForm(owner) {
    SetCaption("Orrery+");
    OnClose = [this](TObject*, TCloseAction&) { saved = true; };
    SetVisible(true);
  }
  bool saved = false;
};

struct SecondWindow : TForm {
  using TForm::TForm;
};

MainWindow* Form1 = nullptr;
SecondWindow* Form2 = nullptr;

TEST(ApplicationRunTest, ClosingTheMainFormEndsTheMessageLoop) {
  Application->Initialize();
  Application->SetTitle("Orrery");
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_FALSE(Form2->Visible());

  QTimer::singleShot(0, [] {
    Form2->Show();
    Form2->Close();  // a secondary form only hides
    EXPECT_FALSE(Form2->Visible());
    EXPECT_FALSE(Application->Terminated());
    UserInput::CloseWindow(Form1);
  });
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(Form1->saved);
}

}  // namespace
