#pragma once
// The check before a disc image is written: what a disc burned from the
// output folder would show wrong, one line each.

#include <cstdint>
#include <vector>

#include "package/text_ops.h"
#include "wizard/image_tree.h"

// What an 80-minute CD-R holds: 703 MiB.
const std::uint64_t cdCapacity = 703ull * 1024 * 1024;

// The lines in the order the problems are found: package files, entries,
// names, size. Empty when nothing is wrong.
LineList imageProblems(const Text& outputFolder, const ImageTree& tree, std::uint64_t imageBytes);
