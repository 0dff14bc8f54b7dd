// Framewright's message sink: a real beep and message box when the host process runs a GUI
// application and this is its GUI thread, standard error otherwise.
#pragma once

#include "os/MessageSinkStandardError.h"

namespace framewright {

class HostMessageSink : public orrery::os::MessageSink {
public:
  void Beep() override;
  void ShowMessage(const std::string& text, const std::string& caption, orrery::os::MessageIcon icon) override;

private:
  orrery::os::MessageSinkStandardError m_withoutWindows;
};

}  // namespace framewright
