// The progress window of long work on Win32: a bar, the share done as a
// number, and a Cancel button. The work runs on the one thread and lets the
// windows have their messages between its pieces.

#include <windows.h>

#include "platform/system.h"
#include "platform/win32/display_scale.h"
#include "platform/win32/fonts.h"
#include "platform/win32/gbk.h"
#include "platform/win32/program_window.h"

namespace {

struct Progress {
    HWND window = nullptr;
    HWND share = nullptr;  // the share done, as text
    int thousandths = -1;
    bool cancelled = false;
};
Progress progress;

// Logical pixels, as the program window's.
const int clientWidth = 280, clientHeight = 104;
const RECT barPlace = {16, 16, 264, 36};

RECT deviceBar() {
    using platform::win32::device;
    return {device(barPlace.left), device(barPlace.top), device(barPlace.right), device(barPlace.bottom)};
}

LRESULT CALLBACK progressProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL) progress.cancelled = true;
            return 0;
        case WM_CLOSE: progress.cancelled = true; return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window, &paint);
            RECT bar = deviceBar();
            FrameRect(dc, &bar, GetSysColorBrush(COLOR_BTNSHADOW));
            InflateRect(&bar, -2, -2);
            bar.right = bar.left + (bar.right - bar.left) * (progress.thousandths < 0 ? 0 : progress.thousandths) / 1000;
            FillRect(dc, &bar, GetSysColorBrush(COLOR_HIGHLIGHT));
            EndPaint(window, &paint);
            return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND child(HWND parent, const wchar_t* kind, const wchar_t* text, DWORD style, int left, int top, int width, int height, int id) {
    using platform::win32::device;
    const HWND made = CreateWindowExW(0, kind, text, WS_CHILD | WS_VISIBLE | style, device(left), device(top), device(width),
                                      device(height), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                      GetModuleHandleW(nullptr), nullptr);
    SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(platform::win32::guiFont()), FALSE);
    return made;
}

}  // namespace

namespace platform {

void showProgress(const Text& caption) {
    static const wchar_t className[] = L"VYRprogress";
    WNDCLASSW kind = {};
    kind.lpfnWndProc = progressProcedure;
    kind.hInstance = GetModuleHandleW(nullptr);
    kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    kind.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    kind.lpszClassName = className;
    RegisterClassW(&kind);  // fails harmlessly when the class is there from the time before
    const HWND owner = win32::programWindow();
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT outer = {0, 0, win32::device(clientWidth), win32::device(clientHeight)};
    AdjustWindowRectEx(&outer, style, FALSE, WS_EX_DLGMODALFRAME);
    RECT over = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner) GetWindowRect(owner, &over);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    progress = Progress();
    progress.window = CreateWindowExW(WS_EX_DLGMODALFRAME, className, toWide(caption).c_str(), style,
                                      (over.left + over.right - width) / 2, (over.top + over.bottom - height) / 2, width,
                                      height, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    progress.share = child(progress.window, L"STATIC", L"0%", SS_CENTER, 16, 42, 248, 16, 1);
    child(progress.window, L"BUTTON", toWide("取消").c_str(), WS_TABSTOP | BS_DEFPUSHBUTTON, 104, 64, 72, 28, IDCANCEL);
    if (owner) EnableWindow(owner, FALSE);
    ShowWindow(progress.window, SW_SHOW);
    UpdateWindow(progress.window);
}

bool advanceProgress(int thousandths) {
    if (thousandths / 10 != progress.thousandths / 10) {
        const Text percent = joinText(integerToText(thousandths / 10), "%");
        SetWindowTextW(progress.share, toWide(percent).c_str());
    }
    if (thousandths != progress.thousandths) {
        progress.thousandths = thousandths;
        const RECT bar = deviceBar();
        InvalidateRect(progress.window, &bar, FALSE);
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // Closing the program meanwhile: stop, and leave the quit for the main loop.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            progress.cancelled = true;
            break;
        }
        if (IsDialogMessageW(progress.window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return !progress.cancelled;
}

void closeProgress() {
    if (const HWND owner = win32::programWindow()) EnableWindow(owner, TRUE);
    DestroyWindow(progress.window);
    progress = Progress();
}

}  // namespace platform
