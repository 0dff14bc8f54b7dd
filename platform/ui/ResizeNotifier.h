// ResizeNotifier: a Qt widget class that tells its control when it has been resized (for the
// layer's widgets that place their own children).
#pragma once

#include <QResizeEvent>
#include <functional>

template <class Base>
class ResizeNotifier : public Base {
public:
  std::function<void()> onResize;

protected:
  void resizeEvent(QResizeEvent* event) override {
    Base::resizeEvent(event);
    if (onResize) onResize();
  }
};
