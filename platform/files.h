#pragma once
// The file system as the programs see it: Windows paths as GBK texts.
// One implementation calls Win32; the host one maps the paths onto a test
// folder with the same rules.

#include <string>
#include <string_view>

#include "package/text_ops.h"

namespace platform {

enum class Access { Read, ReadWrite };
// What an open file lets other opens do meanwhile, as Win32's share modes.
enum class Sharing { Exclusive, Read, ReadWrite };

// File attributes, numbered as Win32 numbers them.
enum FileAttribute : unsigned { readOnlyAttribute = 0x1, hiddenAttribute = 0x2, systemAttribute = 0x4 };

// Reads every byte of an existing file, which other processes may read and
// write meanwhile; false when it cannot be opened or read.
bool readExistingFile(const Text& path, Access access, std::string& bytes);
// Adds bytes at the end of an existing file; never creates one.
bool appendToExistingFile(const Text& path, std::string_view bytes);
// Creates the file, or empties an existing one, and writes the bytes; others
// may meanwhile open it for nothing (Exclusive) or for anything (ReadWrite).
bool createFile(const Text& path, std::string_view bytes, Sharing sharing);
// Replaces an existing target, which takes the source's attributes; fails
// for a missing or folder source, or a source that is the target itself.
bool copyFile(const Text& from, const Text& to);
// Takes the read-only, hidden and system attributes off a file.
bool makeOrdinaryFile(const Text& path);
// The read-only, hidden and system attributes a file carries; 0 for none,
// or when there is no such file.
unsigned fileAttributes(const Text& path);
// Gives a file exactly these of the three attributes.
bool setFileAttributes(const Text& path, unsigned attributes);
bool deleteFile(const Text& path);
// Makes one folder in an existing one. The wizard makes only its default
// output folder this way; no other operation makes a folder.
bool createFolder(const Text& path);
// Removes a folder that holds nothing; fails for any other.
bool removeFolder(const Text& path);
// Whether the path names an existing folder, a drive's root included, with
// or without a final "\".
bool isFolder(const Text& path);
// A directory search: the name of the first entry found, as the file system
// spells it; empty when none is. Wildcards in the last name match as a
// pattern, and a path ending in "\" finds nothing.
Text directorySearch(const Text& pattern);
Text executablePath();
bool setCurrentFolder(const Text& path);

}  // namespace platform
