// Prints the font families the system enumerates for all character sets,
// one name a line in UTF-8, in the order of the enumeration: what the
// wizard's font list is checked against, enumerated by a program of its own.
#include <windows.h>

#include <string>

static int CALLBACK collect(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM names) {
    reinterpret_cast<std::wstring*>(names)->append(font->lfFaceName).append(L"\n");
    return 1;
}

int wmain() {
    std::wstring names;
    LOGFONTW everyFamily = {};
    everyFamily.lfCharSet = DEFAULT_CHARSET;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &everyFamily, collect, reinterpret_cast<LPARAM>(&names), 0);
    ReleaseDC(nullptr, screen);
    const int size = WideCharToMultiByte(CP_UTF8, 0, names.data(), static_cast<int>(names.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, names.data(), static_cast<int>(names.size()), &utf8[0], size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
    return 0;
}
