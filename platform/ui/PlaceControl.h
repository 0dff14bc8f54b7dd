// PlaceControl: how a window's code builds one control of its form description: a control of the
// given class, owned by a component, on a parent control, at its bounds; and how a window laid
// out for a narrower font makes room for its captions in the font used here.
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

int RightOf(const TControl* control);
// The width the control needs to show its whole caption in its font.
int CaptionWidth(const TControl* control);
// Starts a control at `left` or later, keeping its right edge.
void StartAtLeast(TControl* control, int left);
// Makes the control at least as wide as its caption needs, keeping its left edge.
void WidenToCaption(TControl* control);
// Moves the control right by dx, or widens it by dx.
void MoveRight(TControl* control, int dx);
void Widen(TControl* control, int dx);
