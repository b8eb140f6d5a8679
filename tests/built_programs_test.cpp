// The built programs as Windows sees their files: the header checksum the
// build writes after marking them to run from the swap file, worked out
// again by Windows' own image helper (an implementation other than the
// build's, so that a mistake in the sum cannot pass by being made the same
// way twice); their header's marks; their version as the file's properties
// show it.

#include <windows.h>

#include <imagehlp.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/beside_this_program.h"

namespace {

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

// The optional header's DLL characteristics, read from the file.
WORD dllCharacteristics(const std::wstring& path) {
    LOADED_IMAGE image;
    const std::string narrow(path.begin(), path.end());
    if (!MapAndLoad(narrow.c_str(), nullptr, &image, FALSE, TRUE)) return 0;
    const WORD characteristics = image.FileHeader->OptionalHeader.DllCharacteristics;
    UnMapAndLoad(&image);
    return characteristics;
}

TEST(BuiltPrograms, AreMarkedTerminalServerAware) {
    for (const wchar_t* program : {VYR_MARKED_PROGRAMS}) {
        const std::wstring path = besideThisProgram(program);
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        EXPECT_TRUE(dllCharacteristics(path) & IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE);
    }
}

// A value of the version resource's Chinese (PRC, Unicode) string table.
std::wstring versionValue(const std::vector<char>& info, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\080404B0\\") + name;
    if (!VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) return L"";
    return static_cast<const wchar_t*>(value);
}

TEST(BuiltPrograms, CarryTheirDescriptionProductVersionAndCompany) {
    const struct {
        const wchar_t* fileName;
        const wchar_t* description;
    } descriptions[] = {{L"VYRrun.exe", L"VYR光盘自动播放菜单"}, {L"VYRwizard.exe", L"VYR光盘自动播放菜单创建向导"}};
    for (const wchar_t* program : {VYR_MARKED_PROGRAMS}) {
        const std::wstring path = besideThisProgram(program);
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        const std::wstring fileName = path.substr(path.find_last_of(L"\\/") + 1);
        std::vector<char> info(GetFileVersionInfoSizeW(path.c_str(), nullptr));
        ASSERT_FALSE(info.empty());
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
        for (const auto& expected : descriptions) {
            if (fileName == expected.fileName) {
                EXPECT_EQ(versionValue(info, L"FileDescription"), expected.description);
            }
        }
        EXPECT_EQ(versionValue(info, L"OriginalFilename"), fileName);
        EXPECT_EQ(versionValue(info, L"ProductName"), L"VYR光盘自动播放菜单");
        EXPECT_EQ(versionValue(info, L"CompanyName"), L"VYR软件工作室");
        EXPECT_EQ(versionValue(info, L"ProductVersion"), VYR_VERSION_TEXT);
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(fixed->dwProductVersionMS, VYR_VERSION_MS);
    }
}

}  // namespace
