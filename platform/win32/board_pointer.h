#pragma once
// The pointer of a program's drawing boards, made from pixels in the
// program's resources.

#include <windows.h>

namespace platform::win32 {

// The resource (RCDATA) that holds the pointer, written by
// cmake/pointer_resource.cmake from a cursor file.
const int boardPointerResource = 2;

// The program's board pointer; null when the program has none.
HCURSOR loadBoardPointer();

}  // namespace platform::win32
