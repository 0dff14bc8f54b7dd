// ShippedGlyphs: the toolbar and palette glyphs and the project trees' pictures as the build drew them
// (make_shipped_glyphs, with the code of ToolbarGlyphDrawing), kept in the program as pixels: showing them at start-up
// costs no style icons to look up and decode and no text to draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct ShippedGlyph {
  std::string_view name;  // a toolbar item's name, a palette button's, or a tree picture's index
  int width;
  int height;
  const std::uint32_t* pixels;  // width * height premultiplied ARGB values, row by row
};

extern const ShippedGlyph kShippedToolbarGlyphs[];
extern const std::size_t kShippedToolbarGlyphCount;
// The palette's glyphs: "SpeedButton1" (the open picture) and "SpeedButton" (every other button).
extern const ShippedGlyph kShippedPaletteGlyphs[];
extern const std::size_t kShippedPaletteGlyphCount;
// The Project Manager's tree pictures, in the order of their image indexes.
extern const ShippedGlyph kShippedProjectTreePictures[];
extern const std::size_t kShippedProjectTreePictureCount;
