// Timers.
#include "ui/TTimer.h"

#include <QTimer>

#include "ui/EventDispatch.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), m_timer(new QTimer) {
  QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] {
    // The QTimer is the context and is deleted after BeginDestroy, so no timeout handler runs
    // afterwards.
    if (OnTimer && !Destroying()) CallHandler([this] { OnTimer(this); });
  });
  Apply();
}

TTimer::~TTimer() {
  BeginDestroy();
  delete m_timer;
}

void TTimer::SetEnabled(bool enabled) {
  m_enabled = enabled;
  Apply();
}

void TTimer::SetInterval(int milliseconds) {
  m_interval = milliseconds;
  Apply();
}

void TTimer::Apply() {
  // An interval of 0 or less stops the timer; since the constructor calls Apply, a new timer
  // starts enabled at 1000 ms.
  if (m_enabled && m_interval > 0)
    m_timer->start(m_interval);
  else
    m_timer->stop();
}
