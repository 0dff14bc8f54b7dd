// The IDE's start-up sequence.
#include "IdeStartup.h"

#include <memory>

#include "AsmWiz1.h"
#include "CmdLineForm.h"
#include "FileCompareForm1.h"
#include "FileFindForm1.h"
#include "SplashForm.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "add_data.h"
#include "projman.h"
#include "ui/Vcl.h"

void CreateIdeWindows() {
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Application->CreateForm(FileFindForm);
  Application->CreateForm(ExecutableCmdForm);
  Application->CreateForm(ProjectMgr);
  Application->CreateForm(AddDataForm);
  Application->CreateForm(FileCompareForm);
  Application->CreateForm(AsmWiz);
}

void ActOnStartupCode(int code) {
  switch (code) {
    case 1: Form1->ShowConfigDialog(); break;
    case 2: Application->MessageBox("2", "Application Exception", MB_OK | MB_ICONEXCLAMATION); break;
    case 3: Application->MessageBox("3", "Application Exception", MB_OK | MB_ICONEXCLAMATION); break;
    default: break;
  }
}

namespace {

// The splash lives from the first step of the start-up to the message loop, also when a step
// fails.
struct SplashLifetime {
  SplashLifetime() {
    Splash = new TSplash(Application);
    Splash->SetPosition(poScreenCenter);
    Splash->Show();
    Splash->Repaint();
    Application->ProcessMessages();
  }
  ~SplashLifetime() {
    if (!Splash) return;
    Splash->Hide();
    delete Splash;
    Splash = nullptr;
  }
};

}  // namespace

int RunIde() {
  try {
    Application->Initialize();
    std::unique_ptr<SplashLifetime> splash = std::make_unique<SplashLifetime>();
    Application->SetTitle("Orrery");
    CreateIdeWindows();
    ActOnStartupCode(Form1->StartupIde());
    splash.reset();
    Application->Run();
  } catch (const Exception& e) {
    Application->ShowException(e);
  }
  // The windows go while Qt is still fully there, not in the handlers that run at exit.
  Application->TearDown();
  return 0;
}
