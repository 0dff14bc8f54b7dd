// The recording message sink.
#include "os/MessageSinkRecorder.h"

#include <algorithm>

namespace orrery::os {

// The sink that was in use is saved here so the destructor can put it back; nested recorders
// restore correctly only when they are destroyed in the reverse order of their creation.
MessageSinkRecorder::MessageSinkRecorder() : m_previous(InstallMessageSink(this)) {}

MessageSinkRecorder::~MessageSinkRecorder() { InstallMessageSink(m_previous); }

// A beep is stored with empty text and caption and no icon, so it keeps its place among the
// messages in Events.
void MessageSinkRecorder::Beep() { m_events.push_back({Event::Kind::Beep, {}, {}, MessageIcon::None}); }

void MessageSinkRecorder::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) {
  m_events.push_back({Event::Kind::Message, text, caption, icon});
}

int MessageSinkRecorder::BeepCount() const {
  return static_cast<int>(
      std::count_if(m_events.begin(), m_events.end(), [](const Event& e) { return e.kind == Event::Kind::Beep; }));
}

std::vector<std::string> MessageSinkRecorder::Messages() const {
  std::vector<std::string> texts;
  for (const Event& e : m_events) {
    if (e.kind == Event::Kind::Message) texts.push_back(e.text);
  }
  return texts;
}

}  // namespace orrery::os
