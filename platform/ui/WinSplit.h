// TWinSplit: a splitter bar with no control attached; it is drawn and does nothing else.
#pragma once

#include "ui/TControl.h"

class TWinSplit : public TControl {
public:
  explicit TWinSplit(TComponent* AOwner);
};
