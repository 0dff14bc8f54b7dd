// ControlEventFilter: hands the events of a control's widgets to the control.
#pragma once

#include <QObject>

class TControl;

class ControlEventFilter : public QObject {
public:
  explicit ControlEventFilter(TControl* control) : m_control(control) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TControl* m_control;
};
