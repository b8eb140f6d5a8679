// The standard controls of a window that has none: a program whose window is
// made of custom controls alone (the player) links this file, and with it
// none of the code or libraries of standard_controls.cpp. There is nothing to
// prepare, make or scale, no command or coloured label to handle, no input mode to
// keep, no font to set and no tab stop to move between.

#include "platform/win32/standard_controls.h"

namespace platform::win32 {

void prepareStandardControls(const WindowSpec&) {}
void makeStandardControl(HWND, const ControlSpec&, Control&) {}
void rescaleStandardControl(Control&, const RECT&) {}
bool handleStandardControlMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }
bool refusesCharacter(const Control&, WPARAM) { return false; }
void setStandardControlFont(Control&, const Text&, int) {}
void focusFirstTabStop() {}
bool takenByDialogManager(MSG&) { return false; }

}  // namespace platform::win32
