#pragma once
// Disc images read back by readers from Debian that nobody here wrote: each
// lists and extracts the image as it reads it (the Joliet tree first), so
// that a test can compare what came out with the folder it was made from.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A folder's contents: every path below it (names in UTF-8, "/" between
// them) with a file's bytes, or "<folder>" for a folder.
using FolderContents = std::map<std::string, std::string>;
// Host folder names and file bytes as they are, names taken as GBK.
FolderContents contentsOf(const std::filesystem::path& folder, bool namesInGbk);

struct ImageReader {
    const char* name;
    // Extracts the image's whole tree into the folder; false when the
    // reader reports a failure.
    bool (*extract)(const std::filesystem::path& image, const std::filesystem::path& into);
};
extern const std::vector<ImageReader> imageReaders;

// The labels as a reader decodes them: blkid (util-linux) the Joliet one, isoinfo the
// primary one.
std::string jolietVolumeLabel(const std::filesystem::path& image);
std::string primaryVolumeLabel(const std::filesystem::path& image);
// The paths of the primary (level 1) tree, as isoinfo lists them.
std::vector<std::string> primaryPaths(const std::filesystem::path& image);
// The modification time of an extracted file, in seconds since 1970.
long long modifiedSeconds(const std::filesystem::path& file);

std::string utf8FromGbk(const std::string& gbk);
