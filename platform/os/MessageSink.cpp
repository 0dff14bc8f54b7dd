// The sink in use and its default.
#include "os/MessageSink.h"

#include "os/MessageSinkStandardError.h"

namespace orrery::os {

namespace {
MessageSink* installedSink = nullptr;
}  // namespace

MessageSink& CurrentMessageSink() {
  static MessageSinkStandardError standardError;
  return installedSink ? *installedSink : standardError;
}

MessageSink* InstallMessageSink(MessageSink* sink) {
  MessageSink* previous = installedSink;
  installedSink = sink;
  return previous;
}

}  // namespace orrery::os
