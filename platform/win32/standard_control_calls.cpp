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

void clearList(ControlId id) { SendMessageW(win32::handleOf(id), CB_RESETCONTENT, 0, 0); }

void addListEntry(ControlId id, const Text& entry) {
    SendMessageW(win32::handleOf(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(entry).c_str()));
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
