// ModalFormAnswers: while it lives, each ShowModal takes the next queued answer. An answer runs
// inside the modal loop with the form shown; it may work the form's controls (click a button
// with a ModalResult) or just set ModalResult. Left at mrNone, the form ends with mrCancel.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "rtl/AnsiString.h"
#include "ui/DialogHooks.h"
#include "ui/VclTypes.h"

class ModalFormAnswers {
public:
  ModalFormAnswers();
  ~ModalFormAnswers();
  ModalFormAnswers(const ModalFormAnswers&) = delete;
  ModalFormAnswers& operator=(const ModalFormAnswers&) = delete;

  void Next(std::function<void(TForm&)> answer) { m_answers.push_back(std::move(answer)); }
  void NextResult(TModalResult result);
  // Captions of the forms shown modally, in order.
  const std::vector<AnsiString>& Shown() const { return m_shown; }

private:
  bool Handle(TForm& form);

  std::deque<std::function<void(TForm&)>> m_answers;
  std::vector<AnsiString> m_shown;
  std::function<bool(TForm&)> m_previous;
};
