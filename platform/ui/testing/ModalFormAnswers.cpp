// Answering modal forms in tests.
#include "ModalFormAnswers.h"

#include "ui/TForm.h"

ModalFormAnswers::ModalFormAnswers() : m_previous(Hooks().modalForm) {
  Hooks().modalForm = [this](TForm& form) { return Handle(form); };
}

ModalFormAnswers::~ModalFormAnswers() { Hooks().modalForm = m_previous; }

// Only sets ModalResult and leaves the form's controls untouched.
void ModalFormAnswers::NextResult(TModalResult result) {
  Next([result](TForm& form) { form.SetModalResult(result); });
}

bool ModalFormAnswers::Handle(TForm& form) {
  // The caption is recorded even when the queue is empty and false comes back.
  m_shown.push_back(form.Caption());
  if (m_answers.empty()) return false;
  // Taken off the queue before it runs, so an answer that opens another modal form gets the next
  // queued answer.
  auto answer = std::move(m_answers.front());
  m_answers.pop_front();
  answer(form);
  return true;
}
