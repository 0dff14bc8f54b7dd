// Button images of the toolbar commands and of the palette's dialog buttons, drawn when the
// program is built (ToolbarGlyphDrawing) and shipped in it.
#pragma once

#include <string_view>

#include "ui/TBitmap.h"

// The image of a toolbar command by its item name: the style's standard picture where one
// fits, otherwise a short label.
TBitmap ToolbarGlyph(std::string_view itemName);
// A two-image glyph (normal, then disabled, side by side) for a palette button.
TBitmap PaletteGlyph(std::string_view buttonName);
