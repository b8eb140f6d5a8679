// A program finds its own folder from its path as Windows gives it, also when
// a character of the folder's name, or of its own, ends in the byte of "\"
// (0x5C) in GBK.

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/win32/gbk.h"
#include "tests/support/beside_this_program.h"
#include "tests/support/sandbox.h"

namespace {

// Runs a copy of the helper, by that name, from the folder and returns what it
// wrote.
std::optional<std::string> ownFolderFoundIn(const Sandbox& box, const Text& folder, const Text& name) {
    const std::wstring copy = toWide(joinText(box.path(folder), "\\", name));
    if (!CopyFileW(besideThisProgram(L"own_folder.exe").c_str(), copy.c_str(), FALSE)) return std::nullopt;
    std::wstring command = L"\"" + copy + L"\" \"" + toWide(box.path("found.txt")) + L"\"";
    STARTUPINFOW start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(copy.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process))
        return std::nullopt;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return box.bytes("found.txt");
}

TEST(OwnFolder, IsFoundWhateverItsNameOrTheProgramsEndsIn) {
    // 乗 is 81 5C in GBK, 嘰 87 5C; 表 (B1 ED) has no such byte.
    const struct {
        const char* folder;
        const char* program;
    } cases[] = {{"乗", "own_folder.exe"}, {"a嘰乗", "own_folder.exe"}, {"嘰b", "乗.exe"}, {"表", "own_folder.exe"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(joinText(c.folder, "\\", c.program));
        Sandbox box;
        box.makeFolder(c.folder);
        EXPECT_EQ(ownFolderFoundIn(box, c.folder, c.program), box.path(c.folder));
    }
}

}  // namespace
