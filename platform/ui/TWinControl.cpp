// Child controls, their alignment, focus and keyboard events.
#include "ui/TWinControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "rtl/Exception.h"
#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"

TWinControl::TWinControl(TComponent* AOwner, QWidget* widget) : TControl(AOwner, widget) {}

TWinControl::~TWinControl() {
  // BeginDestroy comes first so AlignControls returns early while each child deletes itself.
  BeginDestroy();
  // Child controls go with their parent, as in the class library, whoever owns them.
  while (!m_controls.empty()) delete m_controls.back();
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) RaiseListIndexError(index);
  return m_controls[static_cast<std::size_t>(index)];
}

void TWinControl::WatchClientWidget() {
  // A separate client widget is hooked so its resizes reach FilterEvent and realign the children.
  if (ClientWidget() != Widget()) HookWidget(ClientWidget());
}

void TWinControl::InsertControl(TControl* control) {
  m_controls.push_back(control);
  // Only windowed controls join the tab chain, appended in the order they are inserted.
  if (auto* focusable = dynamic_cast<TWinControl*>(control)) m_tabOrder.push_back(focusable);
}

void TWinControl::RemoveControl(TControl* control) {
  auto it = std::find(m_controls.begin(), m_controls.end(), control);
  if (it != m_controls.end()) m_controls.erase(it);
  // Every occurrence is removed; for a non-windowed control this changes nothing.
  m_tabOrder.erase(std::remove(m_tabOrder.begin(), m_tabOrder.end(), control), m_tabOrder.end());
  control->m_parent = nullptr;
  // Realigning is needed only when the removed control took part in the alignment.
  if (control->Align() != alNone && control->Visible()) AlignControls();
}

TRect TWinControl::AlignRect() const {
  QWidget* client = ClientWidget();
  return {0, 0, client->width(), client->height()};
}

void TWinControl::ApplyBounds(int left, int top, int width, int height) {
  // Only a change of size realigns the children; a move alone does not.
  QSize before = Widget()->size();
  TControl::ApplyBounds(left, top, width, height);
  if (Widget()->size() != before) AlignControls();
}

void TWinControl::EnableAlign() {
  // Disables nest; alignment runs once, at the last enable, and only if it was asked for
  // meanwhile; an enable at zero is ignored.
  if (m_alignDisabled > 0 && --m_alignDisabled == 0 && m_alignPending) AlignControls();
}

void TWinControl::AlignControls() {
  if (Destroying()) return;
  // Requests while disabled or while aligning, when a child's ApplyBounds calls back here, are
  // only recorded.
  if (m_alignDisabled > 0 || m_aligning) {
    m_alignPending = true;
    return;
  }
  m_aligning = true;
  m_alignPending = false;
  TRect rest = AlignRect();
  // Top controls take the full width first, then bottom, then left and right the height left
  // between them, then client the rest; for a 300-high area, a top control 20 high and a bottom
  // one 19 high leave left controls 261 high from y 20.
  auto place = [&](TAlign align, bool fromLast) {
    std::vector<TControl*> group;
    for (TControl* c : m_controls)
      if (c->Align() == align && c->Visible()) group.push_back(c);
    // Bottom and right groups run from the last control, so the last one in the list ends up
    // nearest the edge.
    if (fromLast) std::reverse(group.begin(), group.end());
    for (TControl* c : group) {
      int w = c->Width(), h = c->Height();
      switch (align) {
        case alTop:
          c->ApplyBounds(rest.Left, rest.Top, rest.Width(), h);
          rest.Top += h;
          break;
        case alBottom:
          c->ApplyBounds(rest.Left, rest.Bottom - h, rest.Width(), h);
          rest.Bottom -= h;
          break;
        case alLeft:
          c->ApplyBounds(rest.Left, rest.Top, w, rest.Height());
          rest.Left += w;
          break;
        case alRight:
          c->ApplyBounds(rest.Right - w, rest.Top, w, rest.Height());
          rest.Right -= w;
          break;
        // alClient controls each get the whole remaining rectangle, so several of them overlap.
        default: c->ApplyBounds(rest.Left, rest.Top, rest.Width(), rest.Height()); break;
      }
    }
  };
  place(alTop, false);
  place(alBottom, true);
  place(alLeft, false);
  place(alRight, true);
  place(alClient, false);
  m_aligning = false;
}

