// Controls: bounds, alignment, visibility, hints, cursors, popup menus, mouse and drag events.
#include "ui/TControl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include "ansitext/AnsiText.h"
#include "ui/ControlEventFilter.h"
#include "ui/EventDispatch.h"
#include "ui/TPopupMenu.h"
#include "ui/TWinControl.h"

namespace {

// The marker format of a drag started by BeginDrag. It carries no payload; the dragged control
// travels through g_dragSource.
const char* const kDragFormat = "application/x-orrery-control";
// The control being dragged; drags stay inside this process.
TControl* g_dragSource = nullptr;

// crDefault is handled by SetCursor. Cursors not listed fall back to the arrow.
Qt::CursorShape CursorShape(TCursor cursor) {
  switch (cursor) {
    case crArrow: return Qt::ArrowCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

// Any other value, including Qt::NoButton on moves, reports mbLeft.
TMouseButton MouseButtonFromQt(Qt::MouseButton button) {
  if (button == Qt::RightButton) return mbRight;
  if (button == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

}  // namespace

int QtCursorShape(TCursor cursor) { return CursorShape(cursor); }

// Held mouse buttons also go into the state. For example, Ctrl with the left button down gives
// ssCtrl | ssLeft.
TShiftState ShiftStateFromQt(int modifiers, int buttons) {
  TShiftState state = 0;
  if (modifiers & Qt::ShiftModifier) state |= ssShift;
  if (modifiers & Qt::AltModifier) state |= ssAlt;
  if (modifiers & Qt::ControlModifier) state |= ssCtrl;
  if (buttons & Qt::LeftButton) state |= ssLeft;
  if (buttons & Qt::RightButton) state |= ssRight;
  if (buttons & Qt::MiddleButton) state |= ssMiddle;
  return state;
}

WORD VirtualKeyFromQt(int key) {
  // Qt's codes for A–Z and 0–9 equal their ASCII codes, as the virtual-key codes do, so they pass
  // through unchanged.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return static_cast<WORD>(key);
  // Function keys map by offset: Key_F5 is Key_F1 + 4 and becomes VK_F1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
  }
}

TControl::TControl(TComponent* AOwner, QWidget* widget)
    : TComponent(AOwner), m_widget(widget), m_filter(std::make_unique<ControlEventFilter>(this)), m_font(widget) {
  widget->hide();  // shown once it has a parent (or, for a form, when it is shown)
  // Hooking installs the event filter, so FilterEvent sees the widget's events, and enables drops
  // on it.
  HookWidget(widget);
}

TControl::~TControl() {
  BeginDestroy();
  // Clearing the drag source keeps a drop still in progress from reporting a destroyed control.
  if (g_dragSource == this) g_dragSource = nullptr;
  if (m_parent) m_parent->RemoveControl(this);
  // m_widget is a QPointer, so a widget Qt has already deleted shows up as null here and is not
  // deleted twice.
  if (m_widget) {
    // With signals blocked, signals the widget emits while it is deleted reach no handler of this
    // half-destroyed control.
    m_widget->blockSignals(true);
    delete m_widget.data();
  }
}

void TControl::HookWidget(QWidget* widget) {
  HookObject(widget);
  // Drops must be accepted on every hooked widget for HandleDrag to receive DragEnter, DragMove
  // and Drop.
  widget->setAcceptDrops(true);
}

void TControl::HookObject(QObject* object) { object->installEventFilter(m_filter.get()); }

void TControl::SetParent(TWinControl* parent) {
  if (parent == m_parent) return;
  if (m_parent) m_parent->RemoveControl(this);
  m_parent = nullptr;
  if (!parent) {
    m_widget->hide();
    m_widget->setParent(nullptr);
    return;
  }
  // The geometry is kept across the reparent so the control keeps the same coordinates in the new
  // client area.
  QRect geometry = m_widget->geometry();
  // The widget goes into ClientWidget(), which makes its bounds relative to the client area.
  m_widget->setParent(parent->ClientWidget());
  m_widget->setGeometry(geometry);
  m_parent = parent;
  parent->InsertControl(this);
  // Qt hides a widget whose parent changes, so the stored Visible is applied again here.
  m_widget->setVisible(m_visible);
  // The tool tip is refreshed because ShowHint may now come from the new parent.
  ApplyToolTip();
  RequestAlign();
}

int TControl::Left() const { return m_widget->x(); }
int TControl::Top() const { return m_widget->y(); }
int TControl::Width() const { return m_widget->width(); }
int TControl::Height() const { return m_widget->height(); }

void TControl::ApplyBounds(int left, int top, int width, int height) {
  // Negative sizes are clamped to 0; left and top are passed through as given.
  m_widget->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  ApplyBounds(left, top, width, height);
  RequestAlign();
}

int TControl::ClientWidth() const { return Width(); }
int TControl::ClientHeight() const { return Height(); }
// The frame is Width() minus ClientWidth(), which is 0 here and matters only for overrides. For
// example, Width 200 and ClientWidth 190 with SetClientWidth(100) gives SetWidth(110).
void TControl::SetClientWidth(int width) { SetWidth(width + (Width() - ClientWidth())); }
void TControl::SetClientHeight(int height) { SetHeight(height + (Height() - ClientHeight())); }

TPoint TControl::ClientToScreen(TPoint point) const {
  QPoint global = m_widget->mapToGlobal(QPoint(point.x, point.y));
  return {global.x(), global.y()};
}

TPoint TControl::ScreenToClient(TPoint point) const {
  QPoint local = m_widget->mapFromGlobal(QPoint(point.x, point.y));
  return {local.x(), local.y()};
}

void TControl::SetAlign(TAlign align) {
  if (align == m_align) return;
  m_align = align;
  // Unlike RequestAlign, this re-aligns even when the new value is alNone, so leaving an alignment
  // also lays out the siblings again.
  if (m_parent) m_parent->AlignControls();
}

void TControl::RequestAlign() {
  // Moving or resizing an unaligned control starts no layout.
  if (m_parent && m_align != alNone) m_parent->AlignControls();
}

void TControl::SetVisible(bool visible) {
  bool changed = visible != m_visible;
  m_visible = visible;
  // Without a parent only the flag is stored; SetParent applies it later.
  if (!m_parent) return;
  m_widget->setVisible(visible);
  if (changed && m_parent && m_align != alNone) m_parent->AlignControls();
}

// Qt's isVisible is true only when the widget and all its ancestors are shown. A deleted widget
// counts as not showing.
bool TControl::Showing() const { return m_widget && m_widget->isVisible(); }

void TControl::SetEnabled(bool enabled) {
  m_enabled = enabled;
  m_widget->setEnabled(enabled);
}

AnsiString TControl::Caption() const { return FromQString(m_widget->windowTitle()); }
void TControl::SetCaption(const AnsiString& caption) { m_widget->setWindowTitle(ToQString(caption)); }

void TControl::SetHint(const AnsiString& hint) {
  m_hint = hint;
  ApplyToolTip();
}

bool TControl::ShowHint() const {
  // With ParentShowHint set, the setting is taken from the parent chain. A control without a
  // parent uses its own m_showHint.
  if (m_parentShowHint) return m_parent ? m_parent->ShowHint() : m_showHint;
  return m_showHint;
}

void TControl::SetShowHint(bool show) {
  m_showHint = show;
  // Setting ShowHint directly turns ParentShowHint off, so this control's own value then counts.
  m_parentShowHint = false;
  ApplyToolTip();
}

void TControl::SetParentShowHint(bool parent) {
  m_parentShowHint = parent;
  ApplyToolTip();
}

void TControl::ApplyToolTip() {
  // An empty hint, or hints switched off, sets an empty tool tip, which clears any earlier one.
  m_widget->setToolTip(ShowHint() && !m_hint.empty() ? ToQString(m_hint) : QString());
  // The children are refreshed too, since any of them that follow ParentShowHint may change with
  // this control.
  if (auto* container = dynamic_cast<TWinControl*>(this))
    for (int i = 0; i < container->ControlCount(); ++i) container->Controls(i)->ApplyToolTip();
}

void TControl::SetCursor(TCursor cursor) {
  m_cursor = cursor;
  // Unsetting the cursor lets the widget inherit its parent's cursor.
  if (cursor == crDefault)
    m_widget->unsetCursor();
  else
    m_widget->setCursor(CursorShape(cursor));
}

void TControl::SetPopupMenu(TPopupMenu* menu) { m_popupMenu = menu; }

void TControl::SetColor(TColor colour) {
  m_colour = colour;
  QPalette palette = m_widget->palette();
  // Window, Base and Button are all set so plain widgets, edit fields and buttons take the colour.
  // autoFillBackground makes Qt paint the Window role.
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, ToQColor(colour));
  m_widget->setPalette(palette);
  m_widget->setAutoFillBackground(true);
}

void TControl::BringToFront() { m_widget->raise(); }
void TControl::SendToBack() { m_widget->lower(); }
void TControl::Repaint() { m_widget->repaint(); }
// Invalidate and Update both only schedule a paint; Repaint paints at once.
void TControl::Invalidate() { m_widget->update(); }
void TControl::Update() { m_widget->update(); }

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::BeginDrag(bool /*immediate*/) {
  auto* drag = new QDrag(m_widget);
  auto* data = new QMimeData;
  data->setData(kDragFormat, QByteArray());
  // setMimeData hands ownership of data to the drag.
  drag->setMimeData(data);
  g_dragSource = this;
  // exec blocks in its own event loop until the drop or the cancel. g_dragSource is set only for
  // that span, which is when HandleDrag reads it.
  drag->exec(Qt::CopyAction | Qt::MoveAction);
  g_dragSource = nullptr;
}

bool TControl::DragOver(TObject* source, int x, int y, TDragState state) {
  // Without OnDragOver, a drop is accepted exactly when OnDragDrop is set.
  if (!OnDragOver) return static_cast<bool>(OnDragDrop);
  // accept starts true, so a handler that leaves it alone accepts the drop.
  bool accept = true;
  CallHandler([&] { OnDragOver(this, source, x, y, state, accept); });
  return accept;
}

void TControl::DragDrop(TObject* source, int x, int y) {
  if (OnDragDrop) CallHandler([&] { OnDragDrop(this, source, x, y); });
}

bool TControl::FilterEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      // OnResize follows only the control's own widget, not other hooked objects. Returning false
      // lets Qt handle the resize as usual.
      if (watched == m_widget.data() && OnResize) CallHandler([&] { OnResize(this); });
      return false;
    case QEvent::ContextMenu:
      // Without a popup menu the event goes on to Qt; with one it is swallowed, so Qt's own
      // context menu never appears.
      if (!m_popupMenu) return false;
      ShowPopup({static_cast<QContextMenuEvent*>(event)->globalPos().x(),
                 static_cast<QContextMenuEvent*>(event)->globalPos().y()});
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return HandleMouse(watched, event);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return HandleDrag(event);
    default: return false;
  }
}

