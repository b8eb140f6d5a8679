#include "platform/system.h"
#include "player/menu_layout.h"
#include "player/menu_player.h"
#include "player/menu_settings.h"

using namespace platform;

// Gives the window one outer dimension from its stored value. The window may
// not take the value as written (it imposes a minimum size), so the check
// looks at what it took: a size other than the number set falls back, also
// where its digits happen to be as many as the value's bytes (" 12", "1e9").
static int fitWindow(void (*set)(ControlId, int), int (*get)(ControlId), const Text& value, int screen,
                     int fallback) {
    const int wanted = settingsNumber(value).value;
    set(theWindow, wanted);
    const int taken = get(theWindow);
    if (taken != wanted || textLength(integerToText(taken)) != textLength(value) || exceeds(taken, screen))
        set(theWindow, fallback);
    return get(theWindow);
}

static Text boardFontFace(const Text& fontName) {
    return fontName.empty() || textLength(fontName) >= 32 ? Text("宋体") : fontName;
}

// Keys coded from 128 on are named by one byte that is no whole GBK character:
// drawn as it is, it would take the closing bracket with it. The menu shows
// the character on the key instead (the one typed without Shift), and a
// question mark for a key that has none.
static Text shownKeyName(const Text& hotkey) {
    if (textLength(hotkey) != 1 || static_cast<unsigned char>(hotkey[0]) < 0x80) return hotkey;
    static const struct {
        unsigned char code;
        char character;
    } keys[] = {{0xBA, ';'}, {0xBB, '='}, {0xBC, ','},  {0xBD, '-'}, {0xBE, '.'}, {0xBF, '/'},
                {0xC0, '`'}, {0xDB, '['}, {0xDC, '\\'}, {0xDD, ']'}, {0xDE, '\''}};
    for (const auto& key : keys)
        if (static_cast<unsigned char>(hotkey[0]) == key.code) return Text(1, key.character);
    return "?";
}

static void drawEntry(const LineList& lines, int windowWidth, int fontSize, int entry) {
    const EntryBox box = entryBox(windowWidth, fontSize, entry);
    drawRoundedBox(menuBoard, box.left, box.top, box.right, box.bottom);
    const Text hotkey = shownKeyName(entryValue(lines, entry, HotkeySlot));
    drawText(menuBoard, box.textLeft, box.textTop, joinText("【", hotkey, "】 ", entryValue(lines, entry, TitleSlot)));
}

void buildMenuWindow(const LineList& lines) {
    const int windowWidth = fitWindow(setWidth, width, basicValue(lines, widthLine), screenWidth(), 800);
    const int windowHeight = fitWindow(setHeight, height, basicValue(lines, heightLine), screenHeight(), 600);

    setWidth(titleLabel, windowWidth - 96);
    setWidth(authorLabel, windowWidth - 160);
    setWidth(menuBoard, windowWidth);
    setHeight(menuBoard, windowHeight - 100);
    setTop(webAddressLabel, windowHeight - 48);

    setText(theWindow, basicValue(lines, titleLine));
    setText(titleLabel, text(theWindow));
    setText(authorLabel, basicValue(lines, authorLine));

    const int boardHeight = height(menuBoard);
    const int fontSize = effectiveFontSize(lines, boardHeight);
    const int entries = displayedEntryCount(lines, boardHeight, fontSize);
    setFont(menuBoard, boardFontFace(basicValue(lines, fontNameLine)), fontSize);
    for (int entry = 1; entry <= entries; ++entry) drawEntry(lines, windowWidth, fontSize, entry);
}
