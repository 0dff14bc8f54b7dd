// TApplication: the one application object of the process (the global Application), over the
// one QApplication. It creates the long-lived forms, runs the message loop and shows message
// boxes and the exceptions that handlers let escape.
#pragma once

#include <memory>
#include <new>

#include "rtl/Exception.h"
#include "ui/TComponent.h"
#include "ui/VclTypes.h"

class QApplication;
class TForm;

class TApplication : public TComponent {
public:
  TApplication();
  // The application object lives until the process ends; TearDown (registered by Initialize
  // to run at exit) destroys its forms while Qt still works.
  ~TApplication() override;
  void TearDown();

  // Creates the QApplication unless one exists (a library then uses the one that exists).
  void Initialize();
  bool Initialized() const;

  const AnsiString& Title() const;
  void SetTitle(const AnsiString& title) { m_title = title; }

  // Creates a form owned by the application. `reference` is set before the constructor runs,
  // as the class library does, so the form's own start-up code can use its global pointer.
  // The first form created becomes the main form. Runs the form's OnCreate, then shows it when
  // its constructor set it visible.
  template <class T>
  void CreateForm(T*& reference);

  TForm* MainForm() const { return m_mainForm; }
  // A form being destroyed is no longer the main form, so a later form that happens to get its
  // address is not taken for it.
  void FormDestroyed(const TForm* form) {
    if (m_mainForm == form) m_mainForm = nullptr;
  }
  // Shows the main form (when ShowMainForm) and runs the message loop until Terminate.
  void Run();
  bool ShowMainForm() const { return m_showMainForm; }
  void SetShowMainForm(bool show) { m_showMainForm = show; }
  // Handles the pending events and returns. Handlers that pump must guard against re-entry.
  void ProcessMessages();
  void Terminate();
  bool Terminated() const { return m_terminated; }

  // The message box: MB_OK / MB_OKCANCEL / MB_YESNO / MB_YESNOCANCEL with MB_ICONERROR /
  // MB_ICONQUESTION / MB_ICONINFORMATION / MB_ICONEXCLAMATION; returns IDOK, IDCANCEL, IDYES
  // or IDNO. It stays above stay-on-top windows.
  int MessageBox(const AnsiString& text, const AnsiString& caption, int flags);
  // The exception's message (a full stop added) in an error box captioned with the title.
  void ShowException(const Exception& e);
  // Shows the exception being handled (inside a catch block), as ShowException does.
  void HandleException(TObject* Sender);

  // The program's own file, from /proc/self/exe unless set.
  AnsiString ExeName() const;
  void SetExeName(const AnsiString& path) { m_exeName = path; }

private:
  void CreateFormInstance(TForm* form);

  std::unique_ptr<QApplication> m_ownApplication;
  AnsiString m_title;
  AnsiString m_exeName;
  TForm* m_mainForm = nullptr;
  bool m_terminated = false;
  bool m_showMainForm = true;
};

extern TApplication* Application;

template <class T>
void TApplication::CreateForm(T*& reference) {
  void* memory = ::operator new(sizeof(T));
  reference = static_cast<T*>(memory);
  T* form = nullptr;
  try {
    form = new (memory) T(this);
  } catch (...) {
    reference = nullptr;
    ::operator delete(memory);
    throw;
  }
  CreateFormInstance(form);
}
