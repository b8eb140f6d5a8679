// The line-file operations that write, apart from those that read: a
// program that only reads (the player) then carries none of the file
// system's writing functions.

#include "package/line_file.h"
#include "platform/files.h"

static std::string withLineEnds(const LineList& lines) {
    std::string bytes;
    for (const Text& line : lines) bytes += line + lineEnd;
    return bytes;
}

bool writeWholeFile(const Text& path, ByteBlock block) {
    if (path.empty()) return false;
    return platform::createFile(path, block, platform::Sharing::Exclusive);
}

// A copy takes the source's attributes, so a file copied from a disc would
// stay read-only: neither replaced nor deleted later. Ours is ordinary.
bool copyFile(const Text& from, const Text& to) {
    return platform::copyFile(from, to) && platform::makeOrdinaryFile(to);
}

bool deleteFile(const Text& path) { return platform::deleteFile(path); }

bool appendLines(const Text& path, const LineList& lines) {
    return platform::appendToExistingFile(path, withLineEnds(lines));
}

bool rewriteAllLines(const Text& path, const LineList& lines) {
    return platform::createFile(path, withLineEnds(lines), platform::Sharing::ReadWrite);
}
