// FileDialogAnswers: while it lives, open and save dialogs take the next queued answer (a file
// name, or a cancel) and are recorded with the filter, folder and name they would have shown.
// With the queue empty a dialog is cancelled.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "ui/DialogHooks.h"

class FileDialogAnswers {
public:
  FileDialogAnswers();
  ~FileDialogAnswers();
  FileDialogAnswers(const FileDialogAnswers&) = delete;
  FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

  // A relative name is taken relative to the folder the dialog would open in.
  void Choose(const AnsiString& fileName, int filterIndex = 0) {
    m_answers.push_back(FileDialogAnswer{fileName, filterIndex});
  }
  void Cancel() { m_answers.push_back(std::nullopt); }
  const std::vector<FileDialogRequest>& Requests() const { return m_requests; }

private:
  std::deque<std::optional<FileDialogAnswer>> m_answers;
  std::vector<FileDialogRequest> m_requests;
  std::function<std::optional<FileDialogAnswer>(const FileDialogRequest&)> m_previous;
};
