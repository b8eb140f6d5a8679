// The program's one window on Win32: made from its template, every control a
// child window subclassed so that its clicks and keys reach the handlers.

#include <windows.h>
#include <windowsx.h>

#include <vector>

#include "platform/key_code.h"
#include "platform/system.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/custom_controls.h"
#include "platform/win32/display_scale.h"
#include "platform/win32/fonts.h"
#include "platform/win32/gbk.h"
#include "platform/win32/input_method.h"
#include "platform/win32/program_window.h"
#include "platform/win32/standard_controls.h"
#include "platform/win32/window_state.h"
#include "platform/window.h"

namespace platform {
namespace win32 {

namespace {
// Made before the program starts: no guard on every use.
constinit Window window;
}  // namespace

Window& theProgramWindow() { return window; }

Control* findControl(ControlId id) {
    for (Control& control : theProgramWindow().controls)
        if (control.id == id) return &control;
    return nullptr;
}

Control* controlOfHandle(HWND handle) {
    for (Control& control : theProgramWindow().controls)
        if (control.handle == handle) return &control;
    return nullptr;
}

HWND handleOf(ControlId id) {
    if (id == theWindow) return theProgramWindow().handle;
    const Control* control = findControl(id);
    return control ? control->handle : nullptr;
}

}  // namespace win32

namespace {

using namespace win32;

const wchar_t windowClass[] = L"VYRWindow";

SetText* lastSetText(ControlId id) {
    if (id == theWindow) return &theProgramWindow().captionSet;
    Control* control = findControl(id);
    return control ? &control->lastSet : nullptr;
}

// A modifier key pressed by itself does not count as held.
int modifierState(int keyCode) {
    int state = 0;
    if (keyCode != VK_CONTROL && GetKeyState(VK_CONTROL) < 0) state |= ctrlHeld;
    if (keyCode != VK_SHIFT && GetKeyState(VK_SHIFT) < 0) state |= shiftHeld;
    if (keyCode != VK_MENU && GetKeyState(VK_MENU) < 0) state |= altHeld;
    return state;
}

// Presses reach the window's handler wherever the focus is, releases the
// handler of the control that has the focus.
void deliverKey(UINT message, WPARAM virtualKey, LPARAM keyData, const Control* control) {
    const WindowEvents& events = theProgramWindow().events;
    const WPARAM key = win32::keyBeneathInputMethod(virtualKey, keyData);
    if (!key) return;
    const int code = keyCodeOf(static_cast<unsigned>(key));
    const bool pressed = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (pressed && events.keyPressed) events.keyPressed(control ? control->id : theWindow, code, modifierState(code));
    if (!pressed && control && events.keyReleased) events.keyReleased(control->id, code);
}

bool isKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_KEYUP || message == WM_SYSKEYUP;
}

// Each control keeps its identity and its own window procedure as window
// properties: subclassing this way needs nothing from the common controls.
const wchar_t controlIdProperty[] = L"VYRControlId";
const wchar_t originalProcProperty[] = L"VYRControlProc";

LRESULT CALLBACK controlProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(handle, originalProcProperty));
    const auto id = static_cast<ControlId>(reinterpret_cast<INT_PTR>(GetPropW(handle, controlIdProperty)));
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropW(handle, originalProcProperty);
        RemovePropW(handle, controlIdProperty);
        return CallWindowProcW(original, handle, message, wParam, lParam);
    }
    const Control* control = findControl(id);
    if (control && isKeyMessage(message)) deliverKey(message, wParam, lParam, control);
    if (control && message == WM_LBUTTONDOWN && theProgramWindow().events.mousePressed)
        theProgramWindow().events.mousePressed(control->id, logical(GET_X_LPARAM(lParam)),
                                               logical(GET_Y_LPARAM(lParam)), modifierState(0));
    if (control && message == WM_CHAR && refusesCharacter(*control, wParam)) return 0;
    // A handler may have ended the window.
    if (!IsWindow(handle)) return 0;
    return CallWindowProcW(original, handle, message, wParam, lParam);
}

