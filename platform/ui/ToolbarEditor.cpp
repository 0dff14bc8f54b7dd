// The toolbar editor: its items, the grid, run-time customisation and the buttons' states.
#include "ui/ToolbarEditor.h"

#include <algorithm>

#include "ui/TListBox.h"
#include "ui/TMenuItem.h"
#include "ui/TWinControl.h"
#include "ui/ToolbarButton.h"
#include "ui/ToolbarCustomizeForm.h"
#include "ui/ToolbarItem.h"

TToolbarEditor::TToolbarEditor(TComponent* AOwner) : TComponent(AOwner) {}

// The flag is cleared and the form's hide and destroy handlers are detached first, so deleting the
// form cannot call EndCustomize on an editor that is being torn down; each deleted item then
// deletes its button.
TToolbarEditor::~TToolbarEditor() {
  m_customizing = false;
  if (m_customizeForm) {
    m_customizeForm->OnHide = nullptr;
    m_customizeForm->OnDestroy = nullptr;
    delete m_customizeForm;
    m_customizeForm = nullptr;
  }
  UnhookToolbar();
  for (TToolbarItem* item : m_items) delete item;
  m_items.clear();
}

// The old toolbar's drag handlers are cleared before the pointer changes.
void TToolbarEditor::SetToolbar(TWinControl* toolbar) {
  UnhookToolbar();
  m_toolbar = toolbar;
}

// at() throws std::out_of_range for an index outside 0..Count()-1.
TToolbarItem* TToolbarEditor::Items(int index) const { return m_items.at(static_cast<std::size_t>(index)); }

// Names are not checked for duplicates; FindItem returns the first case-insensitive match.
TToolbarItem* TToolbarEditor::AddItem(const AnsiString& name) {
  auto* item = new TToolbarItem(this);
  item->SetName(name);
  m_items.push_back(item);
  return item;
}

TToolbarItem* TToolbarEditor::FindItem(const AnsiString& name) const {
  auto it =
      std::find_if(m_items.begin(), m_items.end(), [&](TToolbarItem* item) { return SameText(item->Name(), name); });
  return it == m_items.end() ? nullptr : *it;
}

namespace {

// The nearest grid line at or after offset, counting cells of size cell + offset.
int Snap(int value, int offset, int cell) {
  // Rounds to the nearest cell start: with offset 2 and cell 23 the pitch is 25, so 40 gives (38 +
  // 12) / 25 = 2 and the result is 52, while 30 gives 1 and the result is 27.
  int pitch = cell + offset;
  int index = (value - offset + pitch / 2) / pitch;
  // Division truncates toward zero; forcing index 0 puts any point left of the first cell onto
  // that cell, so -20 gives 2.
  if (value - offset + pitch / 2 < 0) index = 0;
  return offset + std::max(0, index) * pitch;
}

}  // namespace

TPoint TToolbarEditor::SnapToGrid(int x, int y) const {
  TPoint point{x, y};
  if (m_options & toSnapToGrid) {
    point.x = Snap(x, m_gridX, ButtonWidth);
    point.y = Snap(y, m_gridY, ButtonHeight);
  }
  if ((m_options & toSnapToToolbar) && m_toolbar) {
    TRect area = m_toolbar->AlignRect();
    // Keeps the whole button inside the area; max(0, …) keeps the upper bound from falling below
    // the lower one on a toolbar smaller than a button.
    point.x = std::clamp(point.x, 0, std::max(0, area.Right - ButtonWidth));
    point.y = std::clamp(point.y, 0, std::max(0, area.Bottom - ButtonHeight));
    // With offset 0 and a right edge of 100, x is clamped to 77, which snaps to 69; the loop steps
    // x down to 69.
    if (m_options & toSnapToGrid) {
      // Clamping may leave the grid: step back onto the last whole cell.
      while (point.x > 0 && point.x != Snap(point.x, m_gridX, ButtonWidth)) --point.x;
      while (point.y > 0 && point.y != Snap(point.y, m_gridY, ButtonHeight)) --point.y;
    }
  }
  return point;
}

// MakeButton hands back an existing button, so dropping a button already on the toolbar moves it
// there; the result is null when no toolbar is set.
TToolbarButton* TToolbarEditor::PlaceButton(TToolbarItem* item, int x, int y) {
  TToolbarButton* button = item->MakeButton();
  if (!button) return nullptr;
  TPoint place = SnapToGrid(x, y);
  button->SetBounds(place.x, place.y, ButtonWidth, ButtonHeight);
  button->Show();
  return button;
}

