// ApplicationMessageSink: the system layer's beeps and message boxes as the application's own: a
// beep and a real box while a Qt application exists (the standard-error sink otherwise).
#pragma once

#include "os/MessageSink.h"

class ApplicationMessageSink : public orrery::os::MessageSink {
public:
  void Beep() override;
  void ShowMessage(const std::string& text, const std::string& caption, orrery::os::MessageIcon icon) override;
};