RECT placeOf(HWND handle) {
    RECT place;
    GetWindowRect(handle, &place);
    if (HWND parent = GetParent(handle)) MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Moved to a monitor of another scale: the window takes the place Windows
// suggests, and every control the place it had, in logical pixels, with its
// fonts and drawing made again at the new scale.
void changeScale(HWND handle, int dpi, const RECT& suggested) {
    Window& window = theProgramWindow();
    std::vector<RECT> places;
    for (const Control& control : window.controls) {
        RECT place = placeOf(control.handle);
        places.push_back({logical(place.left), logical(place.top), logical(place.right), logical(place.bottom)});
    }
    window.dpi = dpi;
    SetWindowPos(handle, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (size_t i = 0; i < places.size(); ++i) {
        Control& control = window.controls[i];
        const RECT& place = places[i];
        if (control.kind != ControlKind::TransparentLabel && control.kind != ControlKind::DrawingBoard) {
            rescaleStandardControl(control, place);
            continue;
        }
        SetWindowPos(control.handle, nullptr, device(place.left), device(place.top), device(place.right - place.left),
                     device(place.bottom - place.top), SWP_NOZORDER | SWP_NOACTIVATE);
        if (control.kind == ControlKind::TransparentLabel)
            rescaleTransparentLabel(control.handle);
        else
            rescaleDrawingBoard(control.handle);
    }
}

LRESULT CALLBACK windowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window& window = theProgramWindow();
    LRESULT result = 0;
    if (handleStandardControlMessage(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            deliverKey(message, wParam, lParam, nullptr);
            break;
        case WM_SYSCOMMAND:
            // F10 or Alt alone would put the window into menu mode, where the
            // next keys go to the system menu instead of the handlers.
            if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == 0) return 0;
            break;
        case WM_GETOBJECT:
            if (const LRESULT answer = answerAccessibility(handle, wParam, lParam)) return answer;
            break;
        case WM_DPICHANGED:
            changeScale(handle, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_DESTROY:
            if (window.events.destroying) window.events.destroying();
            window.handle = nullptr;
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

HICON programIcon(int metricX, int metricY) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                         GetSystemMetrics(metricX), GetSystemMetrics(metricY), 0));
}

void registerWindowClass(const WindowSpec& design) {
    Window& window = theProgramWindow();
    window.systemBackground = design.systemBackground;
    window.background = design.background;
    window.backgroundBrush =
        design.systemBackground ? reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1) : CreateSolidBrush(design.background);
    WNDCLASSEXW windowClassSpec = {};
    windowClassSpec.cbSize = sizeof windowClassSpec;
    windowClassSpec.lpfnWndProc = windowProc;
    windowClassSpec.hInstance = GetModuleHandleW(nullptr);
    windowClassSpec.hIcon = programIcon(SM_CXICON, SM_CYICON);
    windowClassSpec.hIconSm = programIcon(SM_CXSMICON, SM_CYSMICON);
    windowClassSpec.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClassSpec.hbrBackground = window.backgroundBrush;
    windowClassSpec.lpszClassName = windowClass;
    RegisterClassExW(&windowClassSpec);
}

void addControl(const ControlSpec& design, Control& control) {
    Window& window = theProgramWindow();
    control = {design.id, design.kind, nullptr, design.font, design.font.face ? Text(design.font.face) : Text(),
               nullptr, InputMode::Normal, {}};
    if (design.kind == ControlKind::TransparentLabel || design.kind == ControlKind::DrawingBoard) {
        control.handle = design.kind == ControlKind::TransparentLabel ? createTransparentLabel(window.handle, design)
                                                                      : createDrawingBoard(window.handle, design);
        subclass(control.handle, design.id);
    } else {
        makeStandardControl(window.handle, design, control);
    }
}

