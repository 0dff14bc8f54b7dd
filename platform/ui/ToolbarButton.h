// TToolbarButton: the speed button of a toolbar item; clicking it runs the item's menu command
// with the button as the sender.
#pragma once

#include "ui/TSpeedButton.h"

class TToolbarItem;

class TToolbarButton : public TSpeedButton {
public:
  TToolbarButton(TComponent* AOwner, TToolbarItem* item);
  ~TToolbarButton() override;

  TToolbarItem* Item() const { return m_item; }
  void Click() override;

  // The state the button had when customising began; the editor gives it back at the end.
  void RememberState();
  void RestoreState();

private:
  TToolbarItem* m_item;
  bool m_savedVisible = true;
  bool m_savedEnabled = true;
};
