#pragma once
// Where everything lies in an ISO 9660 image with Joliet names (ECMA-119 and
// the Joliet extension): the volume descriptors, the path tables and the
// directories of both name trees, made in memory, and the place of each
// file's bytes, which both trees share and which are read only as written.

#include <cstdint>
#include <string>
#include <vector>

#include "wizard/image_tree.h"

const std::uint32_t sectorSize = 2048;
// ISO 9660 gives a file's length in 32 bits.
const std::uint64_t largestImageFile = 0xFFFFFFFFu;

struct ImageFile {
    int entry;  // in the tree
    std::uint32_t sector;
};

struct ImageLayout {
    std::string head;              // the image's first sectors, up to the first file's
    std::vector<ImageFile> files;  // files with bytes, in the order they lie
    std::uint64_t totalBytes;
};

// The tree's files must each be at most largestImageFile bytes.
ImageLayout layOutImage(const ImageTree& tree, const Text& title, platform::FileTime now);
