// The Win32 window backend as the handlers meet it: key messages as Windows
// delivers them arrive as folded key codes with the modifier state, also a
// key that an input method took (VK_PROCESSKEY) as the key pressed; an entry
// chosen from a combo box's list with the mouse is in the edit field when the
// handler runs, although the combo box reports the choice before it shows the
// entry there; a drawing board made larger than its picture shows the
// picture repeated and keeps what was drawn before; and a window moved to a
// monitor of another scale is laid out again there, in the same logical
// pixels; and a screen reader finds the labels and the board's boxes as
// texts, links and items named by what is drawn in them, whose default
// action is a click.

#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/program_window.h"
#include "platform/window.h"

namespace {

using namespace platform;

enum : ControlId { keyBox = 1, fontList, board, link };

const FontSpec defaultFont = {nullptr, 0, 0, false};
const BoardStyle boxLook = {rgb(0, 224, 128), 5, rgb(0, 48, 91), rgb(255, 255, 196)};
const ControlSpec controls[] = {
    {keyBox, ControlKind::Edit, 8, 8, 120, 24, "", true, false, defaultFont, 0, Align::Left, false, Pointer::Default,
     nullptr},
    {fontList, ControlKind::ComboBox, 8, 40, 120, 20, "", true, false, defaultFont, 0, Align::Left, false,
     Pointer::Default, nullptr},
    {board, ControlKind::DrawingBoard, 140, 8, 150, 150, nullptr, true, false, defaultFont, 0, Align::Left, false,
     Pointer::Default, &boxLook},
    {link, ControlKind::TransparentLabel, 8, 70, 100, 16, "vyr.example", true, false, defaultFont, 0, Align::Left,
     false, Pointer::Hand, nullptr},
};
const WindowSpec testWindow = {"keys and lists", 300, 200, true, 0, controls, 4, theWindow};

// What the handlers heard, one line per event.
std::vector<std::string> heard;

void onKeyPressed(ControlId control, int keyCode, int modifiers) {
    heard.push_back("pressed " + std::to_string(keyCode) + " in " + std::to_string(control) + " with " +
                    std::to_string(modifiers));
}
void onKeyReleased(ControlId control, int keyCode) {
    heard.push_back("released " + std::to_string(keyCode) + " in " + std::to_string(control));
}
void onListSelected(ControlId list) { heard.push_back("chose " + listText(list) + " in " + std::to_string(list)); }

// Clicks, apart from the keys and lists above.
std::vector<std::string> clicks;
void onMousePressed(ControlId control, int x, int y, int) {
    clicks.push_back(std::to_string(control) + " at " + std::to_string(x) + "," + std::to_string(y));
}

struct KeyCase {
    UINT message;
    ControlId target;  // theWindow: the window itself
    UINT virtualKey;
    std::vector<UINT> held;
    const char* heard;
    // The key pressed, where an input method took it and the message says
    // VK_PROCESSKEY: the message's scan code is that key's.
    UINT pressed = 0;
};

const KeyCase keyCases[] = {
    {WM_KEYDOWN, keyBox, VK_NUMPAD7, {}, "pressed 55 in 1 with 0"},
    {WM_KEYUP, keyBox, VK_NUMPAD7, {}, "released 55 in 1"},
    {WM_KEYDOWN, keyBox, VK_NUMPAD0, {}, "pressed 48 in 1 with 0"},
    {WM_KEYDOWN, keyBox, VK_SUBTRACT, {}, "pressed 189 in 1 with 0"},
    {WM_KEYDOWN, keyBox, VK_DECIMAL, {}, "pressed 190 in 1 with 0"},
    {WM_KEYUP, keyBox, VK_DIVIDE, {}, "released 191 in 1"},
    {WM_KEYDOWN, keyBox, VK_MULTIPLY, {}, "pressed 106 in 1 with 0"},
    {WM_KEYDOWN, keyBox, 'A', {VK_CONTROL}, "pressed 65 in 1 with 1"},
    {WM_KEYDOWN, keyBox, 'A', {VK_SHIFT, VK_MENU}, "pressed 65 in 1 with 6"},
    {WM_KEYDOWN, keyBox, VK_CONTROL, {VK_CONTROL}, "pressed 17 in 1 with 0"},
    {WM_KEYDOWN, keyBox, VK_SHIFT, {VK_CONTROL, VK_SHIFT}, "pressed 16 in 1 with 1"},
    {WM_SYSKEYDOWN, theWindow, VK_F10, {}, "pressed 121 in 0 with 0"},
    {WM_SYSKEYDOWN, keyBox, 'X', {VK_MENU}, "pressed 88 in 1 with 4"},
    {WM_SYSKEYUP, keyBox, VK_F10, {}, "released 121 in 1"},
    {WM_KEYDOWN, keyBox, VK_PROCESSKEY, {}, "pressed 90 in 1 with 0", 'Z'},
    {WM_KEYDOWN, keyBox, VK_PROCESSKEY, {VK_SHIFT}, "pressed 49 in 1 with 2", '1'},
    {WM_KEYUP, keyBox, VK_PROCESSKEY, {}, "released 83 in 1", 'S'},
};

HWND handleOf(ControlId id) {
    const HWND window = win32::programWindow();
    return id == theWindow ? window : GetDlgItem(window, id);
}

// The keys as Windows hands them to the window, each with the modifier
// keys that are down while it is handled.
void sendKeys() {
    for (const KeyCase& c : keyCases) {
        BYTE state[256] = {};
        for (UINT key : c.held) state[key] = 0x80;
        SetKeyboardState(state);
        const bool released = c.message == WM_KEYUP || c.message == WM_SYSKEYUP;
        const LPARAM scanCode = MapVirtualKeyW(c.pressed ? c.pressed : c.virtualKey, MAPVK_VK_TO_VSC);
        SendMessageW(handleOf(c.target), c.message, c.virtualKey, (released ? 0xC0000001 : 1) | scanCode << 16);
    }
    const BYTE nothingHeld[256] = {};
    SetKeyboardState(const_cast<BYTE*>(nothingHeld));
}

// A click on the third entry of the dropped-down list, as the mouse makes it.
void chooseThirdEntry() {
    const HWND combo = handleOf(fontList);
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO parts = {};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(combo, &parts);
    RECT entry = {};
    SendMessageW(parts.hwndList, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&entry));
    const LPARAM point = MAKELPARAM((entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2);
    SendMessageW(parts.hwndList, WM_MOUSEMOVE, 0, point);
    SendMessageW(parts.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(parts.hwndList, WM_LBUTTONUP, 0, point);
}

// The board's picture is 800 × 600; the board grows past it on both sides.
const int grownWidth = 1000, grownHeight = 700;

// The board as it paints itself, one 0x00RRGGBB number a pixel, rows from
// the top: at 96 DPI, and after the window has moved to 144 DPI.
std::vector<std::uint32_t> boardPixels, movedBoardPixels;

std::vector<std::uint32_t> copyBoard(int width, int height) {
    BITMAPINFO format = {};
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP image = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ first = SelectObject(dc, image);
    SendMessageW(handleOf(board), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> copy(pixels, pixels + width * height);
    SelectObject(dc, first);
    DeleteDC(dc);
    DeleteObject(image);
    return copy;
}

// A box drawn while the board is small, another beyond the picture's edges
// once it has grown.
void drawAndGrowTheBoard() {
    drawRoundedBox(board, 20, 20, 120, 80);
    drawText(board, 30, 25, "【F1】 安装");
    setWidth(board, grownWidth);
    setHeight(board, grownHeight);
    drawRoundedBox(board, 850, 620, 950, 680);
    boardPixels = copyBoard(grownWidth, grownHeight);
}

// What a reader in this process is told, one line per child: role, state,
// name, default action; then the child with the focus, and the clicks that
// each part's default action made.
std::vector<std::wstring> readerSaw;
std::vector<std::string> defaultActionClicks;

std::wstring childLine(IAccessible* area, LONG id) {
    VARIANT child;
    child.vt = VT_I4;
    child.lVal = id;
    VARIANT role, state;
    BSTR name = nullptr, action = nullptr;
    area->get_accRole(child, &role);
    area->get_accState(child, &state);
    area->get_accName(child, &name);
    area->get_accDefaultAction(child, &action);
    std::wstring line = std::to_wstring(role.lVal) + L" " + std::to_wstring(state.lVal) + L" " +
                        (name ? name : L"(none)") + L" " + (action ? action : L"(none)");
    SysFreeString(name);
    SysFreeString(action);
    return line;
}

// Focus events, as a reader hooked to them hears them: "focus N" for child N.
void CALLBACK onFocusEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (window == win32::programWindow() && object == OBJID_CLIENT)
        readerSaw.push_back(L"focus event " + std::to_wstring(child));
}

void readAsAScreenReader() {
    IAccessible* area = nullptr;
    if (FAILED(AccessibleObjectFromWindow(win32::programWindow(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&area)))) {
        readerSaw.push_back(L"no object");
        return;
    }
    long count = 0;
    area->get_accChildCount(&count);
    for (LONG id = 1; id <= count; ++id) readerSaw.push_back(childLine(area, id));
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, onFocusEvent,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    setFocusMark(board, {850 - 6, 620 - 6, 950 + 6, 680 + 6});
    MSG waiting;
    while (PeekMessageW(&waiting, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&waiting);
    UnhookWinEvent(hook);
    VARIANT focus;
    area->get_accFocus(&focus);
    readerSaw.push_back(L"focus " + std::to_wstring(focus.vt == VT_I4 ? focus.lVal : -1));
    setFocusMark(board, {0, 0, 0, 0});
    for (LONG id = 1; id <= count; ++id) {
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = id;
        clicks.clear();
        area->accDoDefaultAction(child);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        defaultActionClicks.push_back(clicks.empty() ? "no click" : clicks.front());
    }
    area->Release();
}

// Windows moves the window to a monitor at 144 DPI and suggests its place.
const int movedDpi = 144;
const RECT suggestedPlace = {10, 20, 460, 320};

struct Moved {
    RECT window;                    // on the screen
    RECT board;                     // in the window's client area, device pixels
    int left, top, width, height;  // the board's, as the handlers read them
} moved;

void moveToAnotherScale() {
    const HWND window = win32::programWindow();
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(movedDpi, movedDpi), reinterpret_cast<LPARAM>(&suggestedPlace));
    GetWindowRect(window, &moved.window);
    GetWindowRect(handleOf(board), &moved.board);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&moved.board), 2);
    moved.left = left(board);
    moved.top = top(board);
    moved.width = width(board);
    moved.height = height(board);
    movedBoardPixels = copyBoard(moved.board.right - moved.board.left, moved.board.bottom - moved.board.top);
}

