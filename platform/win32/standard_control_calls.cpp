// The window calls that only standard controls answer: an edit box's input
// mode, a combo box's list and the face of a control's font. Apart from the
// standard controls' own code, which the window layer calls and a window of
// custom controls alone replaces: a program may make these calls either way.

#include <windows.h>

#include "platform/win32/fonts.h"
#include "platform/win32/gbk.h"
#include "platform/win32/window_state.h"
#include "platform/window.h"

namespace platform {

void setInputMode(ControlId id, InputMode mode) {
    if (win32::Control* control = win32::findControl(id)) control->inputMode = mode;
}

void setFocus(ControlId id) {
    const HWND handle = win32::handleOf(id);
    SetFocus(handle);
    const win32::Control* control = win32::findControl(id);
    if (!control) return;
    if (control->kind == ControlKind::Edit || control->kind == ControlKind::KeyEdit) SendMessageW(handle, EM_SETSEL, 0, -1);
    if (control->kind == ControlKind::ComboBox) SendMessageW(handle, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

void clearList(ControlId id) {
    SendMessageW(win32::handleOf(id), CB_RESETCONTENT, 0, 0);
    SendMessageW(win32::handleOf(id), CB_SETDROPPEDWIDTH, 0, 0);
}

// The drop-down list grows to show its longest entry whole, beside its
// scroll bar.
void addListEntry(ControlId id, const Text& entry) {
    const HWND combo = win32::handleOf(id);
    const std::wstring wide = toWide(entry);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    const HDC dc = GetDC(combo);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(combo, WM_GETFONT, 0, 0)));
    SIZE extent = {};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(combo, dc);
    const int margins = 2 * GetSystemMetrics(SM_CXEDGE) + 8;
    const LRESULT needed = extent.cx + GetSystemMetrics(SM_CXVSCROLL) + margins;
    if (needed > SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0)) SendMessageW(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(needed), 0);
}

void setListSelection(ControlId id, int index) {
    SendMessageW(win32::handleOf(id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

Text listText(ControlId id) { return text(id); }

void setFontName(ControlId id, const Text& face) {
    win32::Control* control = win32::findControl(id);
    if (!control) return;
    control->face = face;
    win32::applyControlFont(*control);
}

}  // namespace platform
