#pragma once
// Enlarges a picture made in logical pixels to the display's scale, each
// device pixel mixed from the four logical pixels around its centre, so that
// no pixel block shows.

#include <cstdint>

namespace platform::win32 {

// Fills the width × height pixels of `to` (rows from the top, 0x00RRGGBB)
// from `from` at dpi / 96 times its size; `from` reaches at least as far as
// the scaled image does (edges are held).
void scaleSmoothly(const std::uint32_t* from, int fromWidth, int fromHeight, std::uint32_t* to, int width, int height,
                   int dpi);

}  // namespace platform::win32
