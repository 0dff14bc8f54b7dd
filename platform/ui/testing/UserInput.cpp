// Simulated user input for window tests.
#include "UserInput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>

#include "ansitext/AnsiText.h"
#include "ui/TApplication.h"
#include "ui/TButton.h"
#include "ui/TComboBox.h"
#include "ui/TForm.h"
#include "ui/TMenuItem.h"
#include "ui/TPageControl.h"

namespace UserInput {

void EnsureApplication() { Application->Initialize(); }

void SetProgramPath(const AnsiString& path) { Application->SetExeName(path); }

void ProcessEvents() { QApplication::processEvents(QEventLoop::AllEvents); }

// The condition is tested before any pumping, so one that already holds returns true at once, even
// with timeoutMs 0.
bool RunUntil(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    // The time is checked only between rounds, so a call can run slightly past timeoutMs before
    // giving up.
    if (timer.elapsed() >= timeoutMs) return false;
    // Each round pumps for at most 20 ms, then sleeps 1 ms so the loop does not spin.
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

// click() emits the button's click signals without any mouse events, so the button's position on
// screen plays no part.
void ClickButton(TButton* button) { static_cast<QPushButton*>(button->Widget())->click(); }

namespace {
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at) {
  QPointF local(at);
  QPointF global(widget->mapToGlobal(at));
  // Left button only: it counts as held during press and double-click, and as released afterwards,
  // as buttons() reports for real input.
  Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

QPoint PointIn(TControl* control, int x, int y) {
  QWidget* w = control->Widget();
  // A negative x picks the centre and ignores y: an 80 by 24 widget gives (40, 12).
  return x < 0 ? QPoint(w->width() / 2, w->height() / 2) : QPoint(x, y);
}

// The deepest child at the point receives mouse events, as on screen.
QWidget* TargetAt(QWidget* widget, QPoint& at) {
  QWidget* child = widget->childAt(at);
  // No child at the point: the control's own widget gets the event and the point is left
  // unchanged.
  if (!child) return widget;
  // The point is moved into the child's coordinates: a child at (10, 5) turns (40, 12) into (30,
  // 7).
  at = child->mapFrom(widget, at);
  return child;
}
}  // namespace

void ClickControl(TControl* control, int x, int y) {
  QPoint at = PointIn(control, x, y);
  QWidget* target = TargetAt(control->Widget(), at);
  // sendEvent delivers synchronously, so the press and release handlers have run when this
  // returns.
  SendMouse(target, QEvent::MouseButtonPress, at);
  SendMouse(target, QEvent::MouseButtonRelease, at);
}

void DoubleClickControl(TControl* control, int x, int y) {
  QPoint at = PointIn(control, x, y);
  QWidget* target = TargetAt(control->Widget(), at);
  // The same four events Qt sees for a real double click: press, release, double-click, release.
  SendMouse(target, QEvent::MouseButtonPress, at);
  SendMouse(target, QEvent::MouseButtonRelease, at);
  SendMouse(target, QEvent::MouseButtonDblClick, at);
  SendMouse(target, QEvent::MouseButtonRelease, at);
}

// Triggers the item's QAction directly; no menu is opened.
void ChooseMenuItem(TMenuItem* item) { item->Action()->trigger(); }

void SelectTab(TPageControl* pageControl, int tabIndex) {
  // Sets the index on the tab bar, so its currentChanged signal fires as it would after a click on
  // the tab.
  pageControl->TabWidget()->tabBar()->setCurrentIndex(tabIndex);
}

void PressKey(QWidget* widget, int qtKey, int modifiers) {
  // No text is attached to these events, so a widget that inserts typed text receives nothing;
  // TypeText sends characters.
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers));
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::KeyboardModifiers(modifiers));
  QApplication::sendEvent(widget, &release);
}

// A character above U+FFFF comes as one key giving both its surrogates, as a keyboard gives it.
void TypeText(QWidget* widget, const AnsiString& text) {
  const QString typed = ToQString(text);
  for (qsizetype i = 0; i < typed.size(); ++i) {
    const QChar c = typed[i];
    // A high surrogate with no low one after it is sent alone as an ordinary key.
    const bool pair = c.isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate();
    const QString keyText = typed.mid(i, pair ? 2 : 1);
    if (pair) ++i;
    // ASCII letters of either case map by their upper-case letter: 'e' becomes 'E', so the key is
    // Key_A + 4, Key_E.
    int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
    // CR and LF each become Return with their own text, so a CR LF pair gives two Return presses.
    if (c == '\r' || c == '\n') key = Qt::Key_Return;
    // The pair is sent as Key_unknown carrying both surrogates as its text.
    if (pair) key = Qt::Key_unknown;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyText);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, keyText);
    QApplication::sendEvent(widget, &release);
  }
}

void TypeIntoCombo(TComboBox* combo, const AnsiString& text) {
  auto* box = static_cast<QComboBox*>(combo->Widget());
  // A combo that cannot be edited has no line edit, and then nothing is typed.
  if (QLineEdit* edit = box->lineEdit()) TypeText(edit, text);
}

void PickFromCombo(TComboBox* combo, int index) {
  auto* box = static_cast<QComboBox*>(combo->Widget());
  box->setCurrentIndex(index);
  // setCurrentIndex alone does not emit activated, so it is emitted here for handlers connected to
  // it.
  emit box->activated(index);
}

void CloseWindow(TForm* form) {
  QCloseEvent event;
  // A plain QCloseEvent, delivered synchronously straight to the form's widget.
  QApplication::sendEvent(form->Widget(), &event);
}

}  // namespace UserInput
