// Messages on standard error.
#include "os/MessageSinkStandardError.h"

#include <unistd.h>

#include <cstdio>

namespace orrery::os {

void MessageSinkStandardError::Beep() {
  if (::isatty(STDERR_FILENO)) {
    std::fputc('\a', stderr);
    // The bell is flushed at once so it sounds even while standard error is buffered.
    std::fflush(stderr);
  }
}

void MessageSinkStandardError::ShowMessage(const std::string& text, const std::string& caption, MessageIcon /*icon*/) {
  // An empty caption leaves the text alone with no separator before it; the icon is never shown.
  std::string line = caption.empty() ? text : caption + ": " + text;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace orrery::os