// Called by MakeButton, so a button made while customising is set up like the ones that already
// existed.
void TToolbarEditor::ButtonMade(TToolbarButton* button) {
  if (m_customizing) BeginButtonCustomizing(button);
}

void TToolbarEditor::BeginButtonCustomizing(TToolbarButton* button) {
  // The state is saved before it is forced to enabled and visible, so RestoreState gives back what
  // the button had before customising.
  button->RememberState();
  button->SetEnabled(true);
  button->SetVisible(true);
  button->SetDragMode(dmAutomatic);
  // A drop onto a button is a drop onto the toolbar at that place.
  button->OnDragOver = [this](TObject*, TObject* source, int, int, TDragState, bool& accept) {
    accept = DroppedItem(source) != nullptr;
  };
  button->OnDragDrop = [this, button](TObject*, TObject* source, int x, int y) {
    // x and y are relative to the button; adding its Left and Top gives toolbar coordinates, e.g.
    // a drop at (5, 3) on a button at (50, 0) places at (55, 3) before snapping.
    if (TToolbarItem* item = DroppedItem(source)) PlaceButton(item, button->Left() + x, button->Top() + y);
  };
}

// Undoes BeginButtonCustomizing and puts back the state it remembered.
void TToolbarEditor::EndButtonCustomizing(TToolbarButton* button) {
  button->SetDragMode(dmManual);
  button->OnDragOver = nullptr;
  button->OnDragDrop = nullptr;
  button->RestoreState();
}

// A second call only shows the form again; the form is made once, owned by the editor, and kept
// between sessions.
void TToolbarEditor::Customize() {
  if (m_customizing) {
    m_customizeForm->Show();
    return;
  }
  m_customizing = true;
  for (TToolbarItem* item : m_items) {
    if (TToolbarButton* button = item->Button()) BeginButtonCustomizing(button);
  }
  HookToolbar();
  if (!m_customizeForm) {
    m_customizeForm = new TToolbarCustomizeForm(this, this);
    // Whoever deletes the window, the editor must not keep pointing at it.
    m_customizeForm->OnDestroy = [this](TObject*) {
      // The pointer is cleared before EndCustomize so that it does not try to hide a form that is
      // being destroyed.
      m_customizeForm = nullptr;
      EndCustomize();
    };
  }
  m_customizeForm->Show();
}

void TToolbarEditor::EndCustomize() {
  if (!m_customizing) return;
  m_customizing = false;
  UnhookToolbar();
  for (TToolbarItem* item : m_items) {
    if (TToolbarButton* button = item->Button()) EndButtonCustomizing(button);
  }
  // Must come after the flag is cleared, because UpdateButtons does nothing while customising; it
  // then overrides each restored enabled state with the menu item's.
  UpdateButtons();
  if (m_customizeForm && m_customizeForm->Visible()) m_customizeForm->Hide();
}

void TToolbarEditor::UpdateButtons() {
  if (m_customizing) return;
  for (TToolbarItem* item : m_items) {
    TToolbarButton* button = item->Button();
    // Buttons whose item has no menu item keep their current enabled state.
    if (button && item->MenuItem()) button->SetEnabled(item->MenuItem()->Enabled());
  }
}

TToolbarItem* TToolbarEditor::DroppedItem(TObject* source) const {
  if (auto* button = dynamic_cast<TToolbarButton*>(source)) {
    return button->Item()->Editor() == this ? button->Item() : nullptr;
  }
  // A drag from the command list gives the selected command's item, or null when no row is
  // selected.
  if (m_customizeForm && source == m_customizeForm->CommandList) return m_customizeForm->SelectedItem();
  return nullptr;
}

void TToolbarEditor::HookToolbar() {
  if (!m_toolbar) return;
  // These handlers replace any the toolbar had, and UnhookToolbar sets them to null rather than
  // restoring them.
  m_toolbar->OnDragOver = [this](TObject*, TObject* source, int, int, TDragState, bool& accept) {
    accept = DroppedItem(source) != nullptr;
  };
  m_toolbar->OnDragDrop = [this](TObject*, TObject* source, int x, int y) {
    if (TToolbarItem* item = DroppedItem(source)) PlaceButton(item, x, y);
  };
}

void TToolbarEditor::UnhookToolbar() {
  if (!m_toolbar) return;
  m_toolbar->OnDragOver = nullptr;
  m_toolbar->OnDragDrop = nullptr;
}