int TWinControl::TabOrder() const {
  auto* parent = dynamic_cast<TWinControl*>(Parent());
  if (!parent) return -1;
  auto it = std::find(parent->m_tabOrder.begin(), parent->m_tabOrder.end(), this);
  // -1 when there is no windowed parent or the control is not in its chain.
  return it == parent->m_tabOrder.end() ? -1 : static_cast<int>(it - parent->m_tabOrder.begin());
}

void TWinControl::SetTabOrder(int order) {
  auto* parent = Parent();
  if (!parent) return;
  auto& chain = parent->m_tabOrder;
  chain.erase(std::remove(chain.begin(), chain.end(), this), chain.end());
  // The position is clamped: -5 puts the control first, a position past the end puts it last.
  chain.insert(chain.begin() + std::clamp(order, 0, static_cast<int>(chain.size())), this);
  parent->ApplyTabOrder();
}

void TWinControl::ApplyTabOrder() {
  // Each consecutive pair is linked, so Qt moves focus along the chain in order.
  for (std::size_t i = 1; i < m_tabOrder.size(); ++i)
    QWidget::setTabOrder(m_tabOrder[i - 1]->KeyWidget(), m_tabOrder[i]->KeyWidget());
}

void TWinControl::SetFocus() {
  QWidget* target = KeyWidget();
  target->setFocus(Qt::OtherFocusReason);
  // Activating the window lets the focus take effect when the window is not active.
  if (QWidget* window = target->window()) window->activateWindow();
}

bool TWinControl::Focused() const { return KeyWidget()->hasFocus(); }

bool TWinControl::CanFocus() const { return Widget()->isVisible() && Widget()->isEnabled(); }

bool TWinControl::FilterEvent(QObject* watched, QEvent* event) {
  if (watched == ClientWidget() && event->type() == QEvent::Resize) {
    AlignControls();
    // A separate client widget's resize is not filtered further; when the client is the widget
    // itself, the key handling below still runs.
    if (watched != Widget()) return false;
  }
  if (watched == KeyWidget()) {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (HandleKey(event)) return true;
        break;
      case QEvent::FocusIn:
        if (OnEnter) CallHandler([&] { OnEnter(this); });
        break;
      case QEvent::FocusOut:
        if (OnExit) CallHandler([&] { OnExit(this); });
        break;
      default: break;
    }
  }
  return TControl::FilterEvent(watched, event);
}

bool TWinControl::HandleKey(QEvent* event) {
  // The replayed event passes straight through to the control.
  if (m_keyReplay) return false;
  auto* keyEvent = static_cast<QKeyEvent*>(event);
  WORD key = VirtualKeyFromQt(keyEvent->key());
  TShiftState shift = ShiftStateFromQt(keyEvent->modifiers(), QApplication::mouseButtons());
  if (event->type() == QEvent::KeyRelease) {
    if (OnKeyUp && key) CallHandler([&] { OnKeyUp(this, key, shift); });
    // A release is swallowed only when OnKeyUp ran and set a nonzero key to 0.
    return OnKeyUp && key == 0 && VirtualKeyFromQt(keyEvent->key()) != 0;
  }
  if (OnKeyDown && key) {
    CallHandler([&] { OnKeyDown(this, key, shift); });
    // Zeroing the key in OnKeyDown swallows the press, and OnKeyPress does not run.
    if (key == 0) return true;
  }
  if (!OnKeyPress) return false;
  QString text = keyEvent->text();
  // Only events producing exactly one character reach OnKeyPress.
  if (text.size() != 1) return false;
  // The handler sees the character as its Windows-1252 byte.
  AnsiString bytes = EncodeText(text, TextEncoding::Windows1252);
  char original = bytes[0];
  char typed = original;
  CallHandler([&] { OnKeyPress(this, typed); });
  // A handler that sets the character to 0 swallows the key.
  if (typed == 0) return true;
  if (typed == original) return false;
  // The handler changed the character: the control receives the new one instead.
  QString replacement = DecodeText(std::string_view(&typed, 1), TextEncoding::Windows1252);
  // The new event carries no key code, only the replacement text and the original modifiers.
  QKeyEvent changed(QEvent::KeyPress, 0, keyEvent->modifiers(), replacement);
  // The flag lets HandleKey pass the new event through; without it the handlers would run again on
  // their own replacement.
  m_keyReplay = true;
  QApplication::sendEvent(KeyWidget(), &changed);
  m_keyReplay = false;
  return true;
}
