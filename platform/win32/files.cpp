// The file operations that read, and the program's own path and folder, on
// Win32; those that write are in written_files.cpp.

#include <windows.h>

#include "platform/files.h"
#include "platform/win32/gbk.h"

namespace platform {

bool readExistingFile(const Text& path, Access access, std::string& bytes) {
    const DWORD rights = access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const HANDLE file = CreateFileW(toWide(path).c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bytes.clear();
    char buffer[4096];
    DWORD got = 0;
    bool ok = true;
    while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) bytes.append(buffer, got);
    CloseHandle(file);
    return ok;
}

Text directorySearch(const Text& pattern) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(toWide(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return Text();
    FindClose(search);
    return fromWide(found.cFileName);
}

bool isFolder(const Text& path) {
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

Text executablePath() {
    wchar_t path[MAX_PATH + 1];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    path[length] = L'\0';
    return fromWide(path);
}

bool setCurrentFolder(const Text& path) { return SetCurrentDirectoryW(toWide(path).c_str()) != 0; }

}  // namespace platform
