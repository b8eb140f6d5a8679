#include "platform/win32/smooth_scale.h"

#include "platform/win32/display_scale.h"

namespace platform::win32 {
namespace {

// Where a device pixel's centre falls among the logical pixels' centres, in
// 1/256 of a logical pixel: the logical pixel before it and how far past it.
struct Sample {
    int before, after, weight;
};

Sample sampleAt(int devicePixel, int dpi, int fromSize) {
    int at = (2 * devicePixel + 1) * logicalDpi * 256 / (2 * dpi) - 128;
    if (at < 0) at = 0;
    Sample sample = {at >> 8, (at >> 8) + 1, at & 255};
    if (sample.before >= fromSize - 1) sample = {fromSize - 1, fromSize - 1, 0};
    return sample;
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weight) {
    std::uint32_t mixed = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int first = static_cast<int>(a >> shift & 255), second = static_cast<int>(b >> shift & 255);
        mixed |= static_cast<std::uint32_t>((first * (256 - weight) + second * weight + 128) >> 8) << shift;
    }
    return mixed;
}

}  // namespace

void scaleSmoothly(const std::uint32_t* from, int fromWidth, int fromHeight, std::uint32_t* to, int width, int height,
                   int dpi) {
    for (int y = 0; y < height; ++y) {
        const Sample row = sampleAt(y, dpi, fromHeight);
        const std::uint32_t* above = from + row.before * fromWidth;
        const std::uint32_t* below = from + row.after * fromWidth;
        for (int x = 0; x < width; ++x) {
            const Sample column = sampleAt(x, dpi, fromWidth);
            *to++ = mix(mix(above[column.before], above[column.after], column.weight),
                        mix(below[column.before], below[column.after], column.weight), row.weight);
        }
    }
}

}  // namespace platform::win32
