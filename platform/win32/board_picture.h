#pragma once
// The drawing board's background: a dark decorative picture, made when the
// program starts rather than stored in it. Its opposite edges meet, so that
// it tiles without seams.

#include <cstdint>

namespace platform::win32 {

const int boardPictureWidth = 800, boardPictureHeight = 600;

// Fills an image of width × height pixels, at least as large as the picture,
// with the picture repeated from the top left: rows from the top, each pixel
// 0x00RRGGBB.
void paintBoardImage(std::uint32_t* pixels, int width, int height);

}  // namespace platform::win32
