// PlaceControl: how a window's code builds the controls of its form description, one call per
// control, always in one argument order: the owning component, the parent control, the name and
// then where the control lies (its bounds, its alignment, or the page control of a tab sheet);
// and how a window laid out for a narrower font makes room for its captions in the font used here.
#pragma once

#include <initializer_list>

#include "rtl/AnsiString.h"
#include "ui/TComponent.h"
#include "ui/TWinControl.h"
#include "ui/VclTypes.h"

class TPageControl;
class TTabSheet;

// An empty name leaves the control unnamed.
template <class Control>
Control* PlaceControl(TComponent* owner, TWinControl* parent, const AnsiString& name, int left, int top, int width,
                      int height) {
  auto* control = new Control(owner);
  if (!name.empty()) control->SetName(name);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

// The caption comes last, once the control has its bounds: a label fits itself to it.
template <class Control>
Control* PlaceCaptioned(TComponent* owner, TWinControl* parent, const AnsiString& name, int left, int top, int width,
                        int height, const AnsiString& caption) {
  auto* control = PlaceControl<Control>(owner, parent, name, left, top, width, height);
  control->SetCaption(caption);
  return control;
}

// A control that the parent lays out by its alignment.
template <class Control>
Control* PlaceAligned(TComponent* owner, TWinControl* parent, const AnsiString& name, TAlign align) {
  auto* control = new Control(owner);
  if (!name.empty()) control->SetName(name);
  control->SetParent(parent);
  control->SetAlign(align);
  return control;
}

// A page of the page control, its tab showing the caption.
TTabSheet* PlaceTabSheet(TComponent* owner, TPageControl* pages, const AnsiString& name, const AnsiString& caption);

// Gives the controls of one parent their tab order, first to last, once all of them are placed:
// an order given to a control earlier counts only the controls placed before it.
void SetTabOrders(std::initializer_list<TWinControl*> controls);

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
