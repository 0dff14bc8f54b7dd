// Button images of the toolbar commands and of the palette's dialog buttons, and the project
// trees' pictures, drawn when the program is built (ToolbarGlyphDrawing) and shipped in it.
#pragma once

#include <string_view>
#include <vector>

#include "ui/TBitmap.h"

// The image of a toolbar command by its item name: the style's standard picture where one
// fits, otherwise a short label.
TBitmap ToolbarGlyph(std::string_view itemName);
// A two-image glyph (normal, then disabled, side by side) for a palette button.
TBitmap PaletteGlyph(std::string_view buttonName);
// The pictures the Project Manager's trees show by index: closed folder, open folder, settings
// document, text document, window with cogs, coloured shapes.
std::vector<TBitmap> ProjectTreePictures();
