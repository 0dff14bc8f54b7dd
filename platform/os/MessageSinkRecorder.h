// A message sink for tests: installs itself while it lives and records every beep and message.
#pragma once

#include <string>
#include <vector>

#include "os/MessageSink.h"

namespace orrery::os {

class MessageSinkRecorder : public MessageSink {
public:
  struct Event {
    enum class Kind { Beep, Message } kind;
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
  };

  MessageSinkRecorder();
  ~MessageSinkRecorder() override;
  MessageSinkRecorder(const MessageSinkRecorder&) = delete;
  MessageSinkRecorder& operator=(const MessageSinkRecorder&) = delete;

  void Beep() override;
  void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;

  // Everything in the order it happened.
  const std::vector<Event>& Events() const { return m_events; }
  int BeepCount() const;
  // The texts of the messages only.
  std::vector<std::string> Messages() const;
  void Clear() { m_events.clear(); }

private:
  std::vector<Event> m_events;
  MessageSink* m_previous;
};

}  // namespace orrery::os
