// Routing of widget events to their control.
#include "ui/ControlEventFilter.h"

#include "ui/TControl.h"

bool ControlEventFilter::eventFilter(QObject* watched, QEvent* event) {
  if (m_control->Destroying()) return false;
  return m_control->FilterEvent(watched, event);
}
