#include "platform/win32/board_pointer.h"

#include <cstring>

#include "platform/win32/pointer_pixels.h"

namespace platform::win32 {

HCURSOR loadBoardPointer() {
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(boardPointerResource), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const auto* data = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
    auto* pointer = new PointerPixels;
    if (!data || !unpackPointer(data, SizeofResource(nullptr, found), *pointer)) {
        delete pointer;
        return nullptr;
    }

    // The cursor as a cursor resource holds it: the hot spot, the image's
    // header, the colours with their alpha from the bottom row up, and the
    // mask, in which a set bit is a clear pixel.
    const int headerBytes = 4 + sizeof(BITMAPINFOHEADER), colourBytes = 4 * pointerSize * pointerSize;
    const int bytes = headerBytes + colourBytes + pointerSize * pointerSize / 8;
    auto* cursor = new unsigned char[bytes]();
    cursor[0] = static_cast<unsigned char>(pointer->hotX);
    cursor[2] = static_cast<unsigned char>(pointer->hotY);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(cursor + 4);
    header->biSize = sizeof *header;
    header->biWidth = pointerSize;
    header->biHeight = 2 * pointerSize;  // colours and mask
    header->biPlanes = 1;
    header->biBitCount = 32;
    unsigned char* const pixels = cursor + headerBytes;
    unsigned char* const mask = pixels + colourBytes;
    for (int at = 0; at < pointerSize * pointerSize; ++at) {
        const int place = (pointerSize - 1 - at / pointerSize) * pointerSize + at % pointerSize;
        std::memcpy(pixels + 4 * place, &pointer->pixels[at], 4);
        if (!pointer->pixels[at]) mask[place / 8] |= static_cast<unsigned char>(0x80 >> place % 8);
    }
    delete pointer;
    HCURSOR result = CreateIconFromResourceEx(cursor, static_cast<DWORD>(bytes), FALSE, 0x00030000, 0, 0, LR_DEFAULTSIZE);
    delete[] cursor;
    return result;
}

}  // namespace platform::win32
