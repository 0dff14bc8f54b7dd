// The one catch around every event handler: nothing a handler raises unwinds through Qt.
#pragma once

#include <functional>

// Runs handler; an exception that leaves it goes to Application->ShowException (EAbort silently
// ends the handler, std::bad_alloc is shown as EOutOfMemory, other exceptions by their text).
// Returns false when the handler raised.
bool CallHandler(const std::function<void()>& handler);

// Shows (or, for EAbort, drops) the exception that is being handled; call it only inside a
// catch block. Used where a handler's exception must be reported without a new catch.
void ShowCurrentException();
