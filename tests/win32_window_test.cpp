// The Win32 window backend as the handlers meet it: key messages as Windows
// delivers them arrive as folded key codes with the modifier state, and an
// entry chosen from a combo box's list with the mouse is in the edit field
// when the handler runs, although the combo box reports the choice before it
// shows the entry there.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/program_window.h"
#include "platform/window.h"

namespace {

using namespace platform;

enum : ControlId { keyBox = 1, fontList };

const FontSpec defaultFont = {nullptr, 0, 0, false};
const ControlSpec controls[] = {
    {keyBox, ControlKind::Edit, 8, 8, 120, 24, "", true, false, defaultFont, 0, Align::Left, false, Pointer::Default,
     nullptr},
    {fontList, ControlKind::ComboBox, 8, 40, 120, 20, "", true, false, defaultFont, 0, Align::Left, false,
     Pointer::Default, nullptr},
};
const WindowSpec testWindow = {"keys and lists", 300, 200, true, 0, controls, 2};

// What the handlers heard, one line per event.
std::vector<std::string> heard;

void onKeyPressed(int keyCode, int modifiers) {
    heard.push_back("pressed " + std::to_string(keyCode) + " with " + std::to_string(modifiers));
}
void onKeyReleased(ControlId control, int keyCode) {
    heard.push_back("released " + std::to_string(keyCode) + " in " + std::to_string(control));
}
void onListSelected(ControlId list) { heard.push_back("chose " + listText(list) + " in " + std::to_string(list)); }

struct KeyCase {
    UINT message;
    ControlId target;  // theWindow: the window itself
    UINT virtualKey;
    std::vector<UINT> held;
    const char* heard;
};

const KeyCase keyCases[] = {
    {WM_KEYDOWN, keyBox, VK_NUMPAD7, {}, "pressed 55 with 0"},
    {WM_KEYUP, keyBox, VK_NUMPAD7, {}, "released 55 in 1"},
    {WM_KEYDOWN, keyBox, VK_NUMPAD0, {}, "pressed 48 with 0"},
    {WM_KEYDOWN, keyBox, VK_SUBTRACT, {}, "pressed 189 with 0"},
    {WM_KEYDOWN, keyBox, VK_DECIMAL, {}, "pressed 190 with 0"},
    {WM_KEYUP, keyBox, VK_DIVIDE, {}, "released 191 in 1"},
    {WM_KEYDOWN, keyBox, VK_MULTIPLY, {}, "pressed 106 with 0"},
    {WM_KEYDOWN, keyBox, 'A', {VK_CONTROL}, "pressed 65 with 1"},
    {WM_KEYDOWN, keyBox, 'A', {VK_SHIFT, VK_MENU}, "pressed 65 with 6"},
    {WM_KEYDOWN, keyBox, VK_CONTROL, {VK_CONTROL}, "pressed 17 with 0"},
    {WM_KEYDOWN, keyBox, VK_SHIFT, {VK_CONTROL, VK_SHIFT}, "pressed 16 with 1"},
    {WM_SYSKEYDOWN, theWindow, VK_F10, {}, "pressed 121 with 0"},
    {WM_SYSKEYDOWN, keyBox, 'X', {VK_MENU}, "pressed 88 with 4"},
    {WM_SYSKEYUP, keyBox, VK_F10, {}, "released 121 in 1"},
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
        SendMessageW(handleOf(c.target), c.message, c.virtualKey, released ? 0xC0000001 : 1);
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

// Runs once the window is on screen and its event loop turns.
void CALLBACK actAsTheUser(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    sendKeys();
    chooseThirdEntry();
    heard.push_back("edit field shows " + listText(fontList));
    destroyWindow();
}

void onCreated() {
    for (const char* name : {"Arial", "Courier", "Tahoma"}) addListEntry(fontList, name);
    setListSelection(fontList, 0);
    SetTimer(nullptr, 0, 0, actAsTheUser);
}

// The window runs once per process; every test reads what it heard.
const std::vector<std::string>& whatTheHandlersHeard() {
    static const bool ran = [] {
        const WindowEvents events = {onCreated, nullptr, nullptr, onKeyPressed, onKeyReleased, nullptr, onListSelected};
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

}  // namespace
