// Labels, edit boxes, buttons and combo boxes on Win32: made from their specs
// with the common controls' current look, their commands passed on to the
// handlers, their fonts and the characters their input modes refuse.

#include "platform/win32/standard_controls.h"

#include <commctrl.h>

#include "platform/win32/display_scale.h"
#include "platform/win32/fonts.h"
#include "platform/win32/gbk.h"
#include "platform/win32/input_method.h"

namespace platform {
namespace win32 {
namespace {

// A drop-down list opens below its field, inside the combo box's window.
const int dropDownListHeight = 240;

struct StandardControl {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

StandardControl standardControl(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label: return {L"STATIC", SS_LEFTNOWORDWRAP | SS_NOTIFY | SS_NOPREFIX, 0};
        case ControlKind::WrappingLabel: return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
        case ControlKind::Edit:
        case ControlKind::KeyEdit: return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::Button: return {L"BUTTON", BS_PUSHBUTTON, 0};
        default: return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0};
    }
}

// A combo box's window holds its list as well.
int windowHeight(ControlKind kind, int height) {
    return kind == ControlKind::ComboBox ? height + dropDownListHeight : height;
}

HWND createWindowOf(HWND parent, const ControlSpec& design) {
    const StandardControl standard = standardControl(design.kind);
    // Clipped by the controls above it: no control paints over another.
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | standard.style | (design.shown ? WS_VISIBLE : 0) |
                        (design.tabStop ? WS_TABSTOP : 0);
    const std::wstring text = toWide(design.text ? design.text : "");
    return CreateWindowExW(standard.extendedStyle, standard.className, text.c_str(), style, device(design.left),
                           device(design.top), device(design.width), device(windowHeight(design.kind, design.height)),
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(design.id)), GetModuleHandleW(nullptr),
                           nullptr);
}

// The combo box changes its edit field only after reporting the change; the
// handler must already read the chosen entry there.
void showChosenEntry(HWND combo) {
    const LRESULT index = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return;
    std::wstring entry(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&entry[0]));
    SetWindowTextW(combo, entry.c_str());
}

void onCommand(WPARAM wParam, LPARAM lParam) {
    const Control* control = controlOfHandle(reinterpret_cast<HWND>(lParam));
    if (!control) return;
    const WindowEvents& events = theProgramWindow().events;
    const WORD code = HIWORD(wParam);
    if (control->kind == ControlKind::Button && code == BN_CLICKED && events.buttonClicked)
        events.buttonClicked(control->id);
    if (control->kind == ControlKind::ComboBox && code == CBN_SELCHANGE) {
        showChosenEntry(control->handle);
        if (events.listSelected) events.listSelected(control->id);
    }
}

}  // namespace

// Standard controls take the current look from the version of the common
// controls library that the manifest names.
void prepareStandardControls(const WindowSpec& design) {
    for (int i = 0; i < design.controlCount; ++i) {
        const ControlKind kind = design.controls[i].kind;
        if (kind == ControlKind::TransparentLabel || kind == ControlKind::DrawingBoard) continue;
        const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&classes);
        return;
    }
}

void makeStandardControl(HWND parent, const ControlSpec& design, Control& control) {
    control.handle = createWindowOf(parent, design);
    SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(guiFont()), FALSE);
    if (design.font.face) applyControlFont(control);
    subclass(control.handle, design.id);
    if (design.kind == ControlKind::KeyEdit) withoutInputMethod(control.handle);
    // Typing in a combo box happens in its edit field, a child of its own.
    if (design.kind == ControlKind::ComboBox) {
        COMBOBOXINFO parts = {};
        parts.cbSize = sizeof parts;
        if (GetComboBoxInfo(control.handle, &parts)) subclass(parts.hwndItem, design.id);
    }
    theProgramWindow().hasTabStops = theProgramWindow().hasTabStops || design.tabStop;
}

void rescaleStandardControl(Control& control, const RECT& place) {
    SetWindowPos(control.handle, nullptr, device(place.left), device(place.top), device(place.right - place.left),
                 device(windowHeight(control.kind, place.bottom - place.top)), SWP_NOZORDER | SWP_NOACTIVATE);
    if (control.ownFont)
        applyControlFont(control);
    else
        SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(guiFont()), TRUE);
}

bool handleStandardControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const Window& window = theProgramWindow();
    if (message == WM_COMMAND) {
        onCommand(wParam, lParam);
        result = 0;
        return true;
    }
    if (message == WM_CTLCOLORSTATIC && !window.systemBackground) {
        SetBkColor(reinterpret_cast<HDC>(wParam), window.background);
        result = reinterpret_cast<LRESULT>(window.backgroundBrush);
        return true;
    }
    return false;
}

// Integer input takes typed digits and "-"; control characters pass.
bool refusesCharacter(const Control& control, WPARAM character) {
    if (control.inputMode != InputMode::Integer || character < 32) return false;
    return !((character >= '0' && character <= '9') || character == '-');
}

void setStandardControlFont(Control& control, const Text& face, int points) {
    control.face = face;
    control.font.height = pointsToPixels(points);
    applyControlFont(control);
}

void focusFirstTabStop() {
    for (const Control& control : theProgramWindow().controls)
        if ((GetWindowLongW(control.handle, GWL_STYLE) & (WS_TABSTOP | WS_VISIBLE)) == (WS_TABSTOP | WS_VISIBLE)) {
            SetFocus(control.handle);
            return;
        }
}

namespace {

// The control a key message goes to; a combo box for its edit field.
const Control* keyTarget(HWND handle) {
    if (const Control* control = controlOfHandle(handle)) return control;
    return controlOfHandle(GetParent(handle));
}

// Enter presses the button that has the focus, elsewhere the default button.
void pressWithEnter(const Control* focus) {
    const Window& window = theProgramWindow();
    const ControlId button = focus && focus->kind == ControlKind::Button ? focus->id : window.defaultButton;
    const HWND handle = handleOf(button);
    if (button == theWindow || !IsWindowVisible(handle) || !IsWindowEnabled(handle)) return;
    if (window.events.buttonClicked) window.events.buttonClicked(button);
}

}  // namespace

// The dialog manager moves the focus by Tab, and Enter presses a button; a
// key box takes every other key as a key, Enter and Esc included. A window
// without tab stops needs all of them as key presses.
bool takenByDialogManager(MSG& message) {
    const Window& window = theProgramWindow();
    if (!window.hasTabStops || !window.handle) return false;
    const bool keyMessage = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    if (keyMessage && message.wParam != VK_TAB) {
        const Control* target = keyTarget(message.hwnd);
        if (target && target->kind == ControlKind::KeyEdit) return false;
        // An open drop-down list takes Enter to choose its entry.
        const bool listOpen = target && target->kind == ControlKind::ComboBox &&
                              SendMessageW(target->handle, CB_GETDROPPEDSTATE, 0, 0);
        if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && !listOpen) {
            pressWithEnter(target);
            return true;
        }
    }
    return IsDialogMessageW(window.handle, &message);
}

}  // namespace win32
}  // namespace platform
