// The toolbar editor's customise window.
#include "ui/ToolbarCustomizeForm.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/PlaceControl.h"
#include "ui/TButton.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "ui/TStrings.h"
#include "ui/ToolbarButton.h"
#include "ui/ToolbarEditor.h"
#include "ui/ToolbarItem.h"

// Builds every control at fixed client coordinates and then fits the form's height to the Close
// button, so the help text can grow without overlapping it.
TToolbarCustomizeForm::TToolbarCustomizeForm(TComponent* AOwner, TToolbarEditor* editor)
    : TForm(AOwner), m_editor(editor) {
  SetCaption("Toolbar Editor");
  SetBorderStyle(bsToolWindow);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(330);
  SetClientHeight(260);

  CategoryLabel = PlaceCaptioned<TLabel>(this, this, "", 8, 8, 120, 16, "Categories:");
  CategoryList = PlaceControl<TListBox>(this, this, "", 8, 26, 110, 160);
  // The category list is filled once, here, so categories the editor gains after the form exists
  // do not show in it.
  for (const AnsiString& category : m_editor->Categories()) CategoryList->Items()->Add(category);
  // ItemIndex is -1 when no row is selected; ShowCategory then leaves the command list empty.
  CategoryList->OnClick = [this](TObject*) { ShowCategory(CategoryList->ItemIndex()); };

  CommandLabel = PlaceCaptioned<TLabel>(this, this, "", 126, 8, 196, 16, "Commands:");
  CommandList = PlaceControl<TListBox>(this, this, "", 126, 26, 196, 160);
  // With automatic dragging, the drag source is CommandList itself, and the editor's DroppedItem
  // turns that into the selected command's item.
  CommandList->SetDragMode(dmAutomatic);

  // The help text takes the lines it needs at its width; the Close button stands below it.
  HelpLabel = PlaceControl<TLabel>(this, this, "", 8, 192, 314, 16);
  HelpLabel->SetWordWrap(true);
  HelpLabel->SetCaption("Drag a command onto the toolbar to add its button; drag a button back here to remove it.");

  // The button sits 8 below the label's bottom but never above 228; if the wrapped label were 32
  // high, its bottom would be 192 + 32 = 224, so the top would be 232.
  CloseButton = PlaceCaptioned<TButton>(this, this, "", 247, std::max(228, HelpLabel->Top() + HelpLabel->Height() + 8),
                                        75, 25, "Close");
  CloseButton->SetCancel(true);
  CloseButton->OnClick = [this](TObject*) { Close(); };
  // With the top at 228 this gives 228 + 25 + 7 = 260, the height set above.
  SetClientHeight(CloseButton->Top() + CloseButton->Height() + 7);

  // Both lists and the bare form take a dropped button, so a button dropped anywhere on the window
  // is removed.
  AcceptButtonDrops(CommandList);
  AcceptButtonDrops(CategoryList);
  AcceptButtonDrops(this);
  // Any way of hiding the window ends customising; EndCustomize clears its flag before hiding the
  // form, so the second call this causes returns at once.
  OnHide = [this](TObject*) { m_editor->EndCustomize(); };

  // Without categories nothing is selected and the command list stays empty.
  if (!m_editor->Categories().empty()) {
    CategoryList->SetItemIndex(0);
    ShowCategory(0);
  }
}

// m_shown holds one item per command row in the same order, so a row index is also an index into
// m_shown; both are cleared first, so an index out of range leaves them empty.
void TToolbarCustomizeForm::ShowCategory(int index) {
  m_shown.clear();
  CommandList->Clear();
  const auto& categories = m_editor->Categories();
  if (index < 0 || index >= static_cast<int>(categories.size())) return;
  for (int i = 0; i < m_editor->Count(); ++i) {
    TToolbarItem* item = m_editor->Items(i);
    // Categories match without regard to case.
    if (!SameText(item->Category(), categories[static_cast<std::size_t>(index)])) continue;
    m_shown.push_back(item);
    CommandList->Items()->Add(item->Description());
  }
}

TToolbarItem* TToolbarCustomizeForm::SelectedItem() const {
  int index = CommandList->ItemIndex();
  // Covers -1 (no selection) as well as a row with no item.
  if (index < 0 || index >= static_cast<int>(m_shown.size())) return nullptr;
  return m_shown[static_cast<std::size_t>(index)];
}

void TToolbarCustomizeForm::AcceptButtonDrops(TControl* target) {
  target->OnDragOver = [this](TObject*, TObject* source, int, int, TDragState, bool& accept) {
    auto* button = dynamic_cast<TToolbarButton*>(source);
    // Only this editor's toolbar buttons are accepted, so dragging a command onto the lists does
    // nothing.
    accept = button && button->Item()->Editor() == m_editor;
  };
  target->OnDragDrop = [this](TObject*, TObject* source, int, int) { RemoveDroppedButton(source); };
}

void TToolbarCustomizeForm::RemoveDroppedButton(TObject* source) {
  auto* button = dynamic_cast<TToolbarButton*>(source);
  // The drop handler re-checks the source because this is also a public method.
  if (!button || button->Item()->Editor() != m_editor) return;
  button->Hide();
  // The button is still the source of the drag that is ending; delete it once that is over.
  TToolbarItem* item = button->Item();
  // Because the timer uses the button's widget as its context, Qt drops the call if that widget is
  // destroyed first; the Button() check skips deletion when the item no longer holds this button.
  QTimer::singleShot(0, button->Widget(), [item, button] {
    if (item->Button() == button) item->DeleteButton();
  });
}
