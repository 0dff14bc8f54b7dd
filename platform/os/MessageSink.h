// The message sink: where the layer's beeps and message boxes go (a real box, standard error, or
// a test's recorder).
#pragma once

#include <string>

namespace orrery::os {

enum class MessageIcon { None, Error, Warning, Information, Question };

class MessageSink {
public:
  virtual ~MessageSink() = default;
  // The standard beep.
  virtual void Beep() = 0;
  // Shows text under caption with the icon and one OK button; returns when the user has closed it.
  virtual void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
};

// The sink in use: the installed one, else the default that prints to standard error.
MessageSink& CurrentMessageSink();

// Makes sink the one in use (nullptr restores the default) and returns the one it replaces
// (nullptr for the default). Each library that carries the layer has its own sink.
MessageSink* InstallMessageSink(MessageSink* sink);

}  // namespace orrery::os
