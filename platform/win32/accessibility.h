#pragma once
// What screen readers are told of a window of custom controls, through
// Microsoft Active Accessibility: its labels as texts or links, and each box
// drawn on its board as an item named by the text drawn in it, whose default
// action is a click on it. Made only when a reader asks (WM_GETOBJECT); the
// accessibility library is loaded then, never at start.

#include <windows.h>

#include "platform/window.h"

namespace platform::win32 {

// The answer to WM_GETOBJECT; 0 leaves the question to Windows (another
// object than the client area, a window of standard controls, no library).
LRESULT answerAccessibility(HWND window, WPARAM flags, LPARAM objectId);
// Tells readers that the focus is now on the part the board's focus mark is
// around.
void announceFocus(HWND window);

}  // namespace platform::win32
