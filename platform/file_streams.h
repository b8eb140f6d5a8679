#pragma once
// Files read and written a piece at a time, and the entries of a folder: what
// making a disc image needs of the file system, whatever the files' sizes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "package/text_ops.h"

namespace platform {

// A moment as Win32 counts it: 100-nanosecond units since 1601-01-01 UTC.
using FileTime = std::uint64_t;

struct FolderEntry {
    Text name;
    bool folder;
    bool exactName;  // false when the name holds characters GBK lacks
    std::uint64_t size;
    FileTime modified;
};
// The entries of a folder, "." and ".." left out, in no particular order;
// false when the folder cannot be listed.
bool listFolder(const Text& folder, std::vector<FolderEntry>& entries);

// An open file; noStream when it could not be opened.
using Stream = std::uintptr_t;
const Stream noStream = 0;
// Others may go on reading and writing the file meanwhile.
Stream openForReading(const Text& path);
// Creates the file or empties an existing one; others may only read it.
Stream createForWriting(const Text& path);
// Up to size bytes; got is 0 at the end of the file. False when reading fails.
bool readPiece(Stream stream, char* buffer, std::size_t size, std::size_t& got);
enum class WriteResult { Written, DiskFull, Failed };
WriteResult writePiece(Stream stream, const char* bytes, std::size_t size);
void closeStream(Stream stream);

FileTime currentTime();

// The text as UCS-2, two bytes a character, the high byte first; false when
// it holds a byte sequence that is no GBK character.
bool toUcs2BigEndian(const Text& text, std::string& bytes);

}  // namespace platform
