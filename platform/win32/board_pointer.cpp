#include "platform/win32/board_pointer.h"

#include <cstring>

namespace platform::win32 {
namespace {

const int pointerSize = 32;

}  // namespace

HCURSOR loadBoardPointer() {
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(boardPointerResource), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const auto* data = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
    const DWORD size = data ? SizeofResource(nullptr, found) : 0;
    // The hot spot, the number of colours and the colours come first.
    const int colourCount = size >= 3 ? data[2] : 0;
    if (size < 3u + 4u * colourCount) return nullptr;
    const unsigned char* const colours = data + 3;
    const unsigned char* runs = colours + 4 * colourCount;
    const unsigned char* const end = data + size;

    // The cursor as a cursor resource holds it: the hot spot, the image's
    // header, the colours with their alpha from the bottom row up, and the
    // mask, in which a set bit is a clear pixel.
    const int headerBytes = 4 + sizeof(BITMAPINFOHEADER), colourBytes = 4 * pointerSize * pointerSize;
    const int bytes = headerBytes + colourBytes + pointerSize * pointerSize / 8;
    auto* cursor = new unsigned char[bytes]();
    cursor[0] = data[0];
    cursor[2] = data[1];
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(cursor + 4);
    header->biSize = sizeof *header;
    header->biWidth = pointerSize;
    header->biHeight = 2 * pointerSize;  // colours and mask
    header->biPlanes = 1;
    header->biBitCount = 32;
    unsigned char* const pixels = cursor + headerBytes;
    unsigned char* const mask = pixels + colourBytes;
    std::memset(mask, 0xFF, pointerSize * pointerSize / 8);
    // Pairs of a count of clear pixels to skip and a count of pixels that
    // follow, from the top left; each pair followed by the numbers of its
    // pixels' colours.
    int at = 0;
    while (end - runs >= 2) {
        at += runs[0];
        const int count = runs[1];
        runs += 2;
        for (int i = 0; i < count && at < pointerSize * pointerSize && runs < end; ++i, ++runs, ++at) {
            if (*runs >= colourCount) continue;
            const int place = (pointerSize - 1 - at / pointerSize) * pointerSize + at % pointerSize;
            std::memcpy(pixels + 4 * place, colours + 4 * *runs, 4);
            mask[place / 8] &= static_cast<unsigned char>(~(0x80 >> place % 8));
        }
    }
    HCURSOR pointer = CreateIconFromResourceEx(cursor, static_cast<DWORD>(bytes), FALSE, 0x00030000, 0, 0, LR_DEFAULTSIZE);
    delete[] cursor;
    return pointer;
}

}  // namespace platform::win32