void moveTo(ControlId id, int left, int top) {
    SetWindowPos(handleOf(id), nullptr, device(left), device(top), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A window is left alone at the size it has: resizing a top-level window
// costs the display server a round trip even when nothing changes.
void resize(ControlId id, int logicalWidth, int logicalHeight) {
    const int width = device(logicalWidth), height = device(logicalHeight);
    const RECT place = placeOf(handleOf(id));
    if (place.right - place.left == width && place.bottom - place.top == height) return;
    SetWindowPos(handleOf(id), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void win32::subclass(HWND handle, ControlId id) {
    SetPropW(handle, controlIdProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(id)));
    SetPropW(handle, originalProcProperty, reinterpret_cast<HANDLE>(GetWindowLongPtrW(handle, GWLP_WNDPROC)));
    SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProc));
}

HWND win32::programWindow() { return theProgramWindow().handle; }

int runWindow(const WindowSpec& design, const WindowEvents& events) {
    // A disc taken out, or a drive without one, makes a file fail to open
    // instead of stopping the program at the system's "no disk" box.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    prepareStandardControls(design);
    Window& window = theProgramWindow();
    window.events = events;
    window.defaultButton = design.defaultButton;
    registerWindowClass(design);
    // A fixed border with the system menu and its close box, nothing else.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    window.dpi = dpiOf(nullptr);
    window.handle = CreateWindowExW(0, windowClass, toWide(design.caption).c_str(), style,
                                    device((screenWidth() - design.width) / 2), device((screenHeight() - design.height) / 2),
                                    device(design.width), device(design.height), nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
    // The window itself takes keys, never typed text.
    win32::withoutInputMethod(window.handle);
    // Made in place, one record per control of the template.
    window.controls = std::vector<Control>(static_cast<size_t>(design.controlCount));
    for (int i = 0; i < design.controlCount; ++i) addControl(design.controls[i], window.controls[static_cast<size_t>(i)]);
    // A later control goes beneath the earlier ones. The multi-line label is
    // the ground that others lie on: beneath them all once all are made.
    for (const Control& control : window.controls)
        if (control.kind == ControlKind::WrappingLabel)
            SetWindowPos(control.handle, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (events.created) events.created();
    if (!window.handle) return 0;
    ShowWindow(window.handle, SW_SHOW);
    UpdateWindow(window.handle);
    focusFirstTabStop();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (takenByDialogManager(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void setText(ControlId id, const Text& text) {
    const std::wstring wide = toWide(text);
    SetWindowTextW(handleOf(id), wide.c_str());
    if (SetText* set = lastSetText(id)) *set = {text, wide};
}

Text text(ControlId id) {
    HWND handle = handleOf(id);
    std::wstring wide(static_cast<size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    wide.resize(static_cast<size_t>(GetWindowTextW(handle, &wide[0], static_cast<int>(wide.size()))));
    const SetText* set = lastSetText(id);
    if (set && set->shown == wide) return set->bytes;
    return fromWide(wide.c_str());
}

void setVisible(ControlId id, bool visible) { ShowWindow(handleOf(id), visible ? SW_SHOW : SW_HIDE); }

// Read from the style, so that it also holds before the window is shown.
bool visible(ControlId id) { return (GetWindowLongW(handleOf(id), GWL_STYLE) & WS_VISIBLE) != 0; }

void setLeft(ControlId id, int left) { moveTo(id, left, top(id)); }
void setTop(ControlId id, int top) { moveTo(id, left(id), top); }
void setWidth(ControlId id, int width) { resize(id, width, height(id)); }
void setHeight(ControlId id, int height) { resize(id, width(id), height); }
int left(ControlId id) { return logical(placeOf(handleOf(id)).left); }
int top(ControlId id) { return logical(placeOf(handleOf(id)).top); }

int width(ControlId id) {
    const RECT place = placeOf(handleOf(id));
    return logical(place.right - place.left);
}

int height(ControlId id) {
    const RECT place = placeOf(handleOf(id));
    return logical(place.bottom - place.top);
}

void setFont(ControlId id, const Text& face, int points) {
    Control* control = findControl(id);
    if (!control) return;
    if (control->kind == ControlKind::DrawingBoard) {
        win32::setBoardFont(control->handle, face, points);
        return;
    }
    setStandardControlFont(*control, face, points);
}

void drawRoundedBox(ControlId board, int left, int top, int right, int bottom) {
    win32::drawBoardRoundedBox(handleOf(board), left, top, right, bottom);
}

void drawText(ControlId board, int x, int y, const Text& text) { win32::drawBoardText(handleOf(board), x, y, text); }

void setFocusMark(ControlId board, const Area& mark) {
    win32::setBoardFocusMark(handleOf(board), mark);
    win32::announceFocus(theProgramWindow().handle);
}
Area focusMark(ControlId board) { return win32::boardFocusMark(handleOf(board)); }

void destroyWindow() {
    if (HWND handle = theProgramWindow().handle) DestroyWindow(handle);
}

}  // namespace platform
