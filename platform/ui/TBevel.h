// TBevel: a drawn frame or line; it takes no mouse input.
#pragma once

#include "ui/TControl.h"

class TBevel : public TControl {
public:
  explicit TBevel(TComponent* AOwner);
  TBevelShape Shape() const { return m_shape; }
  void SetShape(TBevelShape shape);
  TBevelStyle Style() const { return m_style; }
  void SetStyle(TBevelStyle style);

private:
  TBevelShape m_shape = bsBox;
  TBevelStyle m_style = bsLowered;
};
