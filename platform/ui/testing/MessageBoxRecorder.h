// MessageBoxRecorder: while it lives, message boxes are not shown but answered from a queue and
// recorded (text, caption, buttons, icon). With the queue empty a box gets its first button.
#pragma once

#include <deque>
#include <vector>

#include "ui/DialogHooks.h"

class MessageBoxRecorder {
public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  // Queues the answer (IDOK, IDYES, IDNO, IDCANCEL) of the next box.
  void Answer(int id) { m_answers.push_back(id); }
  const std::vector<MessageBoxRequest>& Boxes() const { return m_boxes; }
  int Count() const { return static_cast<int>(m_boxes.size()); }
  const MessageBoxRequest& Last() const { return m_boxes.back(); }
  void Clear() { m_boxes.clear(); }

  static int Buttons(const MessageBoxRequest& box);  // MB_OK, MB_YESNO, ...
  static int Icon(const MessageBoxRequest& box);     // MB_ICONERROR, ...

private:
  int Handle(const MessageBoxRequest& request);

  std::deque<int> m_answers;
  std::vector<MessageBoxRequest> m_boxes;
  std::function<int(const MessageBoxRequest&)> m_previous;
};
