// The board pointer as the player makes it from the packed bytes the build
// wrote into its resources is the cursor file it was packed from, pixel for
// pixel, hot spot included.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/win32/pointer_pixels.h"

namespace {

using platform::win32::PointerPixels;
using platform::win32::pointerSize;

std::string fileBytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The bytes of a resource script's string literals, written there as octal
// escapes.
std::string literalBytes(const std::string& script) {
    std::string bytes;
    bool inLiteral = false;
    for (size_t i = 0; i < script.size(); ++i) {
        if (script[i] == '"') {
            inLiteral = !inLiteral;
        } else if (inLiteral) {
            EXPECT_EQ(script[i], '\\') << "at " << i;
            EXPECT_LE(i + 3, script.size());
            bytes += static_cast<char>((script[i + 1] - '0') * 64 + (script[i + 2] - '0') * 8 + (script[i + 3] - '0'));
            i += 3;
        }
    }
    return bytes;
}

std::uint32_t little(const std::string& bytes, size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

TEST(BoardPointer, UnpacksToTheCursorFileItWasPackedFrom) {
    const std::string cursor = fileBytes(VYR_BOARD_CURSOR);
    const std::string packed = literalBytes(fileBytes(VYR_BOARD_POINTER_SCRIPT));
    auto pointer = std::make_unique<PointerPixels>();
    ASSERT_TRUE(platform::win32::unpackPointer(reinterpret_cast<const unsigned char*>(packed.data()), packed.size(),
                                               *pointer));
    // A cursor file of one image: its hot spot in the directory entry, its
    // colours and alpha from the bottom row up after the image's header.
    ASSERT_GE(cursor.size(), 22u);
    ASSERT_EQ(little(cursor, 4, 2), 1u);
    EXPECT_EQ(pointer->hotX, static_cast<int>(little(cursor, 10, 2)));
    EXPECT_EQ(pointer->hotY, static_cast<int>(little(cursor, 12, 2)));
    const size_t image = little(cursor, 18, 4), pixels = image + little(cursor, image, 4);
    ASSERT_GE(cursor.size(), pixels + 4 * pointerSize * pointerSize);
    int drawn = 0;
    for (int row = 0; row < pointerSize; ++row)
        for (int column = 0; column < pointerSize; ++column) {
            const std::uint32_t inFile = little(cursor, pixels + 4 * ((pointerSize - 1 - row) * pointerSize + column), 4);
            const bool clear = inFile >> 24 == 0;
            drawn += !clear;
            EXPECT_EQ(pointer->pixels[row * pointerSize + column], clear ? 0 : inFile) << "row " << row << ", column " << column;
        }
    EXPECT_GT(drawn, 0) << "a pointer of clear pixels alone";
}

// Cut short in its colours, the packed form gives no pointer.
TEST(BoardPointer, BytesTooFewForTheirColoursGiveNone) {
    const unsigned char packed[] = {1, 1, 2, 0, 0, 0, 255, 255};
    PointerPixels pointer;
    EXPECT_FALSE(platform::win32::unpackPointer(packed, sizeof packed, pointer));
}

}  // namespace
