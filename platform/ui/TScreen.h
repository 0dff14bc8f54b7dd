// TScreen: the screen's size and the window-system metrics the placement formulas use, the
// screen cursor and the list of forms. The metrics can be injected (tests, fixed layouts).
#pragma once

#include <optional>
#include <vector>

#include "ui/VclTypes.h"

class TForm;

struct ScreenMetrics {
  int Width = 0;  // the screen
  int Height = 0;
  int FullScreenClientWidth = 0;  // client area of a full-screen window
  int FullScreenClientHeight = 0;
  int CaptionHeight = 0;  // a window's caption bar
};

class TScreen {
public:
  int Width() const { return Metrics().Width; }
  int Height() const { return Metrics().Height; }
  ScreenMetrics Metrics() const;
  void SetMetrics(const ScreenMetrics& metrics) { m_injected = metrics; }
  void ResetMetrics() { m_injected.reset(); }

  // crHourGlass and the other shapes override every window's cursor until crDefault.
  TCursor Cursor() const { return m_cursor; }
  void SetCursor(TCursor cursor);

  // Every existing form, in creation order.
  int FormCount() const { return static_cast<int>(m_forms.size()); }
  TForm* Forms(int index) const;
  TForm* ActiveForm() const;
  // Whether a stay-on-top form other than `except` is on the screen: boxes and dialogs opened
  // then must stay above it.
  bool StayOnTopShowing(const TForm* except = nullptr) const;

private:
  friend class TForm;
  void AddForm(TForm* form) { m_forms.push_back(form); }
  void RemoveForm(TForm* form);

  std::optional<ScreenMetrics> m_injected;
  TCursor m_cursor = crDefault;
  std::vector<TForm*> m_forms;
};

extern TScreen* Screen;

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
// The metric by its SM_ index, from Screen's (possibly injected) metrics; 0 for others.
int GetSystemMetrics(int index);

// Sets Screen's cursor for the lifetime of the object and restores the previous one.
class TCursorOverride {
public:
  explicit TCursorOverride(TCursor cursor = crHourGlass);
  ~TCursorOverride();
  TCursorOverride(const TCursorOverride&) = delete;
  TCursorOverride& operator=(const TCursorOverride&) = delete;

private:
  TCursor m_previous;
};
