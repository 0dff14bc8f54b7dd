// Progress bars.
#include "ui/TProgressBar.h"

#include <QProgressBar>

TProgressBar::TProgressBar(TComponent* AOwner)
    : TWinControl(AOwner, new QProgressBar), m_bar(static_cast<QProgressBar*>(Widget())) {
  // Defaults are the range 0..100 at 0 with no percentage text.
  m_bar->setRange(0, 100);
  m_bar->setValue(0);
  m_bar->setTextVisible(false);
  SetBounds(0, 0, 150, 16);
}

int TProgressBar::Min() const { return m_bar->minimum(); }
void TProgressBar::SetMin(int min) { m_bar->setMinimum(min); }
int TProgressBar::Max() const { return m_bar->maximum(); }
void TProgressBar::SetMax(int max) { m_bar->setMaximum(max); }
int TProgressBar::Position() const { return m_bar->value(); }
// The position is clamped to the current range: with Min 0 and Max 100, 130 becomes 100 and -5
// becomes 0.
void TProgressBar::SetPosition(int position) { m_bar->setValue(std::clamp(position, Min(), Max())); }
// Past Max the bar starts again from Min, as the class library's does.
void TProgressBar::StepIt() { StepBy(m_step); }

void TProgressBar::StepBy(int delta) {
  int next = Position() + delta;
  // Going past Max wraps once: at 95, a delta of 10 with Min 0 and Max 100 gives 105, then 0 + 5 =
  // 5. A negative delta does not wrap and stops at Min.
  SetPosition(next > Max() ? Min() + (next - Max()) : next);
}
