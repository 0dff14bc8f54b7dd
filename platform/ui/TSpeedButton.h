// TSpeedButton: a flat tool button with a glyph. A glyph with NumGlyphs > 1 holds its images side
// by side: the first is shown, the second when disabled.
#pragma once

#include "ui/TBitmap.h"
#include "ui/TControl.h"

class QToolButton;

class TSpeedButton : public TControl {
public:
  explicit TSpeedButton(TComponent* AOwner);

  AnsiString Caption() const override { return m_caption; }
  void SetCaption(const AnsiString& caption) override;
  TBitmap* Glyph() { return &m_glyph; }
  // Call after changing Glyph() in place.
  void GlyphChanged();
  void SetGlyph(const TBitmap& glyph);
  int NumGlyphs() const { return m_numGlyphs; }
  void SetNumGlyphs(int count);
  bool Flat() const { return m_flat; }
  void SetFlat(bool flat);
  bool Down() const;
  void SetDown(bool down);
  int GroupIndex() const { return m_groupIndex; }
  void SetGroupIndex(int index);
  bool AllowAllUp() const { return m_allowAllUp; }
  void SetAllowAllUp(bool allow) { m_allowAllUp = allow; }

  QToolButton* Button() const { return m_button; }

private:
  QToolButton* m_button;
  AnsiString m_caption;
  TBitmap m_glyph;
  int m_numGlyphs = 1;
  bool m_flat = true;
  int m_groupIndex = 0;
  bool m_allowAllUp = false;
};
