// Drawing the toolbar and palette glyphs and the project trees' pictures from the style's pictures and short labels.
// The build draws them once with this code and ships the images (see ShippedGlyphs.h).
#pragma once

#include <QImage>
#include <string_view>
#include <vector>

// The image of a toolbar command by its item name: the style's standard picture where one
// fits, otherwise a short label; a null image for a name without a glyph.
QImage DrawToolbarGlyph(std::string_view itemName);
// A two-image glyph (normal, then disabled, side by side) for a palette button: the style's
// open picture for SpeedButton1, a label for every other button.
QImage DrawPaletteGlyph(std::string_view buttonName);
// The pictures the Project Manager's trees show by index: closed folder, open folder, settings
// document, text document, window with cogs, coloured shapes.
std::vector<QImage> DrawProjectTreePictures();
