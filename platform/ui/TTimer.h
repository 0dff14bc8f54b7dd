// TTimer: runs OnTimer every Interval milliseconds while Enabled (inside the layer's catch).
#pragma once

#include "ui/TComponent.h"
#include "ui/VclTypes.h"

class QTimer;

class TTimer : public TComponent {
public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  int Interval() const { return m_interval; }
  void SetInterval(int milliseconds);

  TNotifyEvent OnTimer;

private:
  void Apply();

  QTimer* m_timer;
  bool m_enabled = true;
  int m_interval = 1000;
};
