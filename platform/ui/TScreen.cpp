// The screen object.
#include "ui/TScreen.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "rtl/Exception.h"
#include "ui/TControl.h"
#include "ui/TForm.h"

namespace {
// Never destroyed: forms leave the list while the application object is torn down at exit.
union ScreenStorage {
  TScreen object;
  // A union with a non-trivial member has no default constructor of its own, so this one builds
  // the TScreen explicitly.
  ScreenStorage() : object() {}
  // The empty destructor never runs TScreen's destructor, so the form list is still there whenever
  // a form removes itself.
  ~ScreenStorage() {}
} g_screen;
}  // namespace
// GetSystemMetrics and TCursorOverride reach the screen object only through this pointer.
TScreen* Screen = &g_screen.object;

ScreenMetrics TScreen::Metrics() const {
  // Injected metrics win whether or not an application exists, so layouts that depend on them get
  // fixed numbers.
  if (m_injected) return *m_injected;
  // Fallback when there is no application or no primary screen: a 1024 by 768 screen with a
  // 23-pixel caption, so the full-screen client height is 768 - 23 = 745.
  ScreenMetrics metrics{.Width = 1024,
                        .Height = 768,
                        .FullScreenClientWidth = 1024,
                        .FullScreenClientHeight = 768 - 23,
                        .CaptionHeight = 23};
  if (!qApp) return metrics;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect whole = screen->geometry();
    QRect work = screen->availableGeometry();
    // The caption height is the style's title-bar metric and comes off the work area's height; a
    // 1040-pixel work area with a 30-pixel caption gives a client height of 1010.
    int caption = qApp->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    metrics = {whole.width(), whole.height(), work.width(), work.height() - caption, caption};
  }
  return metrics;
}

void TScreen::SetCursor(TCursor cursor) {
  // Without an application no override cursor can be pushed; the shape is only recorded, so
  // Cursor() and TCursorOverride still pair up.
  if (!qApp) {
    m_cursor = cursor;
    return;
  }
  // An override is pushed only while m_cursor is not crDefault, so the old one is popped first and
  // this code never stacks more than one.
  if (m_cursor != crDefault) QApplication::restoreOverrideCursor();
  m_cursor = cursor;
  if (cursor != crDefault)
    QApplication::setOverrideCursor(QCursor(static_cast<Qt::CursorShape>(QtCursorShape(cursor))));
}

TForm* TScreen::Forms(int index) const {
  if (index < 0 || index >= FormCount()) RaiseListIndexError(index);
  return m_forms[static_cast<std::size_t>(index)];
}

TForm* TScreen::ActiveForm() const {
  // With no application the search compares each form's widget against null.
  QWidget* active = qApp ? QApplication::activeWindow() : nullptr;
  for (TForm* form : m_forms)
    if (form->Widget() == active) return form;
  return nullptr;
}

bool TScreen::StayOnTopShowing(const TForm* except) const {
  for (TForm* form : m_forms)
    if (form != except && form->FormStyle() == fsStayOnTop && form->Showing()) return true;
  return false;
}

void TScreen::RemoveForm(TForm* form) {
  // Erase-remove drops every occurrence of form; a form not in the list leaves it unchanged.
  m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), form), m_forms.end());
}

int GetSystemMetrics(int index) {
  ScreenMetrics m = Screen->Metrics();
  switch (index) {
    case SM_CXSCREEN: return m.Width;
    case SM_CYSCREEN: return m.Height;
    case SM_CYCAPTION: return m.CaptionHeight;
    case SM_CXFULLSCREEN: return m.FullScreenClientWidth;
    case SM_CYFULLSCREEN: return m.FullScreenClientHeight;
    default: return 0;
  }
}

// The previous cursor is read before the change, so nested overrides unwind in reverse order.
TCursorOverride::TCursorOverride(TCursor cursor) : m_previous(Screen->Cursor()) { Screen->SetCursor(cursor); }
TCursorOverride::~TCursorOverride() { Screen->SetCursor(m_previous); }
