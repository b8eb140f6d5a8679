#pragma once
// Set-up of the host file layer: which host folder stands for which drive,
// and where the running program "lies".

#include <cstdint>
#include <filesystem>

#include "package/text_ops.h"
#include "platform/files.h"

namespace platform::host {

void mapDrive(char letter, const std::filesystem::path& folder);
void setExecutablePath(const Text& path);
Text currentFolder();
// The host folder that a Windows path names, for tests that look behind the layer.
std::filesystem::path hostPath(const Text& path);
// A file another process holds open with that access and sharing until it
// is released: a running program reads its executable and shares reading.
void holdOpen(const Text& path, platform::Access access, platform::Sharing sharing);
void releaseHeldFiles();
// The attributes a file carries (platform::FileAttribute values).
void setAttributes(const Text& path, unsigned attributes);
unsigned attributes(const Text& path);
// A folder whose files can be read but not opened for writing, created,
// replaced, appended to or deleted, nor anything inside its subfolders (a write-protected disc, a
// folder without write permission). The layer refuses by itself: permission
// bits stop nothing when the tests run as root.
void makeReadOnly(const Text& folder);
// Whether the layer refuses to write into the host folder.
bool refusesWriting(const std::filesystem::path& folder);
// Writes stop with a full disk once this many more bytes were written, until
// releaseAll.
void limitFreeSpace(std::uintmax_t bytes);
// Releases every file held open, every read-only folder and the free-space
// limit, and forgets every attribute.
void releaseAll();

}  // namespace platform::host
