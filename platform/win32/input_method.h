#pragma once
// Input methods and the windows that take keys but no typed text. With a
// Chinese input method on, the keys of a window that has an input context
// go to the input method first and reach the window as VK_PROCESSKEY.

#include <windows.h>

namespace platform::win32 {

// Takes the window's input context away, so that its keys reach it as they
// are pressed whether an input method is on or not.
void withoutInputMethod(HWND window);
// The key of a key message, also one an input method has taken as its own
// (VK_PROCESSKEY): then the key's scan code tells which it was. 0 when the
// key cannot be told.
WPARAM keyBeneathInputMethod(WPARAM virtualKey, LPARAM keyData);

}  // namespace platform::win32
