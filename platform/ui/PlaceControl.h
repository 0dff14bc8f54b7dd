// PlaceControl: how a window's code builds one control of its form description: a control of the
// given class, owned by a component, on a parent control, at its bounds.
#pragma once

#include "rtl/AnsiString.h"
#include "ui/TComponent.h"
#include "ui/TWinControl.h"

// The name is set only when one is given: unnamed controls stay unnamed.
template <class Control>
Control* PlaceControl(TComponent* owner, TWinControl* parent, int left, int top, int width, int height,
                      const AnsiString& name = "") {
  auto* control = new Control(owner);
  if (!name.empty()) control->SetName(name);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}
