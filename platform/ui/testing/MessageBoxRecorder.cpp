// Recording and answering message boxes in tests.
#include "MessageBoxRecorder.h"

#include "ui/VclTypes.h"

// Swaps in its own hook and keeps the old one for the destructor to restore.
MessageBoxRecorder::MessageBoxRecorder() : m_previous(Hooks().messageBox) {
  Hooks().messageBox = [this](const MessageBoxRequest& request) { return Handle(request); };
}

MessageBoxRecorder::~MessageBoxRecorder() { Hooks().messageBox = m_previous; }

// The masks split the one Flags word into its button group and its icon bits.
int MessageBoxRecorder::Buttons(const MessageBoxRequest& box) { return box.Flags & MB_BUTTONMASK; }
int MessageBoxRecorder::Icon(const MessageBoxRequest& box) { return box.Flags & MB_ICONMASK; }

int MessageBoxRecorder::Handle(const MessageBoxRequest& request) {
  // Recorded before answering, so Count() includes boxes answered from the queue and by the
  // fallback.
  m_boxes.push_back(request);
  if (!m_answers.empty()) {
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }
  // No answer queued: IDYES for both yes-no layouts, IDOK for every other layout.
  switch (Buttons(request)) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    default: return IDOK;
  }
}
