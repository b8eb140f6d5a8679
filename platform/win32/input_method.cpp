#include "platform/win32/input_method.h"

#include <imm.h>

#include "platform/win32/system_library.h"

namespace platform::win32 {

void withoutInputMethod(HWND window) {
    // The input-method library is in every process where the system has input
    // methods on (Wine has it in any case, though it says they are off). A
    // system without them has no context to take away, and nothing is loaded.
    const HMODULE library =
        GetSystemMetrics(SM_IMMENABLED) ? loadSystemLibrary(L"imm32.dll") : GetModuleHandleW(L"imm32.dll");
    using Associate = HIMC(WINAPI*)(HWND, HIMC);
    const auto associate = reinterpret_cast<Associate>(
        reinterpret_cast<void*>(library ? GetProcAddress(library, "ImmAssociateContext") : nullptr));
    if (associate) associate(window, nullptr);
}

WPARAM keyBeneathInputMethod(WPARAM virtualKey, LPARAM keyData) {
    if (virtualKey != VK_PROCESSKEY) return virtualKey;
    return MapVirtualKeyW((static_cast<UINT>(keyData) >> 16) & 0xFF, MAPVK_VSC_TO_VK);
}

}  // namespace platform::win32
