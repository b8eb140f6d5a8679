// The menu's own keyboard focus: Tab, Shift+Tab and the arrow keys move a
// mark through the drawn entries, Enter or Space opens the marked one. The
// mark lives on the board, as everything the player knows after start-up
// lives in its window; the board's drawing stays as start-up made it.

#include "player/menu_layout.h"
#include "player/menu_player.h"

using namespace platform;

const int tabKey = 9, enterKey = 13, spaceKey = 32, leftKey = 37, upKey = 38, rightKey = 39, downKey = 40;

// The mark lies this far outside the entry's box, clear of its outline.
const int markMargin = 6;

// +1 for the next entry, -1 for the previous one, 0 for a key that moves nothing.
static int stepOf(int keyCode, int modifiers) {
    if (keyCode == tabKey) return modifiers == 0 ? 1 : modifiers == shiftHeld ? -1 : 0;
    if (modifiers != 0) return 0;
    if (keyCode == downKey || keyCode == rightKey) return 1;
    if (keyCode == upKey || keyCode == leftKey) return -1;
    return 0;
}

Area focusMarkAround(const MenuGeometry& menu, int entry) {
    const EntryBox box = entryBox(menu.windowWidth, menu.fontSize, entry);
    return {box.left - markMargin, box.top - markMargin, box.right + markMargin, box.bottom + markMargin};
}

int markedEntry(const MenuGeometry& menu) {
    const Area mark = focusMark(menuBoard);
    if (mark.right <= mark.left) return 0;
    return entryAt((mark.left + mark.right) / 2, (mark.top + mark.bottom) / 2, menu.windowWidth, menu.fontSize,
                   menu.entries);
}

void onMenuFocusKey(const LineList& lines, int keyCode, int modifiers) {
    const MenuGeometry menu = menuGeometry(lines);
    const int marked = markedEntry(menu);
    if (modifiers == 0 && (keyCode == enterKey || keyCode == spaceKey)) {
        if (marked != 0) openMenuEntry(lines, marked);
        return;
    }
    const int step = stepOf(keyCode, modifiers);
    if (step == 0 || menu.entries < 1) return;
    // The first such key marks the first entry going forward, the last going back.
    const int entry = marked == 0 ? (step > 0 ? 1 : menu.entries) : (marked - 1 + step + menu.entries) % menu.entries + 1;
    setFocusMark(menuBoard, focusMarkAround(menu, entry));
}
