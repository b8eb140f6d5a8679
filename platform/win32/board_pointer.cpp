#include "platform/win32/board_pointer.h"

#include <cstdint>

namespace platform::win32 {
namespace {

const int pointerSize = 32;

// Spreads the runs of pixels over a clear image: pairs of a count of clear
// pixels to skip and a count of pixels that follow, each pair followed by its
// pixels.
void unpackPixels(const unsigned char* runs, const unsigned char* end, std::uint32_t* pixels) {
    int at = 0;
    while (end - runs >= 2) {
        at += runs[0];
        const int count = runs[1];
        runs += 2;
        for (int i = 0; i < count && at < pointerSize * pointerSize && end - runs >= 4; ++i, runs += 4)
            pixels[at++] = static_cast<std::uint32_t>(runs[0] | runs[1] << 8 | runs[2] << 16 | runs[3] << 24);
    }
}

}  // namespace

HCURSOR loadBoardPointer() {
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(boardPointerResource), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const auto* data = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
    if (!data || SizeofResource(nullptr, found) < 2) return nullptr;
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
    HBITMAP colours = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!colours) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(bits);
    unpackPixels(data + 2, data + SizeofResource(nullptr, found), pixels);
    unsigned char maskBits[pointerSize * pointerSize / 8] = {};
    for (int i = 0; i < pointerSize * pointerSize; ++i)
        if (pixels[i] >> 24 == 0) maskBits[i / 8] |= static_cast<unsigned char>(0x80 >> i % 8);
    HBITMAP mask = CreateBitmap(pointerSize, pointerSize, 1, 1, maskBits);
    ICONINFO pointer = {FALSE, data[0], data[1], mask, colours};
    HCURSOR cursor = CreateIconIndirect(&pointer);
    DeleteObject(mask);
    DeleteObject(colours);
    return cursor;
}

}  // namespace platform::win32
