// TControl: a visible component backed by one Qt widget, placed in its parent's client area.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "ui/TComponent.h"
#include "ui/TFont.h"
#include "ui/VclTypes.h"

class QWidget;
class QEvent;
class QObject;
class TWinControl;
class TPopupMenu;
class ControlEventFilter;

class TControl : public TComponent {
public:
  // Takes ownership of widget.
  TControl(TComponent* AOwner, QWidget* widget);
  ~TControl() override;

  QWidget* Widget() const { return m_widget; }

  TWinControl* Parent() const { return m_parent; }
  virtual void SetParent(TWinControl* parent);

  // Bounds, relative to the parent's client area (forms: on the screen, frame included).
  virtual int Left() const;
  virtual int Top() const;
  virtual int Width() const;
  virtual int Height() const;
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {Left(), Top(), Left() + Width(), Top() + Height()}; }
  virtual int ClientWidth() const;
  virtual int ClientHeight() const;
  virtual void SetClientWidth(int width);
  virtual void SetClientHeight(int height);
  TRect ClientRect() const { return {0, 0, ClientWidth(), ClientHeight()}; }
  TPoint ClientToScreen(TPoint point) const;
  TPoint ScreenToClient(TPoint point) const;

  // Changing the alignment, visibility or size of an aligned control re-aligns its parent.
  TAlign Align() const { return m_align; }
  void SetAlign(TAlign align);

  bool Visible() const { return m_visible; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible and every parent visible.
  bool Showing() const;

  bool Enabled() const { return m_enabled; }
  virtual void SetEnabled(bool enabled);

  // Caption and Text are one string, as in the class library.
  virtual AnsiString Caption() const;
  virtual void SetCaption(const AnsiString& caption);
  AnsiString Text() const { return Caption(); }
  void SetText(const AnsiString& text) { SetCaption(text); }

  // The hint becomes the tool tip while ShowHint is on (ParentShowHint: the parent's setting).
  const AnsiString& Hint() const { return m_hint; }
  void SetHint(const AnsiString& hint);
  bool ShowHint() const;
  void SetShowHint(bool show);
  bool ParentShowHint() const { return m_parentShowHint; }
  void SetParentShowHint(bool parent);

  TCursor Cursor() const { return m_cursor; }
  void SetCursor(TCursor cursor);

  // A control with a popup menu shows that menu on a right click, never Qt's own context menu.
  TPopupMenu* PopupMenu() const { return m_popupMenu; }
  void SetPopupMenu(TPopupMenu* menu);

  TFont* Font() { return &m_font; }
  TColor Color() const { return m_colour; }
  virtual void SetColor(TColor colour);

  // dmAutomatic: a left-button drag starts a drag of this control, which drop targets receive
  // as the Source of OnDragOver and OnDragDrop.
  TDragMode DragMode() const { return m_dragMode; }
  void SetDragMode(TDragMode mode) { m_dragMode = mode; }
  void BeginDrag(bool immediate);
  // The drop target side, as a drop arriving here runs it; tests call these directly.
  bool DragOver(TObject* source, int x, int y, TDragState state);
  void DragDrop(TObject* source, int x, int y);

  void BringToFront();
  void SendToBack();
  void Repaint();
  void Invalidate();
  void Refresh() { Repaint(); }
  void Update();

  // Runs OnClick (inside the layer's catch when it comes from the user).
  virtual void Click();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TNotifyEvent OnResize;

protected:
  // The widget that receives mouse events (a scroll area's viewport); default: Widget().
  virtual QWidget* MouseWidget() const { return m_widget; }
  // Mouse presses and releases become OnClick for controls that have no click signal of their own.
  void SetClicksFromMouse(bool on) { m_clicksFromMouse = on; }
  // Installs the event hooks on another widget of this control (called for MouseWidget()).
  void HookWidget(QWidget* widget);
  // Installs only the event hook, on an object that is no widget (a form's window handle).
  void HookObject(QObject* object);
  // Called for every event of a hooked widget; true swallows it.
  virtual bool FilterEvent(QObject* watched, QEvent* event);
  // Tells the parent to re-align when this control is aligned.
  void RequestAlign();
  // Sets the widget's geometry without asking the parent to re-align (the layout itself uses it).
  virtual void ApplyBounds(int left, int top, int width, int height);
  void ApplyToolTip();
  void StoreVisible(bool visible) { m_visible = visible; }

private:
  friend class TWinControl;
  friend class ControlEventFilter;
  bool HandleMouse(QObject* watched, QEvent* event);
  bool HandleDrag(QEvent* event);
  void ShowPopup(const TPoint& global);

  QPointer<QWidget> m_widget;
  std::unique_ptr<ControlEventFilter> m_filter;
  TWinControl* m_parent = nullptr;
  TAlign m_align = alNone;
  bool m_visible = true;
  bool m_enabled = true;
  AnsiString m_hint;
  bool m_showHint = false;
  bool m_parentShowHint = true;
  TCursor m_cursor = crDefault;
  TPopupMenu* m_popupMenu = nullptr;
  TFont m_font;
  TColor m_colour = clDefault;
  TDragMode m_dragMode = dmManual;
  bool m_clicksFromMouse = false;
  bool m_pressed = false;
  TPoint m_pressPoint;
};

// Maps a Qt key to the virtual-key code that key-down handlers receive (0: none).
WORD VirtualKeyFromQt(int qtKey);
// The Qt cursor shape (Qt::CursorShape) of a class-library cursor.
int QtCursorShape(TCursor cursor);
// The shift state of Qt's keyboard modifiers and mouse buttons.
TShiftState ShiftStateFromQt(int modifiers, int buttons);
