// Placing tab sheets and giving tab orders; making room for captions.
#include "ui/PlaceControl.h"

#include <QWidget>
#include <algorithm>

#include "ui/TPageControl.h"
#include "ui/TTabSheet.h"

TTabSheet* PlaceTabSheet(TComponent* owner, TPageControl* pages, const AnsiString& name, const AnsiString& caption) {
  auto* sheet = new TTabSheet(owner);
  // An empty name leaves the sheet unnamed.
  if (!name.empty()) sheet->SetName(name);
  sheet->SetCaption(caption);
  // Giving the sheet its page control adds its page and tab there.
  sheet->SetPageControl(pages);
  return sheet;
}

void SetTabOrders(std::initializer_list<TWinControl*> controls) {
  // Orders count from 0 in the order the controls are listed.
  int order = 0;
  for (TWinControl* control : controls) control->SetTabOrder(order++);
}

int RightOf(const TControl* control) { return control->Left() + control->Width(); }

int CaptionWidth(const TControl* control) { return control->Widget()->sizeHint().width(); }

// The left edge moves and the width shrinks by the same amount; e.g. left 10 and width 50 with
// left at least 30 give left 30 and width 30, so the right edge stays at 60.
void StartAtLeast(TControl* control, int left) {
  if (control->Left() >= left) return;
  control->SetBounds(left, control->Top(), RightOf(control) - left, control->Height());
}

void WidenToCaption(TControl* control) {
  // The width only grows; a control already wide enough for its caption keeps its width.
  control->SetBounds(control->Left(), control->Top(), std::max(control->Width(), CaptionWidth(control)),
                     control->Height());
}

void MoveRight(TControl* control, int dx) {
  control->SetBounds(control->Left() + dx, control->Top(), control->Width(), control->Height());
}

void Widen(TControl* control, int dx) {
  control->SetBounds(control->Left(), control->Top(), control->Width() + dx, control->Height());
}
