#pragma once
// Logical pixels inside, device pixels at the Win32 call: handlers and
// templates give positions and sizes at 96 pixels to the inch, and the window
// layer alone multiplies them by the window's DPI over 96 and divides what it
// reads back.

#include <windows.h>

namespace platform::win32 {

const int logicalDpi = 96;

// Rounded to the nearest pixel, so that a value taken to any scale of 100 %
// or more and back is the value itself.
int toDevice(int logical, int dpi);
int toLogical(int device, int dpi);

// At the program window's current DPI.
int device(int logical);
int logical(int device);

// The DPI of the monitor a window is on where Windows tells monitors apart
// (Windows 10 from 1607), else the system's; the system's for no window.
int dpiOf(HWND window);

}  // namespace platform::win32
