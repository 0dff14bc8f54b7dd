// ScopeExit: runs a step when the scope that holds it ends, by return or by exception, for the
// one-off "put it back afterwards" of a function (a flag reset, a mode restored). A resource
// with a life and a purpose of its own gets a class of its own instead.
#pragma once

#include <utility>

template <typename Step>
class [[nodiscard]] ScopeExit {
public:
  explicit ScopeExit(Step step) : m_step(std::move(step)) {}
  ~ScopeExit() { m_step(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

private:
  Step m_step;
};
