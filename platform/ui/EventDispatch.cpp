// The layer's event catch.
#include "ui/EventDispatch.h"

#include <exception>
#include <new>

#include "rtl/Exception.h"
#include "ui/TApplication.h"

void ShowCurrentException() {
  try {
    throw;
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    Application->ShowException(e);
  } catch (const std::bad_alloc&) {
    Application->ShowException(EOutOfMemory());
  } catch (const std::exception& e) {
    Application->ShowException(Exception(e.what()));
  } catch (...) {
    Application->ShowException(Exception("Unknown exception"));
  }
}

bool CallHandler(const std::function<void()>& handler) {
  if (!handler) return true;
  try {
    handler();
    return true;
  } catch (...) {
    try {
      ShowCurrentException();
    } catch (...) {
      // Showing the message failed too (out of memory); the event loop must go on regardless.
    }
    return false;
  }
}
