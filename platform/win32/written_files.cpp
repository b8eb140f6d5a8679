// The file operations that write, on Win32, apart from those that read: a
// program that only reads (the player) then imports none of them.

#include <windows.h>

#include "platform/files.h"
#include "platform/win32/gbk.h"

namespace {

const DWORD shareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

namespace platform {

bool appendToExistingFile(const Text& path, std::string_view bytes) {
    const HANDLE file = CreateFileW(toWide(path).c_str(), GENERIC_READ | GENERIC_WRITE, shareReadWrite, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool ok = SetFilePointer(file, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER && writeAll(file, bytes);
    CloseHandle(file);
    return ok;
}

bool createFile(const Text& path, std::string_view bytes, Sharing sharing) {
    const DWORD share = sharing == Sharing::ReadWrite ? shareReadWrite : 0;
    const HANDLE file = CreateFileW(toWide(path).c_str(), GENERIC_WRITE, share, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool ok = writeAll(file, bytes);
    CloseHandle(file);
    return ok;
}

bool copyFile(const Text& from, const Text& to) { return CopyFileW(toWide(from).c_str(), toWide(to).c_str(), FALSE) != 0; }

bool makeOrdinaryFile(const Text& path) {
    const std::wstring wide = toWide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    const DWORD unusual = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    if ((attributes & unusual) == 0) return true;
    // No attribute left is written as the normal one: 0 would change nothing.
    const DWORD rest = attributes & ~unusual;
    return SetFileAttributesW(wide.c_str(), rest ? rest : FILE_ATTRIBUTE_NORMAL) != 0;
}

unsigned fileAttributes(const Text& path) {
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
    return attributes & (readOnlyAttribute | hiddenAttribute | systemAttribute);
}

bool setFileAttributes(const Text& path, unsigned attributes) {
    return SetFileAttributesW(toWide(path).c_str(), attributes ? attributes : FILE_ATTRIBUTE_NORMAL) != 0;
}

bool deleteFile(const Text& path) { return DeleteFileW(toWide(path).c_str()) != 0; }

bool createFolder(const Text& path) { return CreateDirectoryW(toWide(path).c_str(), nullptr) != 0; }

bool removeFolder(const Text& path) { return RemoveDirectoryW(toWide(path).c_str()) != 0; }

}  // namespace platform
