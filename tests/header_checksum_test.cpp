// The header checksum the build writes into the programs after marking them
// to run from the swap file, worked out again by Windows' own image helper:
// an implementation other than the build's, so that a mistake in the sum
// cannot pass by being made the same way twice.

#include <windows.h>

#include <imagehlp.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// A path relative to the folder this test program lies in.
std::wstring besideThisProgram(const wchar_t* relative) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    return folder + relative;
}

TEST(BuiltPrograms, HeaderChecksumIsTheOneWindowsWorksOut) {
    for (const wchar_t* program : {VYR_MARKED_PROGRAMS}) {
        const std::wstring path = besideThisProgram(program);
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        DWORD inHeader = 0, workedOut = 0;
        ASSERT_EQ(MapFileAndCheckSumW(path.c_str(), &inHeader, &workedOut), static_cast<DWORD>(CHECKSUM_SUCCESS));
        EXPECT_NE(inHeader, 0u);
        EXPECT_EQ(inHeader, workedOut);
    }
}

}  // namespace
