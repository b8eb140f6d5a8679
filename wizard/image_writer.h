#pragma once
// Writes a disc image of a folder's tree: the sectors laid out in memory, then
// each file's bytes read and written a piece at a time, so that memory stays
// the same whatever the files' sizes.

#include <cstdint>

#include "wizard/image_tree.h"

// Told how far the writing has come, with its context; answers false to stop it.
struct ImageProgress {
    bool (*advance)(void* context, std::uint64_t written, std::uint64_t total);
    void* context;
};

enum class ImageOutcome {
    Written,
    Cancelled,
    TargetUnwritable,  // the image file cannot be created or written
    DiskFull,
    SourceUnreadable,  // a file or folder of the tree cannot be listed or read
    SourceChanged,     // a file's length changed since the tree was listed
    FileTooLarge,      // a file too large for ISO 9660
};

struct ImageResult {
    ImageOutcome outcome;
    Text path;  // the file or folder it concerns, for the last four outcomes
};

// Anything but Written leaves no image file behind.
ImageResult writeDiscImage(const ImageTree& tree, const Text& title, const Text& imagePath, const ImageProgress& progress);
