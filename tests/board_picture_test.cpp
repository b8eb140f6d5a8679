// The board's picture as the program paints it, cheaply (worked out at every
// eighth pixel and filled in between, in whole numbers), against the
// picture's own definition worked out exactly at every pixel: the clouds,
// the tint and the streaks as waves of the picture's width and height, and
// the stars' light falling off as e^(-d² / size²).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/board_picture.h"

namespace {

using platform::win32::boardPictureHeight;
using platform::win32::boardPictureWidth;

const double turn = 6.283185307179586;

struct Colour {
    double r, g, b;
};

Colour mix(const Colour& from, const Colour& to, double amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount, from.b + (to.b - from.b) * amount};
}

double clamped(double channel) { return std::min(255.0, std::max(0.0, channel)); }

// The sky at a pixel, each channel 0 to 255.
Colour skyAt(int x, int y) {
    const Colour deep = {8, 6, 34}, violet = {46, 14, 84}, blue = {10, 34, 78}, streak = {70, 64, 150};
    const double a = turn * x / boardPictureWidth, b = turn * y / boardPictureHeight;
    const double cloud = 0.5 + 0.3 * std::cos(a + b + 0.7) + 0.2 * std::cos(2 * a + 1.3 + 3 * b);
    const double glow = cloud * cloud;
    const double tint = 0.5 + 0.5 * std::sin(a + b + 0.7);
    const double band = std::pow(0.5 + 0.5 * std::cos(2 * a + b + 2.0), 16);
    const double light = 0.3 * band * glow;
    const Colour sky = mix(deep, mix(violet, blue, tint), glow);
    return {clamped(sky.r + streak.r * light), clamped(sky.g + streak.g * light), clamped(sky.b + streak.b * light)};
}

// 420 stars at places drawn from a fixed sequence of numbers; one in a dozen
// is large, with a halo and a faint cross of light.
void addStars(std::vector<Colour>& picture) {
    std::uint32_t seed = 0x5EED1234u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 22) / 1024;  // 0 to 1
    };
    for (int star = 0; star < 420; ++star) {
        const int x = static_cast<int>(next() * boardPictureWidth), y = static_cast<int>(next() * boardPictureHeight);
        const double brightness = next(), warmth = next();
        const Colour light = {200 + 55 * warmth, 210 + 30 * warmth, 255 - 60 * warmth};
        const bool large = star % 12 == 0;
        const int reach = large ? 7 : 1;
        const double size = large ? 2.2 : 0.55 + 0.5 * brightness;
        const double peak = 0.25 + 0.75 * brightness;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int d2 = dx * dx + dy * dy;
                double strength = peak * std::exp(-d2 / (size * size));
                if (large && (dx == 0 || dy == 0)) strength += 0.2 / (1 + d2);
                Colour& pixel = picture[static_cast<size_t>(((y + dy + boardPictureHeight) % boardPictureHeight) *
                                                                boardPictureWidth +
                                                            (x + dx + boardPictureWidth) % boardPictureWidth)];
                pixel = {clamped(pixel.r + light.r * strength), clamped(pixel.g + light.g * strength),
                         clamped(pixel.b + light.b * strength)};
            }
    }
}

std::vector<Colour> definedPicture() {
    std::vector<Colour> picture;
    for (int y = 0; y < boardPictureHeight; ++y)
        for (int x = 0; x < boardPictureWidth; ++x) picture.push_back(skyAt(x, y));
    addStars(picture);
    return picture;
}

int channelDifference(std::uint32_t painted, const Colour& defined) {
    const double channels[3] = {defined.r, defined.g, defined.b};
    int largest = 0;
    for (int i = 0; i < 3; ++i) {
        const int paintedChannel = static_cast<int>(painted >> (16 - 8 * i) & 0xFF);
        largest = std::max(largest, std::abs(paintedChannel - static_cast<int>(std::lround(channels[i]))));
    }
    return largest;
}

TEST(BoardPicture, IsItsDefinitionWithinFourStepsOfEveryChannel) {
    std::vector<std::uint32_t> painted(static_cast<size_t>(boardPictureWidth * boardPictureHeight));
    platform::win32::paintBoardImage(painted.data(), boardPictureWidth, boardPictureHeight);
    const std::vector<Colour> defined = definedPicture();
    int largest = 0, largestAt = 0;
    for (size_t i = 0; i < painted.size(); ++i) {
        EXPECT_EQ(painted[i] >> 24, 0u) << "pixel " << i;
        const int difference = channelDifference(painted[i], defined[i]);
        if (difference > largest) largest = difference, largestAt = static_cast<int>(i);
    }
    EXPECT_LE(largest, 4) << "at x " << largestAt % boardPictureWidth << ", y " << largestAt / boardPictureWidth;
}

}  // namespace
