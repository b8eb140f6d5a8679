#pragma once
// What a disc image of a folder holds: the folder's whole tree, listed once
// before anything is written.

#include <cstdint>
#include <vector>

#include "package/text_ops.h"
#include "platform/file_streams.h"

struct ImageEntry {
    Text name;  // as the folder spells it; empty for the folder itself
    Text path;  // the full path
    bool folder;
    bool exactName;
    std::uint64_t size;
    platform::FileTime modified;
    std::vector<int> children;  // indexes into the tree's entries
    int parent;                 // the folder itself is its own parent
};

struct ImageTree {
    std::vector<ImageEntry> entries;  // the folder itself first, each folder before its entries
    std::vector<int> unlisted;        // folders that could not be listed
};

ImageTree listImageTree(const Text& folder);
