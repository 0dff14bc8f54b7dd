// Event-loop watching of child programs through their pidfd.
#include "ui/ProcessWatcher.h"

#include <QSocketNotifier>
#include <QTimer>

#include "ui/EventDispatch.h"

namespace {

// A program whose system offers no pidfd is looked at this often instead.
constexpr int kPollMilliseconds = 50;

// The watch of WatchForAWhile, which deletes itself once the program ended or the time is up;
// from the event loop, as either comes from a signal of an object it owns.
class WatchForAWhileObject : public QObject {
public:
  WatchForAWhileObject(std::unique_ptr<Process> process, std::chrono::milliseconds limit,
                       ProcessWatcher::EndedHandler onEndedInTime)
      : m_onEnded(std::move(onEndedInTime)), m_watcher(std::move(process), [this](int exitCode) { Ended(exitCode); }) {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Finish(); });
    m_timer.start(limit);
  }

private:
  void Ended(int exitCode) {
    if (m_finished) return;
    ProcessWatcher::EndedHandler handler = std::move(m_onEnded);
    Finish();
    if (handler) handler(exitCode);
  }
  void Finish() {
    if (m_finished) return;
    m_finished = true;
    m_timer.stop();
    deleteLater();
  }

  ProcessWatcher::EndedHandler m_onEnded;
  QTimer m_timer;
  ProcessWatcher m_watcher;
  bool m_finished = false;
};

}  // namespace

void WatchForAWhile(std::unique_ptr<Process> process, std::chrono::milliseconds limit,
                    ProcessWatcher::EndedHandler onEndedInTime) {
  new WatchForAWhileObject(std::move(process), limit, std::move(onEndedInTime));
}

void ProcessWatcher::DeleteLater::operator()(QObject* object) const {
  // The source may be deleted from inside its own signal (a handler that ends the watcher).
  if (object) object->deleteLater();
}

ProcessWatcher::ProcessWatcher(std::unique_ptr<Process> process, EndedHandler onEnded)
    : m_process(std::move(process)), m_onEnded(std::move(onEnded)) {
  if (m_process->PidFd() >= 0)
    WatchPidFd();
  else
    PollWithTimer();
}

ProcessWatcher::~ProcessWatcher() = default;

void ProcessWatcher::WatchPidFd() {
  auto* notifier = new QSocketNotifier(m_process->PidFd(), QSocketNotifier::Read);
  m_source.reset(notifier);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this] { CheckEnded(); });
}

void ProcessWatcher::PollWithTimer() {
  auto* timer = new QTimer;
  m_source.reset(timer);
  QObject::connect(timer, &QTimer::timeout, timer, [this] { CheckEnded(); });
  timer->start(kPollMilliseconds);
}

void ProcessWatcher::CheckEnded() {
  if (m_ended || !m_process->HasEnded()) return;
  m_ended = true;
  if (auto* notifier = qobject_cast<QSocketNotifier*>(m_source.get())) notifier->setEnabled(false);
  if (auto* timer = qobject_cast<QTimer*>(m_source.get())) timer->stop();
  EndedHandler handler = std::move(m_onEnded);
  const int exitCode = m_process->ExitCode().value_or(-1);
  // Nothing of this object is touched after the handler: it may have destroyed the watcher.
  if (handler) CallHandler([&] { handler(exitCode); });
}
