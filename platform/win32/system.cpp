// The shell's "open", the screen and message boxes on Win32.

#include <windows.h>

#include "platform/system.h"
#include "platform/win32/display_scale.h"
#include "platform/win32/gbk.h"
#include "platform/win32/program_window.h"
#include "platform/win32/shell_library.h"

namespace platform {

void shellOpen(const Text& target) {
    win32::prepareShell();
    using ShellExecute = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    const auto execute = reinterpret_cast<ShellExecute>(reinterpret_cast<void*>(win32::shellFunction("ShellExecuteW")));
    if (execute) execute(win32::programWindow(), L"open", toWide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// In logical pixels, as the window's sizes are compared with them.
int screenWidth() { return win32::logical(GetSystemMetrics(SM_CXSCREEN)); }
int screenHeight() { return win32::logical(GetSystemMetrics(SM_CYSCREEN)); }

void showMessage(const Text& text, const Text& caption) {
    MessageBoxW(nullptr, toWide(text).c_str(), toWide(caption).c_str(), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

bool askOkOrCancel(const Text& text, const Text& caption) {
    return MessageBoxW(nullptr, toWide(text).c_str(), toWide(caption).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION | MB_TASKMODAL) == IDOK;
}

void endProgram(int exitCode) { ExitProcess(static_cast<UINT>(exitCode)); }

}  // namespace platform
