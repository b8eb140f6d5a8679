#include "platform/win32/pointer_pixels.h"

#include <cstring>

namespace platform::win32 {

bool unpackPointer(const unsigned char* data, std::size_t size, PointerPixels& pointer) {
    // The hot spot, the number of colours and the colours come first.
    const std::size_t colourCount = size >= 3 ? data[2] : 0;
    if (size < 3 + 4 * colourCount) return false;
    pointer.hotX = data[0];
    pointer.hotY = data[1];
    std::memset(pointer.pixels, 0, sizeof pointer.pixels);
    const unsigned char* const colours = data + 3;
    const unsigned char* runs = colours + 4 * colourCount;
    const unsigned char* const end = data + size;
    // Pairs of a count of clear pixels to skip and a count of pixels that
    // follow, from the top left; each pair followed by the numbers of its
    // pixels' colours.
    int at = 0;
    while (end - runs >= 2) {
        at += runs[0];
        const int count = runs[1];
        runs += 2;
        for (int i = 0; i < count && at < pointerSize * pointerSize && runs < end; ++i, ++runs, ++at)
            if (*runs < colourCount) std::memcpy(&pointer.pixels[at], colours + 4 * *runs, 4);
    }
    return true;
}

}  // namespace platform::win32
