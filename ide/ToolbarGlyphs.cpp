// The toolbar and palette glyphs and the project trees' pictures, shown from the images the build drew.
#include "ToolbarGlyphs.h"

#include "ShippedGlyphs.h"

namespace {

// The image shows the pixels where they are; nothing is copied or decoded.
TBitmap Shown(const ShippedGlyph& glyph) {
  return TBitmap(QImage(reinterpret_cast<const uchar*>(glyph.pixels), glyph.width, glyph.height, glyph.width * 4,
                        QImage::Format_ARGB32_Premultiplied));
}

TBitmap Shipped(const ShippedGlyph* glyphs, std::size_t count, std::string_view name) {
  for (std::size_t i = 0; i < count; ++i) {
    if (glyphs[i].name == name) return Shown(glyphs[i]);
  }
  return TBitmap();
}

}  // namespace

TBitmap ToolbarGlyph(std::string_view itemName) {
  return Shipped(kShippedToolbarGlyphs, kShippedToolbarGlyphCount, itemName);
}

TBitmap PaletteGlyph(std::string_view buttonName) {
  return Shipped(kShippedPaletteGlyphs, kShippedPaletteGlyphCount,
                 buttonName == "SpeedButton1" ? buttonName : std::string_view("SpeedButton"));
}

std::vector<TBitmap> ProjectTreePictures() {
  std::vector<TBitmap> pictures;
  for (std::size_t i = 0; i < kShippedProjectTreePictureCount; ++i)
    pictures.push_back(Shown(kShippedProjectTreePictures[i]));
  return pictures;
}
