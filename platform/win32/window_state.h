#pragma once
// The program's one window and its controls as the Win32 backend keeps them:
// shared by the window layer (window.cpp) and the standard controls
// (standard_controls.cpp).

#include <windows.h>

#include <string>
#include <vector>

#include "platform/window.h"

namespace platform::win32 {

// A text as the program set it. Not every GBK text survives the way through
// UTF-16 (a lone lead byte, such as the name of a key coded 128 or above), so
// reading gives back these bytes as long as the control still shows them.
struct SetText {
    Text bytes;
    std::wstring shown;
};

struct Control {
    ControlId id;
    ControlKind kind;
    HWND handle;
    FontSpec font;
    Text face;
    HFONT ownFont;  // null while the control shows the default font
    InputMode inputMode;
    SetText lastSet;
};

struct Window {
    HWND handle = nullptr;
    WindowEvents events{};
    std::vector<Control> controls;
    SetText captionSet;
    bool hasTabStops = false;
    ControlId defaultButton = theWindow;
    bool systemBackground = true;
    Colour background = 0;
    HBRUSH backgroundBrush = nullptr;
    int dpi = 96;  // device pixels to the inch on the monitor the window is on
};

Window& theProgramWindow();
Control* findControl(ControlId id);
Control* controlOfHandle(HWND handle);
HWND handleOf(ControlId id);
// Makes a control's keys and clicks reach the handlers.
void subclass(HWND handle, ControlId id);

}  // namespace platform::win32