void TControl::ShowPopup(const TPoint& global) { m_popupMenu->PopupFor(this, global.x, global.y); }

bool TControl::HandleMouse(QObject* watched, QEvent* event) {
  auto* source = qobject_cast<QWidget*>(watched);
  // Events from hooked objects other than the mouse widget and the main widget are passed on
  // untouched.
  if (source != MouseWidget() && source != m_widget.data()) return false;
  if (source == m_widget.data() && MouseWidget() != m_widget.data()) return false;  // the viewport reports it
  auto* mouse = static_cast<QMouseEvent*>(event);
  // Viewport positions are mapped into the widget's coordinates, so handlers see one coordinate
  // system. For example, a viewport at (2, 2) reports (10, 5) as (12, 7).
  QPoint local = source == m_widget.data() ? mouse->position().toPoint()
                                           : source->mapTo(m_widget.data(), mouse->position().toPoint());
  TShiftState shift = ShiftStateFromQt(mouse->modifiers(), mouse->buttons());
  TMouseButton button = MouseButtonFromQt(mouse->button());
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // Only a left press arms the click and the automatic drag.
      m_pressed = mouse->button() == Qt::LeftButton;
      m_pressPoint = {local.x(), local.y()};
      if (OnMouseDown) CallHandler([&] { OnMouseDown(this, button, shift, local.x(), local.y()); });
      break;
    case QEvent::MouseButtonDblClick:
      // A double-click reports OnMouseDown with ssDouble added, then OnDblClick for the left
      // button only.
      if (OnMouseDown) CallHandler([&] { OnMouseDown(this, button, shift | ssDouble, local.x(), local.y()); });
      if (OnDblClick && mouse->button() == Qt::LeftButton) CallHandler([&] { OnDblClick(this); });
      break;
    case QEvent::MouseMove:
      // A drag starts while the left button is still held and the Manhattan distance from the
      // press reaches startDragDistance. For example, a press at (10, 10) and a move to (14, 13)
      // give 7.
      if (m_dragMode == dmAutomatic && m_pressed && (mouse->buttons() & Qt::LeftButton) &&
          (QPoint(m_pressPoint.x, m_pressPoint.y) - local).manhattanLength() >= QApplication::startDragDistance()) {
        // Disarming here means the release after the drag makes no click. The move event is
        // swallowed.
        m_pressed = false;
        BeginDrag(false);
        return true;
      }
      if (OnMouseMove) CallHandler([&] { OnMouseMove(this, shift, local.x(), local.y()); });
      break;
    case QEvent::MouseButtonRelease: {
      // A click needs a left press and a release inside the widget's rectangle; releasing outside
      // cancels it.
      bool click = m_pressed && mouse->button() == Qt::LeftButton && m_widget->rect().contains(local);
      m_pressed = false;
      if (OnMouseUp) CallHandler([&] { OnMouseUp(this, button, shift, local.x(), local.y()); });
      // Only controls that turned this on with SetClicksFromMouse get clicks from raw mouse
      // events.
      if (click && m_clicksFromMouse) CallHandler([&] { Click(); });
      break;
    }
    default: break;
  }
  // Mouse events always go on to Qt after the handlers run.
  return false;
}

bool TControl::HandleDrag(QEvent* event) {
  auto* drop = static_cast<QDropEvent*>(event);
  // Drags without the marker format, such as files from other programs, are left to Qt.
  if (!drop->mimeData()->hasFormat(kDragFormat)) return false;
  QPoint at = drop->position().toPoint();
  if (event->type() == QEvent::Drop) {
    // The drop is always accepted; DragDrop runs OnDragDrop only if it is set.
    drop->acceptProposedAction();
    DragDrop(g_dragSource, at.x(), at.y());
    return true;
  }
  TDragState state = event->type() == QEvent::DragEnter ? dsDragEnter : dsDragMove;
  // A refused drag is ignored so no drop is offered. The event is swallowed either way.
  if (DragOver(g_dragSource, at.x(), at.y(), state))
    drop->acceptProposedAction();
  else
    drop->ignore();
  return true;
}
