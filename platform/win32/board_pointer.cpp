#include "platform/win32/board_pointer.h"

#include <cstdint>

namespace platform::win32 {
namespace {

const int pointerSize = 32;

// Spreads the runs of pixels over a clear image: pairs of a count of clear
// pixels to skip and a count of pixels that follow, each pair followed by the
// numbers of its pixels' colours.
void unpackPixels(const unsigned char* runs, const unsigned char* end, const unsigned char* colours, int colourCount,
                  std::uint32_t* pixels) {
    int at = 0;
    while (end - runs >= 2) {
        at += runs[0];
        const int count = runs[1];
        runs += 2;
        for (int i = 0; i < count && at < pointerSize * pointerSize && runs < end; ++i, ++runs) {
            if (*runs >= colourCount) continue;
            const unsigned char* colour = colours + 4 * *runs;  // blue, green, red, alpha
            pixels[at++] = static_cast<std::uint32_t>(colour[0] | colour[1] << 8 | colour[2] << 16 | colour[3] << 24);
        }
    }
}

}  // namespace

HCURSOR loadBoardPointer() {
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(boardPointerResource), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const auto* data = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
    const DWORD size = data ? SizeofResource(nullptr, found) : 0;
    // The hot spot, the number of colours and the colours come first.
    const int colourCount = size >= 3 ? data[2] : 0;
    if (size < 3u + 4u * colourCount) return nullptr;
    // The colours with their alpha, rows from the top; a clear pixel is
    // also clear in the mask.
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = pointerSize;
    format.bmiHeader.biHeight = -pointerSize;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP image = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!image) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(bits);
    unpackPixels(data + 3 + 4 * colourCount, data + size, data + 3, colourCount, pixels);
    unsigned char maskBits[pointerSize * pointerSize / 8] = {};
    for (int i = 0; i < pointerSize * pointerSize; ++i)
        if (pixels[i] >> 24 == 0) maskBits[i / 8] |= static_cast<unsigned char>(0x80 >> i % 8);
    HBITMAP mask = CreateBitmap(pointerSize, pointerSize, 1, 1, maskBits);
    ICONINFO pointer = {FALSE, data[0], data[1], mask, image};
    HCURSOR cursor = CreateIconIndirect(&pointer);
    DeleteObject(mask);
    DeleteObject(image);
    return cursor;
}

}  // namespace platform::win32
