#include "platform/win32/display_scale.h"

#include "platform/win32/window_state.h"

namespace platform::win32 {

int toDevice(int logical, int dpi) { return MulDiv(logical, dpi, logicalDpi); }
int toLogical(int device, int dpi) { return MulDiv(device, logicalDpi, dpi); }

int device(int logical) { return toDevice(logical, theProgramWindow().dpi); }
int logical(int device) { return toLogical(device, theProgramWindow().dpi); }

int dpiOf(HWND window) {
    // Looked up by name: Windows 7 and 8.1 do not have it.
    using PerWindow = UINT(WINAPI*)(HWND);
    const auto perWindow = reinterpret_cast<PerWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (window && perWindow)
        if (const UINT dpi = perWindow(window)) return static_cast<int>(dpi);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace platform::win32