// A family name far wider than the list's field.
const char longFamily[] = "Microsoft Sans Serif Condensed Extra Bold Long Family";
// The drop-down list's width, and what the long name and a scroll bar take.
long droppedWidth = 0, longNameWidth = 0;

void measureTheList() {
    const HWND combo = handleOf(fontList);
    droppedWidth = static_cast<long>(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0));
    const HDC dc = GetDC(combo);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(combo, WM_GETFONT, 0, 0)));
    SIZE extent = {};
    GetTextExtentPoint32A(dc, longFamily, static_cast<int>(sizeof longFamily - 1), &extent);
    SelectObject(dc, previous);
    ReleaseDC(combo, dc);
    longNameWidth = extent.cx + GetSystemMetrics(SM_CXVSCROLL);
}

// Runs once the window is on screen and its event loop turns.
void CALLBACK actAsTheUser(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    sendKeys();
    chooseThirdEntry();
    heard.push_back("edit field shows " + listText(fontList));
    measureTheList();
    drawAndGrowTheBoard();
    readAsAScreenReader();
    moveToAnotherScale();
    destroyWindow();
}

void onCreated() {
    for (const char* name : {"Arial", "Courier", "Tahoma", longFamily}) addListEntry(fontList, name);
    setListSelection(fontList, 0);
    SetTimer(nullptr, 0, 0, actAsTheUser);
}

