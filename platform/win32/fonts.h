#pragma once
// Fonts of the controls: a face at a character height in pixels.

#include <windows.h>

#include "package/text_ops.h"

namespace platform::win32 {

// The height in logical pixels, the font made for the window's scale.
HFONT createFont(const Text& face, int characterHeight, int weight, bool gb2312);
// The character height in logical pixels of a size in points.
int pointsToPixels(int points);
// The system's font for controls, at the window's scale; kept by this file.
HFONT guiFont();

struct Control;
// Gives a standard control a font of its face, height, weight and character
// set, in place of the one it had.
void applyControlFont(Control& control);

}  // namespace platform::win32
