// The installed font families on Win32; only the wizard lists them, so they
// live apart from the fonts the windows use.

#include <windows.h>

#include "platform/system.h"
#include "platform/win32/gbk.h"

namespace platform {
namespace {

int CALLBACK collectFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM names) {
    reinterpret_cast<std::vector<Text>*>(names)->push_back(fromWide(font->lfFaceName));
    return 1;
}

}  // namespace

std::vector<Text> fontFamilies() {
    std::vector<Text> names;
    LOGFONTW everyFamily = {};
    everyFamily.lfCharSet = DEFAULT_CHARSET;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &everyFamily, collectFamily, reinterpret_cast<LPARAM>(&names), 0);
    ReleaseDC(nullptr, screen);
    return names;
}

}  // namespace platform
