// Labels.
#include "ui/TLabel.h"

#include <QEvent>
#include <QLabel>
#include <functional>

#include "ansitext/AnsiText.h"

namespace {
AnsiString WithoutAccelerator(const AnsiString& caption) {
  AnsiString shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') shown.push_back('&'), ++i;
      continue;
    }
    shown.push_back(caption[i]);
  }
  return shown;
}

// Tells of a font change once the label has taken it in, so its size hint is the new one.
class FontWatchingLabel : public QLabel {
public:
  std::function<void()> fontChanged;

protected:
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && fontChanged) fontChanged();
  }
};
}  // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, new FontWatchingLabel), m_label(static_cast<QLabel*>(Widget())) {
  static_cast<FontWatchingLabel*>(m_label)->fontChanged = [this] { Fit(); };
  m_label->setTextFormat(Qt::PlainText);
  m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetClicksFromMouse(true);
}

TLabel::~TLabel() {
  if (Widget()) static_cast<FontWatchingLabel*>(Widget())->fontChanged = nullptr;
}

void TLabel::SetCaption(const AnsiString& caption) {
  m_caption = caption;
  m_label->setText(ToQString(WithoutAccelerator(caption)));
  Fit();
}

void TLabel::SetAutoSize(bool autoSize) {
  m_autoSize = autoSize;
  Fit();
}

void TLabel::SetTransparent(bool transparent) {
  m_transparent = transparent;
  m_label->setAutoFillBackground(!transparent);
  m_label->setAttribute(Qt::WA_TranslucentBackground, transparent);
}

void TLabel::SetWordWrap(bool wrap) {
  m_wordWrap = wrap;
  m_label->setWordWrap(wrap);
  Fit();
}

void TLabel::Fit() {
  if (!m_autoSize || Align() != alNone) return;
  if (m_wordWrap) {
    // A wrapped caption keeps the label's width and takes as many lines as it needs there.
    SetBounds(Left(), Top(), Width(), m_label->heightForWidth(Width()));
    return;
  }
  QSize size = m_label->sizeHint();
  SetBounds(Left(), Top(), size.width(), size.height());
}
