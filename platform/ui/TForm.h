// TForm: a top-level window. Bounds are the window's outer bounds on the screen; child controls
// live in the client area below the menu bar.
//
// Life cycle: the constructor builds the components; OnCreate runs afterwards (CreateForm runs
// it, or the first Show/ShowModal of a form made with new). SetVisible(true) inside the
// constructor stands for a form description's Visible: the form is shown once OnCreate ran.
// OnShow runs only when the form goes from hidden to visible (never on un-minimising), OnHide
// when it goes from visible to hidden. `delete form` runs OnDestroy before any destructor.
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <optional>

#include "ui/TWinControl.h"

class QEventLoop;
class QWidget;
class TMainMenu;
class FormWindow;
class TButton;

// The sizes a window may take, as the window system asks the form for them.
struct TMinMaxInfo {
  TPoint ptMaxSize;
  TPoint ptMaxPosition;
  TPoint ptMinTrackSize;
  TPoint ptMaxTrackSize;
};

class TForm : public TWinControl {
public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;
  void BeforeDestruction() override;
  // Runs OnCreate once, then shows the form when its constructor set it visible.
  void AfterConstruction();

  QWidget* ClientWidget() const override;
  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int width) override;
  void SetClientHeight(int height) override;

  // Sets the client height and, on the screen, runs the window system's events until it
  // reports the window at that height (a window manager applies a size some time after it was
  // asked for) or a few seconds have passed. Animations that size step by step use it, so that a
  // late report of one step is not taken for the window system holding the height.
  void SetClientHeightAndWait(int height);

  void SetVisible(bool visible) override;
  // Makes the form visible, or brings it to the front when it already is.
  void Show();
  void Hide() { SetVisible(false); }
  void BringToFront();
  // Secondary form: OnCloseQuery, OnClose, then hidden (caHide), hidden and freed (caFree) or
  // minimised.
  // Main form: the same queries, then the application terminates. Modal form: ModalResult
  // becomes mrCancel.
  void Close();
  bool CloseQuery();
  // Deletes the form once the current event has been handled.
  void Release();

  // Shows the form modally; returns its ModalResult (a button's ModalResult, or mrCancel when
  // closed). Only OnShow/OnCloseQuery/OnClose/OnHide of this form run around it.
  int ShowModal();
  TModalResult ModalResult() const { return m_modalResult; }
  void SetModalResult(TModalResult result);
  bool Modal() const { return m_modalLoop != nullptr; }

  TFormBorderStyle BorderStyle() const { return m_borderStyle; }
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons() const { return m_borderIcons; }
  void SetBorderIcons(TBorderIcons icons);
  TPosition Position() const { return m_position; }
  void SetPosition(TPosition position);
  TFormStyle FormStyle() const { return m_formStyle; }
  void SetFormStyle(TFormStyle style);
  TWindowState WindowState() const { return m_windowState; }
  void SetWindowState(TWindowState state);

  TMainMenu* Menu() const { return m_menu; }
  void SetMenu(TMainMenu* menu);
  TWinControl* ActiveControl() const;
  void SetActiveControl(TWinControl* control);

  // Cuts the window to the ellipse inscribed in rect (window coordinates); outside it the
  // window is not there.
  void SetEllipticRegion(const TRect& rect);

  // The height that the window manager's frame (title bar and borders) adds to the window; 0
  // without a window manager, or while it has not framed the window yet.
  int FrameHeight() const { return FrameExtra().height(); }
  // Runs the window system's events (no user input) until the shown window is on the screen in
  // its frame, for a few seconds at most, so that its outer bounds count the frame before other
  // windows are placed by them.
  void AwaitFrame();

  // The window system's question about sizes; forms override it to set tracking limits and the
  // maximised place. The layer asks before every sizing and applies the answer.
  virtual void GetMinMaxInfo(TMinMaxInfo& info);
  // Re-reads GetMinMaxInfo and applies it now.
  void UpdateSizeLimits();

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;

protected:
  void ApplyBounds(int left, int top, int width, int height) override;
  bool FilterEvent(QObject* watched, QEvent* event) override;

private:
  friend class FormWindow;
  void ApplyWindowFlags();
  void WatchFrame();
  void FrameArrived();
  bool HasFixedBorder() const;
  // Sizes the window (without its frame); a fixed border's limits move with it.
  void ResizeWindow(int width, int height);
  void LayOutFrame();
  int MenuBarHeight() const;
  QSize FrameExtra() const;
  void CenterOnScreen();
  void CloseModal();
  TButton* FindButton(bool wantDefault) const;
  void HandleCloseBox();
  bool HandleDialogKey(int qtKey);
  // A window opened while a stay-on-top window shows stays above it until it is hidden or the
  // user turns to another window of the program.
  void RaiseOverStayOnTop(bool raise);
  void StepBackUnderStayOnTop();

  FormWindow* m_window;
  QWidget* m_client = nullptr;
  TMainMenu* m_menu = nullptr;
  bool m_created = false;
  bool m_pendingVisible = false;
  bool m_destroyFired = false;
  bool m_inSizeLimits = false;
  bool m_raisedOverStayOnTop = false;
  TModalResult m_modalResult = mrNone;
  QEventLoop* m_modalLoop = nullptr;
  TFormBorderStyle m_borderStyle = bsSizeable;
  TBorderIcons m_borderIcons = biSystemMenu | biMinimize | biMaximize;
  TPosition m_position = poDesigned;
  TFormStyle m_formStyle = fsNormal;
  TWindowState m_windowState = wsNormal;
  std::optional<QRect> m_normalGeometry;
  // Outer sizes asked for while the window manager had not framed the window: they are given
  // to the frame once it has, so the window inside it shrinks by the frame.
  std::optional<int> m_outerWidthAwaitingFrame;
  std::optional<int> m_outerHeightAwaitingFrame;
  bool m_frameWatched = false;
  int m_sizeReports = 0;  // sizes the window system has reported for the window
};
