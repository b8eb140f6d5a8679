// The system's libraries that the programs load on first use come from the
// system folder, even when the current folder (for the player, the disc)
// holds a library of the same name.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/gbk.h"
#include "platform/win32/system_library.h"
#include "tests/support/sandbox.h"

namespace {

using platform::win32::loadSystemLibrary;

std::wstring folderOf(HMODULE module) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\'));
}

std::wstring systemFolder() {
    wchar_t path[MAX_PATH];
    return std::wstring(path, GetSystemDirectoryW(path, MAX_PATH));
}

TEST(SystemLibraries, ComeFromTheSystemFolder) {
    for (const wchar_t* name : {L"imm32.dll", L"ole32.dll", L"shell32.dll"}) {
        SCOPED_TRACE(std::string(name, name + lstrlenW(name)));
        const HMODULE library = loadSystemLibrary(name);
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(CompareStringOrdinal(folderOf(library).c_str(), -1, systemFolder().c_str(), -1, TRUE), CSTR_EQUAL)
            << fromWide(folderOf(library).c_str());
    }
}

// A library that only the current folder holds: found there by its name
// alone, never by the programs.
TEST(SystemLibraries, AreNeverFoundInTheCurrentFolder) {
    Sandbox box;
    box.enter();
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    ASSERT_TRUE(CopyFileW(self, toWide(box.path("vyrplanted.dll")).c_str(), FALSE));
    const HMODULE byName = LoadLibraryW(L"vyrplanted.dll");
    ASSERT_NE(byName, nullptr) << "the current folder is not searched here: the case shows nothing";
    FreeLibrary(byName);
    const HMODULE planted = loadSystemLibrary(L"vyrplanted.dll");
    EXPECT_EQ(planted, nullptr);
    if (planted) FreeLibrary(planted);
}

}  // namespace
