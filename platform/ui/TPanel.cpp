// Panels.
#include "ui/TPanel.h"

#include <QFrame>
#include <QLabel>

#include "ansitext/AnsiText.h"
#include "ui/ResizeNotifier.h"

// The frame is wrapped in ResizeNotifier so that its onResize callback can keep the caption label
// covering it.
TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, new ResizeNotifier<QFrame>) {
  auto* frame = static_cast<ResizeNotifier<QFrame>*>(Widget());
  m_frame = frame;
  m_label = new QLabel(frame);
  m_label->setAlignment(Qt::AlignCenter);
  // The label lets mouse events pass through to the frame, whose clicks SetClicksFromMouse turns
  // into clicks.
  m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Lowering keeps the label beneath every child control, which are drawn over it.
  m_label->lower();
  m_label->show();
  // The caption label covers the whole panel, behind the child controls.
  frame->onResize = [this] { m_label->setGeometry(m_frame->rect()); };
  ApplyFrame();
  SetClicksFromMouse(true);
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetCaption(const AnsiString& caption) {
  m_caption = caption;
  m_label->setText(ToQString(caption));
}

void TPanel::SetBevelInner(TBevelCut cut) {
  m_bevelInner = cut;
  ApplyFrame();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
  m_bevelOuter = cut;
  ApplyFrame();
}

void TPanel::SetBevelWidth(int width) {
  // Bevel width is kept at least 1 and border width at least 0.
  m_bevelWidth = std::max(1, width);
  ApplyFrame();
}

void TPanel::SetBorderWidth(int width) {
  m_borderWidth = std::max(0, width);
  AlignControls();
}

void TPanel::ApplyFrame() {
  // The outer bevel wins, and the inner one is used only when the outer is bvNone, because the
  // frame shows one bevel; bvSpace draws no frame.
  TBevelCut cut = m_bevelOuter != bvNone ? m_bevelOuter : m_bevelInner;
  if (cut == bvNone || cut == bvSpace) {
    m_frame->setFrameStyle(QFrame::NoFrame);
  } else {
    m_frame->setFrameStyle(QFrame::Panel | (cut == bvLowered ? QFrame::Sunken : QFrame::Raised));
    m_frame->setLineWidth(m_bevelWidth);
  }
  AlignControls();
}

TRect TPanel::AlignRect() const {
  // The inset is the border width plus one bevel width for each bevel that is not bvNone, bvSpace
  // included: border 2 with both bevels at width 1 gives 4.
  int inset = m_borderWidth;
  if (m_bevelOuter != bvNone) inset += m_bevelWidth;
  if (m_bevelInner != bvNone) inset += m_bevelWidth;
  TRect rect = TWinControl::AlignRect();
  // The max calls keep the rectangle from turning inside out: a panel narrower than twice the
  // inset gives an area of zero width.
  return {rect.Left + inset, rect.Top + inset, std::max(rect.Left + inset, rect.Right - inset),
          std::max(rect.Top + inset, rect.Bottom - inset)};
}