// The window runs once per process; every test reads what it heard.
const std::vector<std::string>& whatTheHandlersHeard() {
    static const bool ran = [] {
        const WindowEvents events = {onCreated,     nullptr,        nullptr,       onKeyPressed,
                                     onKeyReleased, onMousePressed, onListSelected};
        runWindow(testWindow, events);
        return true;
    }();
    (void)ran;
    return heard;
}

TEST(Win32Window, KeyMessagesArriveFoldedWithTheModifiersHeld) {
    std::vector<std::string> expected;
    for (const KeyCase& c : keyCases) expected.push_back(c.heard);
    const std::vector<std::string>& all = whatTheHandlersHeard();
    ASSERT_GE(all.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(expected.size())), expected);
}

TEST(Win32Window, AnEntryClickedInTheListIsInTheEditFieldWhenTheHandlerRuns) {
    const std::vector<std::string>& all = whatTheHandlersHeard();
    ASSERT_GE(all.size(), std::size(keyCases));
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(std::size(keyCases)), all.end()),
              (std::vector<std::string>{"chose Tahoma in 2", "edit field shows Tahoma"}));
}

TEST(Win32Window, TheDropDownListShowsItsLongestEntryWhole) {
    whatTheHandlersHeard();
    EXPECT_GE(droppedWidth, longNameWidth);
}

std::uint32_t boardPixel(int x, int y) { return boardPixels[static_cast<size_t>(y * grownWidth + x)]; }

