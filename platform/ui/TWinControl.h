// TWinControl: a control that takes the keyboard focus and holds child controls, which it lays
// out by their Align in creation order (its own layout, not a QLayout):
//   alTop    from the top edge down, the first created on top;
//   alBottom from the bottom edge up, the last created at the very bottom;
//   alLeft   from the left edge, the first created leftmost;
//   alRight  from the right edge, the last created rightmost;
//   alClient the rest. Hidden controls take no room; alNone controls keep their bounds.
// So a form lists its controls in the order they appear top to bottom, left to right.
#pragma once

#include <vector>

#include "ui/TControl.h"

class TWinControl : public TControl {
public:
  TWinControl(TComponent* AOwner, QWidget* widget);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(m_controls.size()); }
  // EListError outside 0..ControlCount()-1.
  TControl* Controls(int index) const;

  // The widget that child controls are placed in (a form's area below its menu bar).
  virtual QWidget* ClientWidget() const { return Widget(); }
  // The part of the client area that aligned children share (a panel's bevel is left out).
  virtual TRect AlignRect() const;
  void AlignControls();
  // Batches alignment: nothing is re-aligned until the matching EnableAlign.
  void DisableAlign() { ++m_alignDisabled; }
  void EnableAlign();

  // The position among the parent's focusable children when Tab moves the focus.
  int TabOrder() const;
  void SetTabOrder(int order);

  virtual void SetFocus();
  bool Focused() const;
  bool CanFocus() const;

  // Key-down runs first; setting Key to 0 swallows the key. Key-press gets the character
  // (Enter is '\r', Backspace '\b', Escape 27); setting it to 0 swallows the character.
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

protected:
  bool FilterEvent(QObject* watched, QEvent* event) override;
  // A new size re-aligns the children at once (a hidden widget gets no resize event).
  void ApplyBounds(int left, int top, int width, int height) override;
  // The widget whose key events reach the handlers (default: Widget()).
  virtual QWidget* KeyWidget() const { return Widget(); }
  virtual void InsertControl(TControl* control);
  virtual void RemoveControl(TControl* control);
  // Hooks the client widget so that resizing it re-aligns the children.
  void WatchClientWidget();

private:
  friend class TControl;
  bool HandleKey(QEvent* event);

  void ApplyTabOrder();

  std::vector<TControl*> m_controls;
  std::vector<TWinControl*> m_tabOrder;
  int m_alignDisabled = 0;
  bool m_aligning = false;
  bool m_alignPending = false;
  bool m_keyReplay = false;
};
