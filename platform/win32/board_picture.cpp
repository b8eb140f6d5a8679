// A night sky in deep blue and violet: slow periodic clouds, faint diagonal
// light streaks and a field of stars. Every shape repeats with the picture's
// width and height, so tiles meet without a seam.
//
// The picture is made at every start, so it is made cheaply. Clouds and
// streaks change so slowly that they are worked out only at every eighth
// pixel of every eighth row and filled in between along straight lines, which
// changes no pixel by more than three steps of 255. The arithmetic is in whole
// numbers, 1024 standing for 1, with shifts rather than divisions; the few
// sines and exponentials come from their series, so that the programs carry
// no mathematics library.

#include "platform/win32/board_picture.h"

#include <cstring>

namespace platform::win32 {
namespace {

const int one = 1024, half = 512, oneShift = 10;
constexpr double turn = 6.283185307179586;

// The points worked out exactly, every eighth pixel across and down.
const int step = 8, stepShift = 3;
const int gridWidth = boardPictureWidth / step, gridHeight = boardPictureHeight / step;

struct Colour {
    int r, g, b;
};

// A point on the unit circle.
struct Point {
    double cos, sin;

    // The point turned further by the angle of another.
    Point turnedBy(const Point& by) const { return {cos * by.cos - sin * by.sin, sin * by.cos + cos * by.sin}; }
};

// The point at an angle, from the sine and cosine series; the compiler works
// it out for the constant angles below.
constexpr Point pointAt(double angle) {
    double cos = 0, sin = 0, term = 1;  // angle^k / k!
    for (int k = 0; k < 30; ++k) {
        const double signedTerm = k % 4 < 2 ? term : -term;
        (k % 2 == 0 ? cos : sin) += signedTerm;
        term *= angle / (k + 1);
    }
    return {cos, sin};
}

// e^x for the small negative x of the stars' fall-off, from the series of e^-x.
double exponential(double x) {
    double sum = 0, term = 1;
    for (int k = 0; k < 30; ++k) {
        sum += term;
        term *= -x / (k + 1);
    }
    return 1 / sum;
}

// A value from -1 to 1 in units of 1024, rounded.
int scaled(double value) { return static_cast<int>((value + 1) * one + 0.5) - one; }

// Waves whose periods divide the picture's size: cosines and sines of two
// frequencies along each side, so that cos(a + b) comes from the column's
// and the row's values.
struct Waves {
    int x[gridWidth][4];
    int y[gridHeight][4];
};

// Four waves along one side: the point at angle a, and the point at angle
// frequency · a + phase, for a going once round the circle over the side.
void makeWaves(int (*waves)[4], int count, Point first, const Point& firstStep, Point second, const Point& secondStep) {
    for (int i = 0; i < count; ++i) {
        const double values[4] = {first.cos, first.sin, second.cos, second.sin};
        for (int k = 0; k < 4; ++k) waves[i][k] = scaled(values[k]);
        first = first.turnedBy(firstStep);
        second = second.turnedBy(secondStep);
    }
}

void makeWaves(Waves& waves) {
    static constexpr Point xStep = pointAt(turn / gridWidth), xDoubleStep = pointAt(2 * turn / gridWidth);
    static constexpr Point yStep = pointAt(turn / gridHeight), yTripleStep = pointAt(3 * turn / gridHeight);
    static constexpr Point xPhase = pointAt(1.3), yPhase = pointAt(0.7);
    makeWaves(waves.x, gridWidth, {1, 0}, xStep, xPhase, xDoubleStep);
    makeWaves(waves.y, gridHeight, yPhase, yStep, {1, 0}, yTripleStep);
}

// a · b, both in units of 1024.
int times(int a, int b) { return a * b >> oneShift; }

int blend(int from, int to, int amount) { return from + times(to - from, amount); }

std::uint32_t pixelOf(int r, int g, int b) {
    auto channel = [](int v) { return static_cast<std::uint32_t>(v > 255 ? 255 : v < 0 ? 0 : v); };
    return channel(r) << 16 | channel(g) << 8 | channel(b);
}

// The sky at one point of the grid, each channel 0 to 255.
Colour skyAt(const int* wx, const int* wy) {
    const Colour deep = {8, 6, 34}, violet = {46, 14, 84}, blue = {10, 34, 78}, streak = {70, 64, 150};
    const int slow = times(wx[0], wy[0]) - times(wx[1], wy[1]);  // cos(a + b + 0.7)
    const int fast = times(wx[2], wy[2]) - times(wx[3], wy[3]);
    const int cloud = half + times(slow, 307) + times(fast, 205);  // 0.5 + 0.3 slow + 0.2 fast
    const int glow = times(cloud, cloud);
    const int tint = half + ((times(wx[1], wy[0]) + times(wx[0], wy[1])) >> 1);
    int band = half + ((times(wx[2], wy[0]) - times(wx[3], wy[1])) >> 1);
    for (int square = 0; square < 4; ++square) band = times(band, band);  // a narrow streak
    // The streaks show where the clouds are, and fade between them.
    const int light = times(times(band, glow), 307);
    const Colour ground = {blend(violet.r, blue.r, tint), blend(violet.g, blue.g, tint), blend(violet.b, blue.b, tint)};
    const std::uint32_t pixel = pixelOf(blend(deep.r, ground.r, glow) + times(streak.r, light),
                                        blend(deep.g, ground.g, glow) + times(streak.g, light),
                                        blend(deep.b, ground.b, glow) + times(streak.b, light));
    return {static_cast<int>(pixel >> 16), static_cast<int>(pixel >> 8 & 0xFF), static_cast<int>(pixel & 0xFF)};
}

void paintClouds(std::uint32_t* pixels, int rowLength, const Waves& waves, Colour (&sky)[gridHeight][gridWidth]) {
    for (int gy = 0; gy < gridHeight; ++gy)
        for (int gx = 0; gx < gridWidth; ++gx) sky[gy][gx] = skyAt(waves.x[gx], waves.y[gy]);
    // Red and blue travel side by side in one number: no channel leaves 0 to
    // 255, so neither borrows from the other.
    const int roundingShift = 2 * stepShift, halfUnit = 1 << (roundingShift - 1);
    int redBlue[gridWidth + 1], green[gridWidth + 1];
    for (int y = 0; y < boardPictureHeight; ++y) {
        // The row between two rows of the grid, in eighths, the last one
        // leading back to the first.
        const Colour* above = sky[y >> stepShift];
        const Colour* below = sky[((y >> stepShift) + 1) % gridHeight];
        const int down = y & (step - 1), up = step - down;
        for (int gx = 0; gx < gridWidth; ++gx) {
            redBlue[gx] = (above[gx].r * up + below[gx].r * down) << 16 | (above[gx].b * up + below[gx].b * down);
            green[gx] = above[gx].g * up + below[gx].g * down;
        }
        redBlue[gridWidth] = redBlue[0];
        green[gridWidth] = green[0];
        // Along the row in 64ths: each pixel adds an eighth of the way to the
        // next point of the grid.
        std::uint32_t* pixel = pixels + y * rowLength;
        for (int gx = 0; gx < gridWidth; ++gx) {
            int rb = redBlue[gx] << stepShift, g = green[gx] << stepShift;
            const int rbStep = redBlue[gx + 1] - redBlue[gx], gStep = green[gx + 1] - green[gx];
            for (int x = 0; x < step; ++x, rb += rbStep, g += gStep)
                *pixel++ = static_cast<std::uint32_t>(((rb + (halfUnit << 16 | halfUnit)) >> roundingShift & 0xFF00FF) |
                                                      ((g + halfUnit) << (8 - roundingShift) & 0xFF00));
        }
    }
}

// A coordinate near the picture, brought into it from the opposite edge.
int wrapped(int value, int size) { return value < 0 ? value + size : value >= size ? value - size : value; }

// Light added at one pixel, wrapping around the picture's edges.
void addLight(std::uint32_t* pixels, int rowLength, int x, int y, const Colour& light, int strength) {
    std::uint32_t& pixel = pixels[wrapped(y, boardPictureHeight) * rowLength + wrapped(x, boardPictureWidth)];
    pixel = pixelOf(static_cast<int>(pixel >> 16 & 0xFF) + times(light.r, strength),
                    static_cast<int>(pixel >> 8 & 0xFF) + times(light.g, strength),
                    static_cast<int>(pixel & 0xFF) + times(light.b, strength));
}

void paintStars(std::uint32_t* pixels, int rowLength) {
    std::uint32_t seed = 0x5EED1234u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>(seed >> 22);  // 0 to 1023
    };
    const int largestReach = 7;
    for (int star = 0; star < 420; ++star) {
        const int x = times(next(), boardPictureWidth), y = times(next(), boardPictureHeight);
        const int brightness = next(), warmth = next();
        const Colour light = {200 + times(55, warmth), 210 + times(30, warmth), 255 - times(60, warmth)};
        // Most stars are a faint point; one in a dozen carries a halo and a
        // faint cross of light.
        const bool large = star % 12 == 0;
        const int reach = large ? largestReach : 1;
        const double size = large ? 2.2 : 0.55 + 0.5 * brightness / one;
        const int peak = one / 4 + times(brightness, 768);  // 0.25 to 1
        // The light falls off as e^(-d² / size²) at a distance d: the
        // fall-off over one pixel, raised to the power d².
        double fallOff[2 * largestReach * largestReach + 1];
        fallOff[0] = 1;
        const double onePixel = exponential(-1 / (size * size));
        for (int d2 = 1; d2 <= 2 * reach * reach; ++d2) fallOff[d2] = fallOff[d2 - 1] * onePixel;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                int strength = static_cast<int>(peak * fallOff[dx * dx + dy * dy]);
                if (large && (dx == 0 || dy == 0)) strength += 205 / (1 + dx * dx + dy * dy);
                addLight(pixels, rowLength, x + dx, y + dy, light, strength);
            }
    }
}

}  // namespace

void paintBoardImage(std::uint32_t* pixels, int width, int height) {
    struct Work {
        Waves waves;
        Colour sky[gridHeight][gridWidth];
    };
    auto* work = new Work;
    makeWaves(work->waves);
    paintClouds(pixels, width, work->waves, work->sky);
    delete work;
    paintStars(pixels, width);
    // The picture again to its right and below it, as far as the image goes.
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = pixels + y * width;
        if (y >= boardPictureHeight)
            std::memcpy(row, row - boardPictureHeight * width, boardPictureWidth * sizeof *row);
        for (int x = boardPictureWidth; x < width; x += boardPictureWidth) {
            const int length = width - x < boardPictureWidth ? width - x : boardPictureWidth;
            std::memcpy(row + x, row, length * sizeof *row);
        }
    }
}

}  // namespace platform::win32
