#pragma once
// Labels, edit boxes, buttons and combo boxes: the controls Win32 has, as the
// window layer makes them and passes their messages on (vyr_standard_controls,
// which the wizard links). A program whose window has none of them (the
// player) links vyr_custom_controls_only instead, which answers these calls
// for such a window, and so carries none of their code.

#include <windows.h>

#include "platform/window.h"
#include "platform/win32/window_state.h"

namespace platform::win32 {

// Loads what the window's standard controls need before any is made.
void prepareStandardControls(const WindowSpec& design);
// Makes the control's window, with its font, subclassed.
void makeStandardControl(HWND parent, const ControlSpec& design, Control& control);
// Places the control at its place in logical pixels, and gives it its font,
// at the window's new scale.
void rescaleStandardControl(Control& control, const RECT& place);
// Handles a message the window gets about its standard controls: true, with
// the message's result, when it was one.
bool handleStandardControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// True when the control's input mode refuses the typed character.
bool refusesCharacter(const Control& control, WPARAM character);
// Gives a standard control the face and size of font.
void setStandardControlFont(Control& control, const Text& face, int points);
// Once the window is shown: the focus to its first tab stop.
void focusFirstTabStop();
// True when the dialog manager took the message (Tab between tab stops).
bool takenByDialogManager(MSG& message);

}  // namespace platform::win32