TEST(Win32Window, ABoardMadeLargerKeepsWhatWasDrawnAndShowsItsPictureRepeated) {
    whatTheHandlersHeard();
    ASSERT_EQ(boardPixels.size(), static_cast<size_t>(grownWidth * grownHeight));
    const std::uint32_t pen = 0x00E080u;
    EXPECT_EQ(boardPixel(20, 50), pen) << "the left edge of the box drawn before the board grew";
    EXPECT_EQ(boardPixel(850, 650), pen) << "the left edge of the box drawn beyond the picture";
    EXPECT_EQ(boardPixel(70, 50), 0x00305Bu) << "inside the first box";
    // The picture again to the right of it and below it.
    for (const int y : {0, 150, 599, 600, 699})
        for (const int x : {800, 801, 900, 999}) {
            SCOPED_TRACE("x " + std::to_string(x) + ", y " + std::to_string(y));
            if (x >= 840 && y >= 610) continue;  // the second box
            EXPECT_EQ(boardPixel(x, y), boardPixel(x % 800, y % 600));
        }
    for (const int x : {0, 300, 799})
        EXPECT_EQ(boardPixel(x, 650), boardPixel(x, 50)) << "x " << x;
}

TEST(Win32Window, MovedToAMonitorOfAnotherScaleTheWindowTakesThePlaceSuggestedAndScalesItsControls) {
    whatTheHandlersHeard();
    EXPECT_EQ(moved.window.left, suggestedPlace.left);
    EXPECT_EQ(moved.window.top, suggestedPlace.top);
    EXPECT_EQ(moved.window.right, suggestedPlace.right);
    EXPECT_EQ(moved.window.bottom, suggestedPlace.bottom);
    EXPECT_EQ(moved.board.left, 210);
    EXPECT_EQ(moved.board.top, 12);
    EXPECT_EQ(moved.board.right - moved.board.left, grownWidth * 3 / 2);
    EXPECT_EQ(moved.board.bottom - moved.board.top, grownHeight * 3 / 2);
    EXPECT_EQ(moved.left, 140) << "read back in logical pixels";
    EXPECT_EQ(moved.top, 8);
    EXPECT_EQ(moved.width, grownWidth);
    EXPECT_EQ(moved.height, grownHeight);
}

// The width of the first run of pen pixels on a row from a point on: a
// box's left edge.
int penRun(const std::vector<std::uint32_t>& pixels, int width, int y, int fromX) {
    const auto isPen = [&](int x) { return pixels[static_cast<size_t>(y * width + x)] == 0x00E080u; };
    int x = fromX;
    while (x < width && !isPen(x)) ++x;
    int run = 0;
    for (; x < width && isPen(x); ++x) ++run;
    return run;
}

TEST(Win32Window, MovedToAMonitorOfAnotherScaleTheBoardDrawsWhatWasDrawnAgainAtThatScale) {
    whatTheHandlersHeard();
    const int width = grownWidth * 3 / 2;
    ASSERT_EQ(movedBoardPixels.size(), static_cast<size_t>(width * grownHeight * 3 / 2));
    const auto pixel = [&](int x, int y) { return movedBoardPixels[static_cast<size_t>(y * width + x)]; };
    EXPECT_EQ(pixel(30, 75), 0x00E080u) << "the left edge of the first box, at 1.5 times its place";
    EXPECT_EQ(pixel(105, 75), 0x00305Bu) << "inside the first box";
    EXPECT_EQ(pixel(1275, 975), 0x00E080u) << "the left edge of the box drawn beyond the picture";
    EXPECT_EQ(penRun(boardPixels, grownWidth, 50, 10), 5) << "the pen at 96 DPI";
    EXPECT_EQ(penRun(movedBoardPixels, width, 75, 20), 8) << "the pen at 144 DPI: 7.5 pixels, rounded";
}

TEST(Win32Window, AScreenReaderFindsTheLinkAndEachBoxNamedByTheTextDrawnInIt) {
    whatTheHandlersHeard();
    const std::wstring item = std::to_wstring(ROLE_SYSTEM_MENUITEM), focusable = std::to_wstring(STATE_SYSTEM_FOCUSABLE);
    EXPECT_EQ(readerSaw, (std::vector<std::wstring>{
                             item + L" " + focusable + L" 【F1】 安装 打开",
                             item + L" " + focusable + L"  打开",
                             std::to_wstring(ROLE_SYSTEM_LINK) + L" " + std::to_wstring(STATE_SYSTEM_LINKED) +
                                 L" vyr.example 打开",
                             L"focus event 2",
                             L"focus 2",
                         }));
}

TEST(Win32Window, AnItemsDefaultActionIsAClickOnItsMiddle) {
    whatTheHandlersHeard();
    EXPECT_EQ(defaultActionClicks, (std::vector<std::string>{"3 at 70,50", "3 at 900,650", "4 at 50,8"}));
}

}  // namespace
