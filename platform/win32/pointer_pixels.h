#pragma once
// The board pointer's pixels in the compact form that the build writes into
// a program's resources from a 32 × 32 cursor file with alpha
// (cmake/pointer_resource.cmake, which describes the form).

#include <cstddef>
#include <cstdint>

namespace platform::win32 {

const int pointerSize = 32;

struct PointerPixels {
    int hotX, hotY;
    // Each pixel's blue, green, red and alpha bytes, as the cursor file holds
    // them, in one number read in little-endian order; rows from the top. A
    // clear pixel is 0.
    std::uint32_t pixels[pointerSize * pointerSize];
};

// False when the bytes are too few for the colours they announce.
bool unpackPointer(const unsigned char* data, std::size_t size, PointerPixels& pointer);

}  // namespace platform::win32
