// Keeps the windows responsive during a long walk or compare on the user-interface thread: the
// caller's callback (which processes pending messages) runs whenever the interval has passed,
// however much or little work each step does; and hears the user's stop, which only those
// messages can bring, wherever the work is.
#pragma once

#include <chrono>
#include <functional>

// How a long walk, search or compare ended when nothing failed: at the end of its work, or at
// the user's stop. Neither is a failure; what failed comes back as a Failure instead.
enum class WorkEnd { Completed, Stopped };

class LongWorkPacer {
public:
  using Clock = std::chrono::steady_clock;

  LongWorkPacer(std::function<void()> keepResponsive, Clock::duration interval,
                std::function<bool()> stopRequested = nullptr)
      : m_keepResponsive(std::move(keepResponsive)),
        m_stopRequested(std::move(stopRequested)),
        m_interval(interval),
        m_last(Clock::now()) {}

  // Cheap enough to call between any two steps of work. True when the callback ran (so a
  // stop flag it may have set is worth reading).
  bool Tick() {
    if (!m_keepResponsive) return false;
    const auto now = Clock::now();
    if (now - m_last < m_interval) return false;
    m_keepResponsive();
    m_last = Clock::now();
    return true;
  }

  // True once the stop callback said so; from then on without asking it again.
  bool StopRequested() {
    if (!m_stopped && m_stopRequested && m_stopRequested()) m_stopped = true;
    return m_stopped;
  }

  // Tick, then whether the work is to stop: the check between two steps of work.
  bool TickAndStopRequested() {
    Tick();
    return StopRequested();
  }

private:
  std::function<void()> m_keepResponsive;
  std::function<bool()> m_stopRequested;
  Clock::duration m_interval;
  Clock::time_point m_last;
  bool m_stopped = false;
};
