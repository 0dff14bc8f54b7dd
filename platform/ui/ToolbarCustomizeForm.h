// The "Toolbar Editor" window of a toolbar editor: pick a category, drag one of its commands
// onto the toolbar; drag a button from the toolbar back onto the commands to remove it.
#pragma once

#include <vector>

#include "ui/TForm.h"

class TLabel;
class TListBox;
class TButton;
class TToolbarEditor;
class TToolbarItem;

class TToolbarCustomizeForm : public TForm {
public:
  TToolbarCustomizeForm(TComponent* AOwner, TToolbarEditor* editor);

  TLabel* CategoryLabel;
  TListBox* CategoryList;
  TLabel* CommandLabel;
  TListBox* CommandList;
  TLabel* HelpLabel;
  TButton* CloseButton;

  // Lists the commands of the category at index (0-based in the editor's categories).
  void ShowCategory(int index);
  // The item of the selected command, or null.
  TToolbarItem* SelectedItem() const;
  // Takes a button dragged off the toolbar: the button goes away once the drag has ended.
  void RemoveDroppedButton(TObject* source);

private:
  void AcceptButtonDrops(TControl* target);

  TToolbarEditor* m_editor;
  std::vector<TToolbarItem*> m_shown;
};
