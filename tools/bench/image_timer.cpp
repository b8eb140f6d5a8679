// Times the wizard's disc image against copying the same files with
// CopyFile, in the same rounds, in an order that changes from round to round.
//
//   image_timer ROUNDS FOLDER IMAGE COPIES
//
// FOLDER is imaged to IMAGE and its files are copied into COPIES (an empty
// folder); both are flushed to the disk after their timing and removed again
// after each round. Prints one line a round:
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

// A file's copy: in the folder, named by its index in the tree.
Text copyOf(const Text& copies, size_t index) { return joinText(copies, "\\", integerToText(static_cast<std::int32_t>(index))); }

// Every file of the tree copied flat into the folder.
std::uint64_t copyAll(const ImageTree& tree, const Text& copies) {
    std::uint64_t bytes = 0;
    for (size_t i = 0; i < tree.entries.size(); ++i) {
        const ImageEntry& entry = tree.entries[i];
        if (entry.folder) continue;
        if (!CopyFileW(toWide(entry.path).c_str(), toWide(copyOf(copies, i)).c_str(), FALSE)) std::fprintf(stderr, "copy failed\n");
        bytes += entry.size;
    }
    return bytes;
}

// A written file's bytes on the disk, outside the time taken: each operation
// starts with no other's writing still pending.
void flushToDisk(const Text& file) {
    const HANDLE handle = CreateFileW(toWide(file).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    FlushFileBuffers(handle);
    CloseHandle(handle);
}

void flushCopies(const ImageTree& tree, const Text& copies) {
    for (size_t i = 0; i < tree.entries.size(); ++i)
        if (!tree.entries[i].folder) flushToDisk(copyOf(copies, i));
}

void removeCopies(const ImageTree& tree, const Text& copies) {
    for (size_t i = 0; i < tree.entries.size(); ++i)
        if (!tree.entries[i].folder)
            DeleteFileW(toWide(copyOf(copies, i)).c_str());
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
                flushToDisk(image);
            } else {
                copyBytes = copyAll(tree, copies);
                copyMs = millisecondsSince(start);
                flushCopies(tree, copies);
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
