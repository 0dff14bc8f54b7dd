// Fonts of controls.
#include "ui/TFont.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include "ansitext/AnsiText.h"

// TColor keeps red in the low byte, green in the next and blue in the third; the top byte is
// discarded.
QColor ToQColor(TColor colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

TColor FromQColor(const QColor& colour) { return colour.red() | (colour.green() << 8) | (colour.blue() << 16); }

AnsiString TFont::Name() const { return FromQString(m_widget->font().family()); }

void TFont::SetName(const AnsiString& name) {
  QFont font = m_widget->font();
  font.setFamily(ToQString(name));
  m_widget->setFont(font);
}

int TFont::Height() const {
  QFont font = m_widget->font();
  // A pixel size is returned negated. A point size is converted at 96 pixels per inch, so 9 points
  // give -12.
  return font.pixelSize() > 0 ? -font.pixelSize() : -qRound(font.pointSizeF() * 96.0 / 72.0);
}

void TFont::SetHeight(int height) {
  // Zero leaves the font unchanged. The sign is dropped, so 12 and -12 both set a 12-pixel font.
  if (height == 0) return;
  QFont font = m_widget->font();
  font.setPixelSize(height < 0 ? -height : height);
  m_widget->setFont(font);
}

int TFont::Size() const {
  QFont font = m_widget->font();
  // This is the reverse conversion: a 16-pixel font reports 12 points.
  return font.pointSize() > 0 ? font.pointSize() : qRound(font.pixelSize() * 72.0 / 96.0);
}

void TFont::SetSize(int points) {
  // Zero or negative sizes are ignored.
  if (points <= 0) return;
  QFont font = m_widget->font();
  font.setPointSize(points);
  m_widget->setFont(font);
}

TColor TFont::Color() const { return FromQColor(m_widget->palette().color(QPalette::WindowText)); }

void TFont::SetColor(TColor colour) {
  QPalette palette = m_widget->palette();
  palette.setColor(QPalette::WindowText, ToQColor(colour));
  // The same colour goes to the window text, text and button text roles, so labels, edits and
  // buttons all show it.
  palette.setColor(QPalette::Text, ToQColor(colour));
  palette.setColor(QPalette::ButtonText, ToQColor(colour));
  m_widget->setPalette(palette);
}

TFontStyles TFont::Style() const {
  QFont font = m_widget->font();
  return (font.bold() ? fsBold : 0u) | (font.italic() ? fsItalic : 0u) | (font.underline() ? fsUnderline : 0u) |
         (font.strikeOut() ? fsStrikeOut : 0u);
}

void TFont::SetStyle(TFontStyles style) {
  QFont font = m_widget->font();
  font.setBold(style & fsBold);
  font.setItalic(style & fsItalic);
  font.setUnderline(style & fsUnderline);
  font.setStrikeOut(style & fsStrikeOut);
  m_widget->setFont(font);
}

void TFont::Assign(const TFont& other) {
  // Copies the whole font, then the colour, which lives in the palette rather than the font.
  m_widget->setFont(other.m_widget->font());
  SetColor(other.Color());
}
