// Forms: the window, its client area and menu bar, showing, closing and modal runs.
#include "ui/TForm.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QRegion>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>

#include "ansitext/AnsiText.h"
#include "rtl/ScopeExit.h"
#include "ui/DialogHooks.h"
#include "ui/EventDispatch.h"
#include "ui/ModalWindow.h"
#include "ui/TApplication.h"
#include "ui/TButton.h"
#include "ui/TMainMenu.h"
#include "ui/TScreen.h"

// The top-level widget of a form: routes the close box and dialog keys to the form and keeps
// the menu bar and client area laid out.
class FormWindow : public QWidget {
public:
  explicit FormWindow(TForm* form) : QWidget(nullptr, Qt::Window), m_form(form) {
    // Hints show over every window of the program while one of them is active, as the class
    // library's do; Qt on its own shows them over the active window only.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      ShowToolTipsWhen(app->applicationState());
      connect(app, &QGuiApplication::applicationStateChanged, this,
              [this](Qt::ApplicationState state) { ShowToolTipsWhen(state); });
    }
  }
  void Detach() { m_form = nullptr; }

protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (m_form && !m_form->Destroying()) m_form->HandleCloseBox();
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (m_form) m_form->LayOutFrame();
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (m_form && m_form->HandleDialogKey(event->key())) return;
    QWidget::keyPressEvent(event);
  }

private:
  void ShowToolTipsWhen(Qt::ApplicationState state) {
    setAttribute(Qt::WA_AlwaysShowToolTips, state == Qt::ApplicationActive);
  }

  TForm* m_form;
};

namespace {
constexpr int kUnlimited = QWIDGETSIZE_MAX;
// How long start-up waits for a window manager to frame a window; without one the window is
// on the screen at once.
constexpr int kFrameWaitMs = 3000;
// How long a sizing waits for the window system to report it.
constexpr int kSizeWaitMs = 2000;

// Whether a stay-on-top window that the user works with is showing; a splash, which has no
// frame, is none.
bool FramedStayOnTopShowing(const TForm* except) {
  for (int i = 0; i < Screen->FormCount(); ++i) {
    const TForm* form = Screen->Forms(i);
    if (form != except && form->FormStyle() == fsStayOnTop && form->BorderStyle() != bsNone && form->Showing())
      return true;
  }
  return false;
}

// Handles events until `done` holds or `ms` have passed, sleeping while none come: the timed
// processEvents returns at once when nothing is waiting, so a loop around it would spin.
template <class Done>
void HandleEventsUntil(Done done, int ms, QEventLoop::ProcessEventsFlags flags) {
  QDeadlineTimer deadline(ms);
  QTimer wake;
  wake.setSingleShot(true);
  while (!done() && !deadline.hasExpired()) {
    wake.start(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
  }
}
}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, new FormWindow(this)) {
  m_window = static_cast<FormWindow*>(Widget());
  m_client = new QWidget(m_window);
  m_client->show();
  StoreVisible(false);
  WatchClientWidget();
  Screen->AddForm(this);
  ApplyWindowFlags();
}

TForm::~TForm() {
  if (!m_destroyFired) BeforeDestruction();
  BeginDestroy();
  Screen->RemoveForm(this);
  if (Application) Application->FormDestroyed(this);
  if (m_modalLoop) m_modalLoop->quit();
  // Owned components go while the window still exists (menus hold its menu bar).
  DestroyComponents();
  m_window->Detach();
}

void TForm::BeforeDestruction() {
  if (m_destroyFired) return;
  m_destroyFired = true;
  if (OnDestroy) CallHandler([this] { OnDestroy(this); });
}

void TForm::AfterConstruction() {
  if (m_created) return;
  m_created = true;
  if (OnCreate) CallHandler([this] { OnCreate(this); });
  if (m_pendingVisible) SetVisible(true);
}

QWidget* TForm::ClientWidget() const { return m_client; }

