// Answering file dialogs in tests.
#include "FileDialogAnswers.h"

// Keeps the hook it replaces so the destructor can put it back; nested instances must therefore
// end in reverse order.
FileDialogAnswers::FileDialogAnswers() : m_previous(Hooks().fileDialog) {
  Hooks().fileDialog = [this](const FileDialogRequest& request) -> std::optional<FileDialogAnswer> {
    m_requests.push_back(request);
    // With nothing queued the dialog gets nullopt, which is a cancel.
    if (m_answers.empty()) return std::nullopt;
    auto answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  };
}

FileDialogAnswers::~FileDialogAnswers() { Hooks().fileDialog = m_previous; }
