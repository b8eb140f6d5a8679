#pragma once
// Files the Windows build puts beside its test program: the built programs
// and the helpers the tests run.

#include <windows.h>

#include <string>

// A path relative to the folder the test program lies in.
inline std::wstring besideThisProgram(const wchar_t* relative) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    return folder + relative;
}
