// The message sink of a process without windows: messages go to standard error.
#pragma once

#include "os/MessageSink.h"

namespace orrery::os {

class MessageSinkStandardError : public MessageSink {
public:
  // Rings the terminal bell when standard error is a terminal; a log file gets no stray bytes.
  void Beep() override;
  // Prints "<caption>: <text>" and a line break.
  void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) override;
};

}  // namespace orrery::os
