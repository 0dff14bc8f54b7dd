// The application object.
#include "ui/TApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "rtl/AnsiString.h"
#include "os/MessageSink.h"
#include "ansitext/AnsiText.h"
#include "ui/DialogHooks.h"
#include "ui/EventDispatch.h"
#include "ui/ModalWindow.h"
#include "ui/ApplicationMessageSink.h"
#include "ui/TForm.h"
#include "ui/TScreen.h"

namespace {

// Never destroyed: forms may still be torn down at exit while other globals are gone.
union ApplicationStorage {
  TApplication object;
  // A union member with its own constructor is not built by default, so the constructor starts its
  // lifetime, and the empty destructor never runs ~TApplication.
  ApplicationStorage() : object() {}
  ~ApplicationStorage() {}
} g_application;

// Registered by Initialize through atexit; TearDown returns early once Destroying is set, so a
// second call does nothing.
void TearDownAtExit() { Application->TearDown(); }

// Qt requires argc and argv to stay valid while the QApplication lives, so they sit in statics and
// not on Initialize's stack.
int g_argc = 1;
char g_programName[] = "Orreryide";
char* g_argv[] = {g_programName, nullptr};

// Unattended answer: the choice that changes nothing.
int CancelAnswer(int flags) {
  // Only the button bits count: MB_YESNOCANCEL gives IDCANCEL, MB_YESNO gives IDNO and plain MB_OK
  // gives IDOK.
  switch (flags & MB_BUTTONMASK) {
    case MB_YESNO: return IDNO;
    case MB_YESNOCANCEL:
    case MB_OKCANCEL: return IDCANCEL;
    default: return IDOK;
  }
}

QMessageBox::Icon IconFor(int flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int RunMessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
  QMessageBox box(IconFor(flags), ToQString(caption), ToQString(text));
  // Each button is kept with the answer it stands for, so the clicked one is mapped back after
  // exec.
  std::vector<std::pair<QPushButton*, int>> buttons;
  auto add = [&](const char* label, QMessageBox::ButtonRole role, int answer) {
    buttons.emplace_back(box.addButton(QString::fromLatin1(label), role), answer);
  };
  switch (flags & MB_BUTTONMASK) {
    case MB_OKCANCEL:
      add("OK", QMessageBox::AcceptRole, IDOK);
      add("Cancel", QMessageBox::RejectRole, IDCANCEL);
      break;
    case MB_YESNO:
      add("&Yes", QMessageBox::YesRole, IDYES);
      add("&No", QMessageBox::NoRole, IDNO);
      break;
    case MB_YESNOCANCEL:
      add("&Yes", QMessageBox::YesRole, IDYES);
      add("&No", QMessageBox::NoRole, IDNO);
      add("Cancel", QMessageBox::RejectRole, IDCANCEL);
      break;
    default: add("OK", QMessageBox::AcceptRole, IDOK); break;
  }
  // The first button added, OK or Yes, is the default that Enter picks.
  box.setDefaultButton(buttons.front().first);
  // Raised to stay on top while a stay-on-top window is showing, or the box could open behind it.
  if (Screen->StayOnTopShowing()) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  OpenAboveOwner(box);
  box.exec();
  for (auto& [button, answer] : buttons)
    if (box.clickedButton() == button) return answer;
  // Closed with Escape or the close box: Cancel where there is one, else the only answer.
  return CancelAnswer(flags);
}

}  // namespace

TApplication* Application = &g_application.object;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() { TearDown(); }

void TApplication::TearDown() {
  // Teardown runs once, whether it comes from the atexit call or from the destructor.
  if (Destroying()) return;
  BeginDestroy();
  // The hooks are cleared before the forms go, so boxes raised while they are destroyed take the
  // default path.
  Hooks() = DialogHooks();
  Screen->SetCursor(crDefault);
  DestroyComponents();
  // Cleared after the forms are destroyed, so MainForm never hands out a destroyed form.
  m_mainForm = nullptr;
  // The QApplication is left to the end of the process: at exit, Qt's own globals that its
  // destructor needs may already be gone.
  (void)m_ownApplication.release();
}

void TApplication::Initialize() {
  // The system layer's boxes (and beeps) become real boxes from now on.
  static ApplicationMessageSink* sink = new ApplicationMessageSink;  // never destroyed: boxes may come at exit
  // The sink is installed even when a QApplication already exists and the early return below is
  // taken.
  orrery::os::InstallMessageSink(sink);
  if (QApplication::instance()) return;
  m_ownApplication = std::make_unique<QApplication>(g_argc, g_argv);
  // The loop ends only through Terminate, not when the last window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  std::atexit(TearDownAtExit);
}

// qobject_cast fails for a QCoreApplication or QGuiApplication created elsewhere, so this is true
// only when widgets can be shown.
bool TApplication::Initialized() const { return qobject_cast<QApplication*>(QApplication::instance()) != nullptr; }

const AnsiString& TApplication::Title() const {
  // Derived once from the file name: for /opt/x/Tool.run the part after the last slash is
  // Tool.run, cut at the first dot to Tool. With no slash, npos plus one wraps to zero and the
  // whole name is kept.
  if (m_title.empty()) {
    AnsiString name = ExeName();
    name = name.substr(name.find_last_of("/\\") + 1);
    const_cast<TApplication*>(this)->m_title = name.substr(0, name.find('.'));
  }
  return m_title;
}

void TApplication::CreateFormInstance(TForm* form) {
  // Only the first form created becomes the main form; later ones leave it unchanged.
  if (!m_mainForm) m_mainForm = form;
  form->AfterConstruction();
}

void TApplication::Run() {
  if (m_terminated) return;
  if (m_mainForm && m_showMainForm && !m_mainForm->Visible()) m_mainForm->Show();
  while (!m_terminated && QApplication::instance()) QApplication::exec();
}

void TApplication::ProcessMessages() {
  if (QApplication::instance()) QApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate() {
  // The flag is set first, so the loop in Run does not start exec again after it returns.
  m_terminated = true;
  if (QApplication::instance()) QApplication::exit(0);
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
  // An installed hook answers in place of any box or console output.
  if (Hooks().messageBox) return Hooks().messageBox(MessageBoxRequest{text, caption, flags});
  if (!Initialized() || Unattended()) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return CancelAnswer(flags);
  }
  return RunMessageBox(text, caption, flags);
}

void TApplication::ShowException(const Exception& e) {
  AnsiString message = e.Message;
  // The cast makes bytes from 0x80 up compare above '.'; "Failed" becomes "Failed.", while text
  // ending in '.' or '!' is left as it is.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  MessageBox(message, Title(), MB_OK | MB_ICONERROR);
}

void TApplication::HandleException(TObject*) { ShowCurrentException(); }

AnsiString TApplication::ExeName() const {
  // A set path wins; otherwise the link is read again on each call.
  if (!m_exeName.empty()) return m_exeName;
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return AnsiString();
    // readlink does not add a terminator, and a result that fills the whole buffer may be cut
    // short, so the buffer doubles and the read repeats.
    if (static_cast<std::size_t>(length) < buffer.size())
      return AnsiString(buffer.data(), static_cast<std::size_t>(length));
    buffer.resize(buffer.size() * 2);
  }
}
