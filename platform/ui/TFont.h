// TFont: the font of a control, read from and written to its widget.
#pragma once

#include "rtl/AnsiString.h"
#include "ui/VclTypes.h"

class QWidget;

class TFont {
public:
  explicit TFont(QWidget* widget) : m_widget(widget) {}

  AnsiString Name() const;
  void SetName(const AnsiString& name);
  // Negative: character height in pixels; positive: cell height in pixels (treated alike here).
  int Height() const;
  void SetHeight(int height);
  // Points.
  int Size() const;
  void SetSize(int points);
  TColor Color() const;
  void SetColor(TColor colour);
  TFontStyles Style() const;
  void SetStyle(TFontStyles style);

  void Assign(const TFont& other);

private:
  QWidget* m_widget;
};

// Class-library colour ($00BBGGRR) to and from Qt's.
class QColor;
QColor ToQColor(TColor colour);
TColor FromQColor(const QColor& colour);