int TForm::Left() const { return m_window->x(); }
int TForm::Top() const { return m_window->y(); }
int TForm::Width() const { return m_window->width() + FrameExtra().width(); }
int TForm::Height() const { return m_window->height() + FrameExtra().height(); }
int TForm::ClientWidth() const { return m_window->width(); }
int TForm::ClientHeight() const { return std::max(0, m_window->height() - MenuBarHeight()); }

QSize TForm::FrameExtra() const {
  // Asked of the window itself, which follows the window manager's frame as it changes, rather
  // than of the widget, which learns of it only with the next move.
  QWindow* handle = m_window->windowHandle();
  if (!m_window->isVisible() || !handle) return {0, 0};
  QMargins frame = handle->frameMargins();
  return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

int TForm::MenuBarHeight() const {
  QMenuBar* bar = m_menu ? m_menu->MenuBar() : nullptr;
  return bar && bar->parentWidget() == m_window ? bar->sizeHint().height() : 0;
}

void TForm::LayOutFrame() {
  if (!m_client) return;
  int menuHeight = MenuBarHeight();
  if (m_menu && m_menu->MenuBar()) m_menu->MenuBar()->setGeometry(0, 0, m_window->width(), menuHeight);
  QRect client(0, menuHeight, m_window->width(), std::max(0, m_window->height() - menuHeight));
  if (m_client->geometry() != client) m_client->setGeometry(client);
  AlignControls();
}

void TForm::ApplyBounds(int left, int top, int width, int height) {
  UpdateSizeLimits();
  QSize extra = FrameExtra();
  if (extra.isNull()) {
    if (width != Width()) m_outerWidthAwaitingFrame = width;
    if (height != Height()) m_outerHeightAwaitingFrame = height;
  } else {
    m_outerWidthAwaitingFrame.reset();
    m_outerHeightAwaitingFrame.reset();
  }
  m_window->move(left, top);
  ResizeWindow(width - extra.width(), height - extra.height());
  LayOutFrame();
}

void TForm::WatchFrame() {
  QWindow* handle = m_window->windowHandle();
  if (m_frameWatched || !handle) return;
  m_frameWatched = true;
  HookObject(handle);
}

void TForm::FrameArrived() {
  if (!m_outerWidthAwaitingFrame && !m_outerHeightAwaitingFrame) return;
  QSize extra = FrameExtra();
  if (extra.isNull()) return;
  int width = m_outerWidthAwaitingFrame.value_or(Width());
  int height = m_outerHeightAwaitingFrame.value_or(Height());
  m_outerWidthAwaitingFrame.reset();
  m_outerHeightAwaitingFrame.reset();
  UpdateSizeLimits();
  if (m_windowState == wsNormal) ResizeWindow(width - extra.width(), height - extra.height());
  LayOutFrame();
}

void TForm::AwaitFrame() {
  QWindow* handle = m_window->windowHandle();
  if (!Visible() || !handle) return;
  HandleEventsUntil([handle] { return handle->isExposed(); }, kFrameWaitMs, QEventLoop::ExcludeUserInputEvents);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TForm::HasFixedBorder() const {
  return m_borderStyle == bsSingle || m_borderStyle == bsDialog || m_borderStyle == bsToolWindow;
}

void TForm::ResizeWindow(int width, int height) {
  QSize size(std::max(0, width), std::max(0, height));
  // A fixed border keeps the window at the size code gives it: the limits move with each sizing,
  // so the user (and the window manager's maximise) cannot change it.
  if (HasFixedBorder()) m_window->setFixedSize(size);
  m_window->resize(size);
}

void TForm::SetClientWidth(int width) {
  m_outerWidthAwaitingFrame.reset();
  UpdateSizeLimits();
  ResizeWindow(width, m_window->height());
  LayOutFrame();
}

void TForm::SetClientHeight(int height) {
  m_outerHeightAwaitingFrame.reset();
  UpdateSizeLimits();
  ResizeWindow(m_window->width(), std::max(0, height) + MenuBarHeight());
  LayOutFrame();
}

void TForm::SetClientHeightAndWait(int height) {
  int reports = m_sizeReports;
  int before = m_window->height();
  SetClientHeight(height);
  int asked = m_window->height();
  if (!m_window->isVisible() || asked == before) return;
  HandleEventsUntil([&] { return m_sizeReports != reports && m_window->height() == asked; }, kSizeWaitMs,
                    QEventLoop::AllEvents);
}

void TForm::GetMinMaxInfo(TMinMaxInfo&) {}

void TForm::UpdateSizeLimits() {
  if (m_inSizeLimits) return;
  m_inSizeLimits = true;
  ScreenMetrics screen = Screen->Metrics();
  TMinMaxInfo info{.ptMaxSize = {screen.Width, screen.Height},
                   .ptMaxPosition = {0, 0},
                   .ptMinTrackSize = {0, 0},
                   .ptMaxTrackSize = {kUnlimited, kUnlimited}};
  CallHandler([&] { GetMinMaxInfo(info); });
  QSize extra = FrameExtra();
  auto inner = [&](int outer, int frame) { return outer >= kUnlimited ? kUnlimited : std::max(0, outer - frame); };
  QSize minimum(inner(info.ptMinTrackSize.x, extra.width()), inner(info.ptMinTrackSize.y, extra.height()));
  QSize maximum(inner(info.ptMaxTrackSize.x, extra.width()), inner(info.ptMaxTrackSize.y, extra.height()));
  if (HasFixedBorder()) {
    m_window->setFixedSize(m_window->size());
  } else {
    m_window->setMinimumSize(minimum);
    m_window->setMaximumSize(maximum.expandedTo(minimum));
  }
  if (m_windowState == wsMaximized) {
    int width = std::min(info.ptMaxSize.x, info.ptMaxTrackSize.x);
    int height = std::min(info.ptMaxSize.y, info.ptMaxTrackSize.y);
    m_window->move(info.ptMaxPosition.x, info.ptMaxPosition.y);
    ResizeWindow(width - extra.width(), height - extra.height());
  }
  m_inSizeLimits = false;
}

void TForm::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window;
  switch (m_borderStyle) {
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    case bsDialog: flags = Qt::Dialog; break;
    case bsToolWindow:
    case bsSizeToolWin: flags = Qt::Tool; break;
    default: break;
  }
  if (m_borderStyle != bsNone) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_borderIcons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    bool sizeable = m_borderStyle == bsSizeable || m_borderStyle == bsSingle;
    if (sizeable && (m_borderIcons & biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
    if (m_borderStyle == bsSizeable && (m_borderIcons & biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (m_formStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  bool wasVisible = m_window->isVisible();
  m_window->setWindowFlags(flags);
  if (wasVisible) m_window->show();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  m_borderStyle = style;
  ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  m_borderIcons = icons;
  ApplyWindowFlags();
}

void TForm::SetPosition(TPosition position) { m_position = position; }

void TForm::SetFormStyle(TFormStyle style) {
  m_formStyle = style;
  ApplyWindowFlags();
}

void TForm::SetWindowState(TWindowState state) {
  if (state == m_windowState) return;
  TWindowState previous = m_windowState;
  if (previous == wsNormal) m_normalGeometry = m_window->geometry();
  m_windowState = state;
  if (state == wsMinimized) {
    if (Visible()) m_window->showMinimized();
    return;
  }
  if (previous == wsMinimized && Visible()) m_window->showNormal();
  if (state == wsMaximized) {
    UpdateSizeLimits();
  } else if (m_normalGeometry) {
    UpdateSizeLimits();
    if (HasFixedBorder()) m_window->setFixedSize(m_normalGeometry->size());
    m_window->setGeometry(*m_normalGeometry);
  }
  LayOutFrame();
}

void TForm::SetMenu(TMainMenu* menu) {
  if (m_menu && m_menu->MenuBar()) m_menu->MenuBar()->hide();
  m_menu = menu;
  if (QMenuBar* bar = menu ? menu->MenuBar() : nullptr) {
    bar->setParent(m_window);
    bar->show();
  }
  LayOutFrame();
}

TWinControl* TForm::ActiveControl() const {
  QWidget* focus = m_window->focusWidget();
  std::function<TWinControl*(const TWinControl*)> search = [&](const TWinControl* parent) -> TWinControl* {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      auto* child = dynamic_cast<TWinControl*>(parent->Controls(i));
      if (!child) continue;
      if (child->Widget() == focus || child->Widget()->isAncestorOf(focus)) {
        TWinControl* deeper = search(child);
        return deeper ? deeper : child;
      }
    }
    return nullptr;
  };
  return focus ? search(this) : nullptr;
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control) control->SetFocus();
}

void TForm::SetEllipticRegion(const TRect& rect) {
  m_window->setMask(QRegion(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), QRegion::Ellipse));
}

void TForm::CenterOnScreen() {
  ScreenMetrics screen = Screen->Metrics();
  m_window->move((screen.Width - Width()) / 2, (screen.Height - Height()) / 2);
}

void TForm::SetVisible(bool visible) {
  if (!m_created) {
    m_pendingVisible = visible;
    return;
  }
  if (visible == Visible()) {
    if (visible && m_windowState == wsMinimized) m_window->showMinimized();
    return;
  }
  StoreVisible(visible);
  if (visible) {
    if (m_position == poScreenCenter || m_position == poDesktopCenter) CenterOnScreen();
    UpdateSizeLimits();
    if (OnShow) CallHandler([this] { OnShow(this); });
    if (!Visible()) return;  // OnShow hid it again
    LayOutFrame();
    if (m_windowState == wsMinimized)
      m_window->showMinimized();
    else
      m_window->show();
    WatchFrame();
    UpdateSizeLimits();
    // Opened under a stay-on-top window, it would take the keyboard out of the user's sight. A
    // modal run sets its own place; the main window opens first.
    if (m_formStyle != fsStayOnTop && !m_modalLoop && Application->MainForm() != this && FramedStayOnTopShowing(this))
      RaiseOverStayOnTop(true);
  } else {
    if (OnHide) CallHandler([this] { OnHide(this); });
    m_window->hide();
    if (m_raisedOverStayOnTop) RaiseOverStayOnTop(false);
  }
}

void TForm::RaiseOverStayOnTop(bool raise) {
  m_raisedOverStayOnTop = raise;
  // Set on the window itself: the widget's own flags would hide and show it again.
  if (QWindow* handle = m_window->windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, raise);
}

void TForm::StepBackUnderStayOnTop() {
  QWidget* active = QApplication::activeWindow();
  // A box or dialog opened from it keeps it above; another of the program's windows, which the
  // user turned to, gives the stay-on-top windows their place again.
  if (!m_raisedOverStayOnTop || !active || active == m_window || QApplication::activeModalWidget()) return;
  RaiseOverStayOnTop(false);
}

void TForm::Show() {
  AfterConstruction();
  SetVisible(true);
  BringToFront();
}

void TForm::BringToFront() {
  if (!Visible()) return;
  if (m_windowState == wsMinimized) SetWindowState(wsNormal);
  m_window->raise();
  m_window->activateWindow();
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::Close() {
  if (m_modalLoop) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  switch (action) {
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree:
      // Gone from the screen at once, as the closed window the user sees; deleted once the
      // event that closed it has been handled.
      Hide();
      Release();
      break;
    default: Hide(); break;
  }
}

void TForm::HandleCloseBox() {
  CallHandler([this] { Close(); });
}

void TForm::Release() {
  QPointer<QWidget> window(m_window);
  QTimer::singleShot(0, QApplication::instance(), [window, this] {
    if (window) delete this;
  });
}

void TForm::SetModalResult(TModalResult result) {
  m_modalResult = result;
  if (m_modalLoop && result != mrNone) m_modalLoop->quit();
}

void TForm::CloseModal() {
  try {
    TCloseAction action = caNone;
    if (CloseQuery()) {
      action = caHide;
      if (OnClose) OnClose(this, action);
    }
    if (action == caNone) m_modalResult = mrNone;
  } catch (...) {
    m_modalResult = mrNone;
    ShowCurrentException();
  }
}

int TForm::ShowModal() {
  AfterConstruction();
  if (Visible() || m_modalLoop) throw Exception("Cannot make a visible window modal");
  QEventLoop loop;
  QPointer<QWidget> window(m_window);
  // Ends the modal state however the run ends, unless a handler destroyed the form meanwhile.
  ScopeExit run([this, &window] {
    if (!window) return;
    m_modalLoop = nullptr;
    m_window->setWindowModality(Qt::NonModal);
    EndModalOwnership(*m_window);
  });
  m_modalResult = mrNone;
  m_modalLoop = &loop;
  m_window->setWindowModality(Qt::ApplicationModal);
  if (Screen->StayOnTopShowing(this)) m_window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  OpenAboveOwner(*m_window);
  Show();

  QTimer::singleShot(0, m_window, [this, window] {
    bool answered = false;
    if (Hooks().modalForm) CallHandler([&] { answered = Hooks().modalForm(*this); });
    if (!window) return;  // the answer destroyed the form
    if (!answered && Unattended()) {
      std::fprintf(stderr, "unanswered modal form \"%s\" cancelled\n", Caption().c_str());
      answered = true;
    }
    if (answered && m_modalResult == mrNone) SetModalResult(mrCancel);
  });
  do {
    if (m_modalResult == mrNone) loop.exec();
    if (!window) return mrCancel;  // destroyed by a handler while it ran
    if (Application->Terminated() && m_modalResult == mrNone) m_modalResult = mrCancel;
    if (m_modalResult != mrNone) CloseModal();
    if (Application->Terminated() && m_modalResult == mrNone) m_modalResult = mrCancel;
  } while (m_modalResult == mrNone);
  Hide();
  if (m_formStyle != fsStayOnTop) m_window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  return m_modalResult;
}

TButton* TForm::FindButton(bool wantDefault) const {
  std::function<TButton*(const TWinControl*)> search = [&](const TWinControl* parent) -> TButton* {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TControl* child = parent->Controls(i);
      if (!child->Visible() || !child->Enabled()) continue;
      if (auto* button = dynamic_cast<TButton*>(child))
        if (wantDefault ? button->Default() : button->Cancel()) return button;
      if (auto* container = dynamic_cast<TWinControl*>(child))
        if (TButton* found = search(container)) return found;
    }
    return nullptr;
  };
  return search(this);
}

bool TForm::HandleDialogKey(int qtKey) {
  bool enter = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
  if (!enter && qtKey != Qt::Key_Escape) return false;
  TButton* button = FindButton(enter);
  if (!button) return false;
  CallHandler([button] { button->Click(); });
  return true;
}

bool TForm::FilterEvent(QObject* watched, QEvent* event) {
  // The window handle, not the widget (which takes a size at once when it is asked for), hears
  // of each size the window system reports. A window manager frames a window before it puts it
  // on the screen, so sizes asked for the frame can be given to it from the first exposure on.
  if (watched == m_window->windowHandle()) {
    if (event->type() == QEvent::Resize) ++m_sizeReports;
    if (event->type() == QEvent::Expose && m_window->windowHandle()->isExposed())
      CallHandler([this] { FrameArrived(); });
    return false;
  }
  if (watched == m_window) {
    if (event->type() == QEvent::WindowActivate && OnActivate) CallHandler([this] { OnActivate(this); });
    if (event->type() == QEvent::WindowDeactivate && OnDeactivate) CallHandler([this] { OnDeactivate(this); });
    // The window activated next is known once this deactivation has been handled.
    if (event->type() == QEvent::WindowDeactivate && m_raisedOverStayOnTop)
      QTimer::singleShot(0, m_window, [this] { StepBackUnderStayOnTop(); });
  }
  return TWinControl::FilterEvent(watched, event);
}
