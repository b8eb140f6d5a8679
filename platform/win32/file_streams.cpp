// Files a piece at a time and folder listings on Win32; only the wizard's
// disc image uses them.

#include <windows.h>

#include "platform/file_streams.h"
#include "platform/win32/gbk.h"

namespace {

platform::FileTime timeOf(const FILETIME& time) {
    return static_cast<platform::FileTime>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
}

HANDLE handleOf(platform::Stream stream) { return reinterpret_cast<HANDLE>(stream); }

platform::Stream streamOf(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? platform::noStream : reinterpret_cast<platform::Stream>(handle);
}

}  // namespace

namespace platform {

bool listFolder(const Text& folder, std::vector<FolderEntry>& entries) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(toWide(joinText(folder, "\\*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    do {
        const std::wstring wide = found.cFileName;
        if (wide == L"." || wide == L"..") continue;
        const Text name = fromWide(found.cFileName);
        const bool folderEntry = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const std::uint64_t size = static_cast<std::uint64_t>(found.nFileSizeHigh) << 32 | found.nFileSizeLow;
        // Made in place: GCC's link-time optimisation for this target fails on
        // moving records that hold texts into a growing vector.
        entries.resize(entries.size() + 1);
        entries.back() = {name, folderEntry, toWide(name) == wide, folderEntry ? 0 : size, timeOf(found.ftLastWriteTime)};
    } while (FindNextFileW(search, &found));
    const bool complete = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose(search);
    return complete;
}

Stream openForReading(const Text& path) {
    return streamOf(CreateFileW(toWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

Stream createForWriting(const Text& path) {
    return streamOf(CreateFileW(toWide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

bool readPiece(Stream stream, char* buffer, std::size_t size, std::size_t& got) {
    DWORD read = 0;
    const bool ok = ReadFile(handleOf(stream), buffer, static_cast<DWORD>(size), &read, nullptr) != 0;
    got = read;
    return ok;
}

WriteResult writePiece(Stream stream, const char* bytes, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        if (!WriteFile(handleOf(stream), bytes, static_cast<DWORD>(size), &written, nullptr) || written == 0) {
            const DWORD error = GetLastError();
            return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? WriteResult::DiskFull : WriteResult::Failed;
        }
        bytes += written;
        size -= written;
    }
    return WriteResult::Written;
}

void closeStream(Stream stream) { CloseHandle(handleOf(stream)); }

FileTime currentTime() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return timeOf(now);
}

bool toUcs2BigEndian(const Text& text, std::string& bytes) {
    bytes.clear();
    if (text.empty()) return true;
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(gbkCodePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length == 0) return false;
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(gbkCodePage, MB_ERR_INVALID_CHARS, text.data(), size, &wide[0], length);
    for (const wchar_t unit : wide) {
        bytes.push_back(static_cast<char>(unit >> 8));
        bytes.push_back(static_cast<char>(unit & 0xFF));
    }
    return true;
}

}  // namespace platform
