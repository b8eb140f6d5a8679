#pragma once
// The two kinds of control that Win32 does not have: a transparent label
// (text only, optional drop shadow) and a drawing board that keeps what is
// drawn on it. The window backend creates them from their specs and forwards
// the drawing verbs, in logical pixels; events reach the handlers through
// the backend.

#include <windows.h>

#include <string>
#include <vector>

#include "platform/window.h"

namespace platform::win32 {

HWND createTransparentLabel(HWND parent, const ControlSpec& design);
HWND createDrawingBoard(HWND parent, const ControlSpec& design);
void setBoardFont(HWND board, const Text& face, int points);
void drawBoardRoundedBox(HWND board, int left, int top, int right, int bottom);
void drawBoardText(HWND board, int x, int y, const Text& text);
// A part of a custom control as a screen reader is told of it: its role, its
// name and its place in the control's client area, in device pixels.
struct AccessiblePart {
    HWND control;
    LONG role;
    std::wstring name;
    RECT place;
};
// A label: one part, a text or (with the hand pointer) a link. A board: each
// box drawn on it, named by the texts drawn inside it.
void describeTransparentLabel(HWND label, std::vector<AccessiblePart>& parts);
void describeDrawingBoard(HWND board, std::vector<AccessiblePart>& parts);
// The device point in the board's client area at the centre of its focus
// mark; false while it shows none.
bool focusMarkCentre(HWND board, POINT& centre);
void setBoardFocusMark(HWND board, const Area& mark);
Area boardFocusMark(HWND board);
// The control made again for the window's new scale, once it has its new
// place: a label's font; a board's picture, pen and font, and what was
// drawn on it.
void rescaleTransparentLabel(HWND label);
void rescaleDrawingBoard(HWND board);

}  // namespace platform::win32
