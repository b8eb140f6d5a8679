// Times the wizard's disc image against copying the same files with
// CopyFile, in the same rounds, in an order that changes from round to round.
//
//   image_timer ROUNDS FOLDER IMAGE COPIES
//
// FOLDER is imaged to IMAGE and its files are copied into COPIES (an empty
// folder); both are removed again after each round. Prints one line a round:
// the image's bytes and milliseconds, then the copied bytes and milliseconds.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <vector>

#include "platform/win32/gbk.h"
#include "wizard/image_writer.h"

namespace {

bool goOn(void*, std::uint64_t, std::uint64_t) { return true; }

double millisecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Every file of the tree copied flat into the folder, under its index.
std::uint64_t copyAll(const ImageTree& tree, const Text& copies) {
    std::uint64_t bytes = 0;
    for (size_t i = 0; i < tree.entries.size(); ++i) {
        const ImageEntry& entry = tree.entries[i];
        if (entry.folder) continue;
        const Text target = joinText(copies, "\\", integerToText(static_cast<std::int32_t>(i)));
        if (!CopyFileW(toWide(entry.path).c_str(), toWide(target).c_str(), FALSE)) std::fprintf(stderr, "copy failed\n");
        bytes += entry.size;
    }
    return bytes;
}

void removeCopies(const ImageTree& tree, const Text& copies) {
    for (size_t i = 0; i < tree.entries.size(); ++i)
        if (!tree.entries[i].folder)
            DeleteFileW(toWide(joinText(copies, "\\", integerToText(static_cast<std::int32_t>(i)))).c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: image_timer ROUNDS FOLDER IMAGE COPIES\n");
        return 2;
    }
    const int rounds = static_cast<int>(std::wcstol(argv[1], nullptr, 10));
    const Text folder = fromWide(argv[2]), image = fromWide(argv[3]), copies = fromWide(argv[4]);
    const ImageTree tree = listImageTree(folder);
    for (int round = 0; round < rounds; ++round) {
        double imageMs = 0, copyMs = 0;
        std::uint64_t imageBytes = 0, copyBytes = 0;
        // Image first in even rounds, copy first in odd ones.
        for (int turn = 0; turn < 2; ++turn) {
            LARGE_INTEGER start;
            QueryPerformanceCounter(&start);
            if ((turn + round) % 2 == 0) {
                if (writeDiscImage(tree, "bench", image, {goOn, nullptr}).outcome != ImageOutcome::Written)
                    std::fprintf(stderr, "image failed\n");
                imageMs = millisecondsSince(start);
                WIN32_FILE_ATTRIBUTE_DATA data;
                GetFileAttributesExW(toWide(image).c_str(), GetFileExInfoStandard, &data);
                imageBytes = static_cast<std::uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
            } else {
                copyBytes = copyAll(tree, copies);
                copyMs = millisecondsSince(start);
            }
        }
        DeleteFileW(toWide(image).c_str());
        removeCopies(tree, copies);
        std::printf("%llu %.1f %llu %.1f\n", static_cast<unsigned long long>(imageBytes), imageMs,
                    static_cast<unsigned long long>(copyBytes), copyMs);
        std::fflush(stdout);
    }
    return 0;
}
