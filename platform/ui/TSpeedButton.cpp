// Speed buttons.
#include "ui/TSpeedButton.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>

#include "ansitext/AnsiText.h"
#include "ui/EventDispatch.h"

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TControl(AOwner, new QToolButton), m_button(static_cast<QToolButton*>(Widget())) {
  m_button->setAutoRaise(true);
  m_button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  m_button->setFocusPolicy(Qt::NoFocus);
  SetBounds(0, 0, 25, 25);
  // The button is the connection's context, so the connection ends with the button; Destroying()
  // skips clicks that arrive during teardown.
  QObject::connect(m_button, &QToolButton::clicked, m_button, [this] {
    if (!Destroying()) CallHandler([this] { Click(); });
  });
}

void TSpeedButton::SetCaption(const AnsiString& caption) {
  m_caption = caption;
  m_button->setText(ToQString(caption));
  // An empty caption gives icon only, even with no glyph; a caption without a glyph gives text
  // only; both give text beside the icon.
  m_button->setToolButtonStyle(caption.empty()   ? Qt::ToolButtonIconOnly
                               : m_glyph.Empty() ? Qt::ToolButtonTextOnly
                                                 : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetGlyph(const TBitmap& glyph) {
  m_glyph.Assign(glyph);
  GlyphChanged();
}

void TSpeedButton::SetNumGlyphs(int count) {
  // Counts outside 1..4 are clamped (0 becomes 1, 6 becomes 4), so the width division in
  // GlyphChanged never divides by zero.
  m_numGlyphs = std::clamp(count, 1, 4);
  GlyphChanged();
}

void TSpeedButton::GlyphChanged() {
  if (m_glyph.Empty()) {
    m_button->setIcon(QIcon());
    return;
  }
  const QImage& whole = m_glyph.Image();
  // Each image is a slice of width / NumGlyphs: a 64-pixel glyph with NumGlyphs 2 gives two
  // 32-pixel slices; leftover columns from the integer division are dropped.
  int width = whole.width() / m_numGlyphs;
  // The bottom-left pixel's colour is the transparent colour of such glyphs.
  auto piece = [&](int i) {
    // The slice is converted to ARGB32 so its pixels can take an alpha of 0.
    QImage image = whole.copy(i * width, 0, width, whole.height()).convertToFormat(QImage::Format_ARGB32);
    QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == transparent) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(image);
  };
  QIcon icon;
  icon.addPixmap(piece(0), QIcon::Normal);
  // Only the first two slices are used; a third or fourth is never shown.
  if (m_numGlyphs > 1) icon.addPixmap(piece(1), QIcon::Disabled);
  m_button->setIcon(icon);
  m_button->setIconSize(QSize(width, whole.height()));
}

void TSpeedButton::SetFlat(bool flat) {
  m_flat = flat;
  m_button->setAutoRaise(flat);
}

bool TSpeedButton::Down() const { return m_button->isChecked(); }

void TSpeedButton::SetDown(bool down) {
  // With group index 0, releasing the button also makes it non-checkable again; pressing it down
  // makes it checkable so it can show as checked.
  m_button->setCheckable(m_groupIndex != 0 || down);
  m_button->setChecked(down);
}

void TSpeedButton::SetGroupIndex(int index) {
  m_groupIndex = index;
  m_button->setCheckable(index != 0);
}
