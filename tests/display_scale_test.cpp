// The window layer's scale arithmetic: logical pixels taken to the display's
// pixels and back, and the board's picture enlarged smoothly.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/display_scale.h"
#include "platform/win32/smooth_scale.h"

namespace {

using namespace platform::win32;

TEST(DisplayScale, LogicalPixelsGoToTheNearestDevicePixel) {
    const struct {
        int logical, dpi, device;
    } cases[] = {
        {800, 96, 800},  {800, 120, 1000}, {800, 144, 1200}, {800, 192, 1600}, {5, 120, 6},   {5, 144, 8},
        {2, 120, 3},     {10, 120, 13},    {493, 144, 740},  {493, 120, 616},  {12, 144, 18}, {-1, 144, -2},
        {0, 192, 0},     {1, 144, 2},      {27, 120, 34},    {601, 168, 1052},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toDevice(c.logical, c.dpi), c.device) << c.logical << " at " << c.dpi << " DPI";
}

TEST(DisplayScale, ASizeTakenToTheDisplayAndReadBackIsTheSizeSet) {
    for (const int dpi : {96, 120, 144, 168, 192, 240, 288})
        for (int logical = 0; logical <= 4000; ++logical) {
            ASSERT_EQ(toLogical(toDevice(logical, dpi), dpi), logical) << logical << " at " << dpi << " DPI";
        }
}

TEST(DisplayScale, ADeviceSizeReadsBackAsTheNearestLogicalOne) {
    const struct {
        int device, dpi, logical;
    } cases[] = {{1200, 144, 800}, {739, 144, 493}, {741, 144, 494}, {1003, 120, 802}, {1, 192, 1}, {3, 192, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(toLogical(c.device, c.dpi), c.logical) << c.device << " at " << c.dpi << " DPI";
}

TEST(SmoothScale, AtTwiceTheSizeEachPixelIsMixedFromItsNeighboursAndEdgesAreHeld) {
    // Black, white; red, blue.
    const std::vector<std::uint32_t> picture = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF};
    std::vector<std::uint32_t> scaled(16);
    scaleSmoothly(picture.data(), 2, 2, scaled.data(), 4, 4, 192);
    // Device pixel 1's centre lies a quarter of the way from logical pixel 0
    // to 1: three parts of the first to one of the second.
    EXPECT_EQ(scaled[0], 0x000000u);
    EXPECT_EQ(scaled[1], 0x404040u);
    EXPECT_EQ(scaled[2], 0xBFBFBFu);
    EXPECT_EQ(scaled[3], 0xFFFFFFu);
    EXPECT_EQ(scaled[12], 0xFF0000u);
    EXPECT_EQ(scaled[15], 0x0000FFu);
    EXPECT_EQ(scaled[4], 0x400000u) << "a quarter of the way down from black to red";
}

TEST(SmoothScale, At96DpiThePictureIsCopied) {
    std::vector<std::uint32_t> picture(12);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint32_t>(i * 0x0A1B2C);
    std::vector<std::uint32_t> scaled(12);
    scaleSmoothly(picture.data(), 4, 3, scaled.data(), 4, 3, 96);
    EXPECT_EQ(scaled, picture);
}

}  // namespace
