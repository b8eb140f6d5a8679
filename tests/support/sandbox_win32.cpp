#include <windows.h>

#include "platform/files.h"
#include "platform/win32/gbk.h"
#include "tests/support/sandbox.h"

static void removeTree(const std::wstring& folder) {
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring child = folder + L"\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                removeTree(child);
            else {
                SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);  // a read-only file is not deleted
                DeleteFileW(child.c_str());
            }
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

Sandbox::Sandbox() {
    static int counter = 0;
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH, temp);
    folder_ = joinText(fromWide(temp), "vyr-test-", integerToText(static_cast<int>(GetCurrentProcessId())), "-",
                       integerToText(++counter));
    removeTree(toWide(folder_));
    CreateDirectoryW(toWide(folder_).c_str(), nullptr);
}

Sandbox::~Sandbox() {
    letGo();
    SetCurrentDirectoryW(L"C:\\");
    removeTree(toWide(folder_));
}

void Sandbox::makeFolder(const Text& name) const { CreateDirectoryW(toWide(path(name)).c_str(), nullptr); }

void Sandbox::put(const Text& name, const std::string& bytes) const {
    const HANDLE file = CreateFileW(toWide(path(name)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::optional<std::string> Sandbox::bytes(const Text& name) const {
    const HANDLE file = CreateFileW(toWide(path(name)).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string content;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) content.append(buffer, got);
    CloseHandle(file);
    return content;
}

bool Sandbox::isFolder(const Text& name) const {
    const DWORD attributes = GetFileAttributesW(toWide(path(name)).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void Sandbox::enter() const { platform::setCurrentFolder(folder_); }

void Sandbox::setAttributes(const Text& name, unsigned attributes) const {
    SetFileAttributesW(toWide(path(name)).c_str(), attributes ? attributes : FILE_ATTRIBUTE_NORMAL);
}

unsigned Sandbox::attributes(const Text& name) const {
    const DWORD attributes = GetFileAttributesW(toWide(path(name)).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
    return attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

void Sandbox::holdOpen(const Text& name, platform::Access access, platform::Sharing sharing) {
    const DWORD rights = access == platform::Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const DWORD share = sharing == platform::Sharing::Exclusive ? 0
                        : sharing == platform::Sharing::Read    ? FILE_SHARE_READ
                                                                : FILE_SHARE_READ | FILE_SHARE_WRITE;
    const HANDLE file = CreateFileW(toWide(path(name)).c_str(), rights, share, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) held_.push_back(file);
}

void Sandbox::letGo() {
    for (void* handle : held_) CloseHandle(handle);
    held_.clear();
}

// Win32 would need a deny entry in the folder's access list, which Wine does
// not enforce; the host layer shows the rule.
bool Sandbox::writeProtect(const Text&) const { return false; }

// Whether a file with these attributes can be opened this way, tried on a
// file of its own.
static bool opens(DWORD attributes, DWORD disposition) {
    Sandbox box;
    box.put("probe.txt", "old");
    const std::wstring probe = toWide(box.path("probe.txt"));
    SetFileAttributesW(probe.c_str(), attributes);
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

bool systemHas(SystemLimitation limitation) {
    static const bool writesReadOnly = opens(FILE_ATTRIBUTE_READONLY, OPEN_EXISTING);
    static const bool createsOverHidden = opens(FILE_ATTRIBUTE_HIDDEN, CREATE_ALWAYS);
    switch (limitation) {
        case SystemLimitation::WritesReadOnlyFiles: return writesReadOnly;
        case SystemLimitation::CreatesOverHiddenFiles: return createsOverHidden;
        default: return false;
    }
}
