// ProgressScope: the progress window for the length of one compression, where one can be shown.
#pragma once

#include <memory>

class TWorking;

class ProgressScope {
public:
  // Shows the window only when a QApplication runs on this thread; otherwise there is none.
  ProgressScope();
  ~ProgressScope();
  ProgressScope(const ProgressScope&) = delete;
  ProgressScope& operator=(const ProgressScope&) = delete;

  void Step();

private:
  std::unique_ptr<TWorking> m_window;
};
