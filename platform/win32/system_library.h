#pragma once
// The system's libraries that a program loads when it first needs them.

#include <windows.h>

namespace platform::win32 {

// Loads the library of that name from the system folder, by its full path:
// looked for by its name alone, it could come from the current folder,
// which for the player is the disc. Null when it cannot be loaded.
HMODULE loadSystemLibrary(const wchar_t* name);

}  // namespace platform::win32
