#include <optional>

#include "tests/player/player_fixture.h"

namespace {

using platform::altHeld;
using platform::ctrlHeld;
using platform::shiftHeld;

// One entry per hotkey, each opening a file of its own in the player's folder.
class MenuActivation : public PlayerTest {
protected:
    void startWithHotkeys(const std::vector<Text>& hotkeys, const Text& count = "") {
        std::vector<TestItem> items;
        for (size_t i = 0; i < hotkeys.size(); ++i) {
            const Text file = joinText(integerToText(static_cast<int>(i) + 1), ".txt");
            sandbox.put(file, "");
            items.push_back({joinText("项目", integerToText(static_cast<int>(i) + 1)), joinText("\\", file), hotkeys[i]});
        }
        start(settingsLines(items, "800", "600", "18", count));
    }

    Text opened(int entry) const { return sandbox.path(joinText(integerToText(entry), ".txt")); }

    // What the last event opened; empty when it opened nothing.
    static Text lastOpened() {
        std::vector<Text>& opens = desktop().shellOpens;
        const Text last = opens.empty() ? Text() : opens.back();
        opens.clear();
        return last;
    }
};

TEST_F(MenuActivation, HotkeysOpenTheFirstEntryWithTheKeysName) {
    startWithHotkeys({"A", "5", "F3", "F3", "F10", " ", "a", "F5"});
    struct Case {
        const char* what;
        unsigned virtualKey;
        int modifiers, entry;  // entry 0: nothing opens
    } cases[] = {
        {"A", 'A', 0, 1},
        {"Ctrl+A", 'A', ctrlHeld, 0},
        {"5", '5', 0, 2},
        {"keypad 5, folded onto the digit", 101, 0, 2},
        {"F3 shared by two entries", 114, 0, 3},
        {"F10", 121, 0, 5},
        {"Alt+F10", 121, altHeld, 0},
        {"F5", 116, 0, 8},
        {"Shift+F5", 116, shiftHeld, 0},
        {"space", ' ', 0, 6},
        {"Z, no entry's", 'Z', 0, 0},
        {"F1, no entry's", 112, 0, 0},
        {"Shift+Esc", 27, shiftHeld, 0},
    };
    for (const Case& c : cases) {
        platform::fake::pressKey(c.virtualKey, c.modifiers);
        EXPECT_EQ(lastOpened(), c.entry ? opened(c.entry) : Text()) << c.what;
    }
    EXPECT_FALSE(desktop().windowDestroyed);
    EXPECT_TRUE(desktop().messages.empty());
}

TEST_F(MenuActivation, NoLetterKeyMatchesALowerCaseHotkey) {
    startWithHotkeys({"a"});
    for (unsigned letter = 'A'; letter <= 'Z'; ++letter) platform::fake::pressKey(letter, 0);

    EXPECT_TRUE(desktop().shellOpens.empty());
}

TEST_F(MenuActivation, HotkeysOfEntriesNotDrawnStillOpenThem) {
    startWithHotkeys({"A", "B", "C"}, "1");
    platform::fake::pressKey('C', 0);

    EXPECT_EQ(lastOpened(), opened(3));
}

TEST_F(MenuActivation, EscClosesTheMenuAndOpensNothing) {
    startWithHotkeys({"\x1B", " ", ""});
    platform::fake::pressKey(27, 0);

    EXPECT_TRUE(desktop().windowDestroyed);
    EXPECT_EQ(desktop().exitCode, 0);
    EXPECT_TRUE(desktop().shellOpens.empty());
}

TEST_F(MenuActivation, ClicksOpenTheEntryWhoseBoxHoldsThem) {
    // Font size 18: box 1 spans rows 14.4 to 57.6, box 2 rows 72 to 115.2;
    // a third entry lies in the file but is not drawn.
    startWithHotkeys({"A", "B", "C"}, "2");
    struct Case {
        int x, y, entry;
    } cases[] = {
        {400, 0, 0},  {400, 10, 0},  {400, 14, 0},  {400, 15, 1},  {400, 57, 1},  {400, 58, 0},
        {400, 71, 0}, {400, 72, 2},  {400, 115, 2}, {400, 116, 0}, {400, 140, 0}, {400, 480, 0},
        {139, 30, 0}, {140, 30, 1},  {660, 30, 1},  {661, 30, 0},  {139, 100, 0}, {660, 100, 2},
    };
    for (const Case& c : cases) {
        platform::fake::pressMouse(menuBoard, c.x, c.y, 0);
        EXPECT_EQ(lastOpened(), c.entry ? opened(c.entry) : Text()) << "click at " << c.x << "," << c.y;
    }
}

TEST_F(MenuActivation, ClicksFollowTheFallbackFontSizeTheBoxesWereDrawnWith) {
    sandbox.put("1.txt", "");
    start(settingsLines({{"项目1", "\\1.txt", "A"}}, "800", "700", "0"));  // font size 21: rows 16.8 to 67.2
    const struct {
        int y, entry;
    } cases[] = {{16, 0}, {17, 1}, {67, 1}, {68, 0}};
    for (const auto& c : cases) {
        platform::fake::pressMouse(menuBoard, 300, c.y, 0);
        EXPECT_EQ(lastOpened(), c.entry ? opened(c.entry) : Text()) << "click at row " << c.y;
    }
}

TEST_F(MenuActivation, TargetsAreThePlayersFolderJoinedWithTheStoredPath) {
    sandbox.makeFolder("docs");
    sandbox.put("a.txt", "");
    struct Case {
        Text path, target;
    } cases[] = {
        {"\\a.txt", sandbox.path("a.txt")},
        {"\\docs", sandbox.path("docs")},
        {"", sandbox.folder()},
        {"\\d*", sandbox.path("d*")},
    };
    for (const Case& c : cases) {
        platform::fake::reset();
        start(settingsLines({{"项目", c.path, "A"}}));
        platform::fake::pressKey('A', 0);
        EXPECT_EQ(lastOpened(), c.target) << "path \"" << c.path << "\"";
        EXPECT_TRUE(desktop().messages.empty()) << "path \"" << c.path << "\"";
    }
}

TEST_F(MenuActivation, AMissingTargetIsReportedAndTheMenuStays) {
    sandbox.put("a.txt", "");
    const std::vector<TestItem> items = {{"项目1", "\\missing.exe", "A"}, {"项目2", "a.txt", "B"}, {"项目3", "\\a.txt", "C"}};
    start(settingsLines(items));

    platform::fake::pressKey('A', 0);
    platform::fake::pressMouse(menuBoard, 400, 100, 0);
    platform::fake::pressKey('C', 0);

    const Text report = "菜单路径指向有误！文件打开失败！";
    EXPECT_EQ(messageTexts(), (std::vector<Text>{report, report}));
    EXPECT_EQ(desktop().shellOpens, std::vector<Text>{sandbox.path("a.txt")});
    EXPECT_FALSE(desktop().windowDestroyed);
}

TEST_F(MenuActivation, SettingsGoneOrShortenedSinceStartUpOpenNothing) {
    struct Case {
        const char* what;
        std::optional<LineList> settings;  // none: the file is gone
    } cases[] = {
        {"file gone", std::nullopt},
        {"twelve lines", withoutLastLine(settingsLines({}))},
        {"one entry fewer", settingsLines(numberedItems(1))},
    };
    for (const Case& c : cases) {
        platform::fake::reset();
        startWithHotkeys({"A", "B"});
        if (c.settings)
            sandbox.put(settingsFileName, fileBytes(*c.settings));
        else
            deleteFile(sandbox.path(settingsFileName));
        platform::fake::pressKey('B', 0);
        platform::fake::pressMouse(menuBoard, 400, 100, 0);
        EXPECT_TRUE(desktop().shellOpens.empty()) << c.what;
        EXPECT_TRUE(desktop().messages.empty()) << c.what;
        EXPECT_FALSE(desktop().windowDestroyed) << c.what;
    }
}

// The file damaged after start-up: each key and click reads what is left
// before the first 0x00, 0x1A or lone lead byte, or the whole of a file grown
// long, and opens only entries whose three lines are still there.
TEST_F(MenuActivation, DamagedSettingsOpenOnlyTheEntriesStillWhole) {
    const struct {
        const char* what;
        std::string (*damage)(const std::string& bytes);
        std::vector<int> opened;  // by the keys A, B and Z, then clicks on boxes 1 and 2
    } cases[] = {
        {"emptied", [](const std::string&) { return std::string(); }, {}},
        {"cut inside a character of the first line", [](const std::string& b) { return b.substr(0, 5); }, {}},
        {"cut inside a character of the second title",  // after the lead byte of the second character of 项目2
         [](const std::string& b) {
             const Text key = itemKey(2, TitleSlot);
             return b.substr(0, b.find(key) + key.size() + 3);
         },
         {1, 1}},
        {"0x1A before the second entry",
         [](const std::string& b) { return std::string(b).insert(b.find(itemKey(2, TitleSlot)), "\x1A"); }, {1, 1}},
        {"0x00 in the first hotkey line",
         [](const std::string& b) { return std::string(b).insert(b.find(itemKey(1, HotkeySlot)), 1, '\0'); }, {}},
        {"grown to 100 000 lines",
         [](const std::string& b) {
             std::string grown = b;
             for (size_t lines = 19; lines < 100000; ++lines) grown += "\r\n";
             return grown;
         },
         {1, 2, 1, 2}},
    };
    for (const auto& c : cases) {
        platform::fake::reset();
        startWithHotkeys({"A", "B"});
        sandbox.put(settingsFileName, c.damage(sandbox.bytes(settingsFileName).value()));
        for (unsigned key : {'A', 'B', 'Z'}) platform::fake::pressKey(key, 0);
        platform::fake::pressMouse(menuBoard, 400, 30, 0);
        platform::fake::pressMouse(menuBoard, 400, 100, 0);
        std::vector<Text> expected;
        for (int entry : c.opened) expected.push_back(opened(entry));
        EXPECT_EQ(desktop().shellOpens, expected) << c.what;
        EXPECT_TRUE(desktop().messages.empty()) << c.what;
        EXPECT_FALSE(desktop().windowDestroyed) << c.what;
    }
}

TEST_F(MenuActivation, TheWebAddressLabelOpensTheMakersSite) {
    startWithHotkeys({"A"});
    platform::fake::pressMouse(webAddressLabel, 5, 5, 0);

    EXPECT_EQ(desktop().shellOpens, std::vector<Text>{headerAddress});
}

TEST_F(MenuActivation, TheBoardsClicksArriveThroughTheWindowsEvents) {
    startWithHotkeys({"A"});
    platform::fake::pressMouse(menuBoard, 400, 30, 0);
    platform::fake::pressKey('A', 0);

    EXPECT_EQ(desktop().shellOpens, (std::vector<Text>{opened(1), opened(1)}));
}

// The menu's own focus, moved by the keyboard: a mark around an entry's box,
// none before the first key that moves it.
class MenuFocusMark : public MenuActivation {
protected:
    // The entry the mark is around (its box at font size 18 in an 800 wide
    // window, 6 pixels more on every side), 0 for none, -1 for anywhere else.
    static int markedEntry() {
        const platform::Area mark = platform::fake::control(menuBoard).focusMark;
        if (mark.right <= mark.left) return 0;
        const struct {
            int entry;
            platform::Area mark;
        } marks[] = {{1, {134, 8, 666, 63}}, {2, {134, 66, 666, 121}}, {3, {134, 123, 666, 178}}};
        for (const auto& m : marks)
            if (mark.left == m.mark.left && mark.top == m.mark.top && mark.right == m.mark.right &&
                mark.bottom == m.mark.bottom)
                return m.entry;
        return -1;
    }
};

const unsigned tabKey = 9, enterKey = 13, leftKey = 37, upKey = 38, rightKey = 39, downKey = 40;

TEST_F(MenuFocusMark, TabShiftTabAndTheArrowsMoveTheMarkRoundTheDrawnEntries) {
    startWithHotkeys({"A", "B", "C", "D"}, "3");
    const std::vector<std::string> drawnAtStart = boardDrawing();
    EXPECT_EQ(markedEntry(), 0) << "no mark before the first key that moves it";
    struct Case {
        const char* what;
        unsigned virtualKey;
        int modifiers, marked;
    } cases[] = {
        {"Tab, the first key: the first entry", tabKey, 0, 1},
        {"Tab", tabKey, 0, 2},
        {"Tab", tabKey, 0, 3},
        {"Tab on the last drawn entry: round to the first", tabKey, 0, 1},
        {"Shift+Tab on the first: round to the last drawn", tabKey, shiftHeld, 3},
        {"Down", downKey, 0, 1},
        {"Up", upKey, 0, 3},
        {"Left", leftKey, 0, 2},
        {"Right", rightKey, 0, 3},
        {"Ctrl+Tab moves nothing", tabKey, ctrlHeld, 3},
        {"Alt+Down moves nothing", downKey, altHeld, 3},
        {"Shift+Up moves nothing", upKey, shiftHeld, 3},
        {"a key of no entry moves nothing", 'Z', 0, 3},
    };
    for (const Case& c : cases) {
        platform::fake::pressKey(c.virtualKey, c.modifiers);
        EXPECT_EQ(markedEntry(), c.marked) << c.what;
    }
    EXPECT_TRUE(desktop().shellOpens.empty());
    EXPECT_EQ(boardDrawing(), drawnAtStart) << "the board keeps what start-up drew";
}

TEST_F(MenuFocusMark, ShiftTabAsTheFirstKeyMarksTheLastDrawnEntry) {
    startWithHotkeys({"A", "B", "C"});
    platform::fake::pressKey(tabKey, shiftHeld);

    EXPECT_EQ(markedEntry(), 3);
}

TEST_F(MenuFocusMark, EnterAndSpaceOpenTheMarkedEntryAsAClickDoes) {
    startWithHotkeys({"A", "B", "C"});
    platform::fake::pressKey(enterKey, 0);
    platform::fake::pressKey(' ', 0);
    EXPECT_EQ(lastOpened(), Text()) << "nothing is marked yet";

    platform::fake::pressKey(tabKey, 0);
    platform::fake::pressKey(tabKey, 0);
    platform::fake::pressKey(enterKey, 0);
    EXPECT_EQ(lastOpened(), opened(2));
    platform::fake::pressKey(downKey, 0);
    platform::fake::pressKey(' ', 0);
    EXPECT_EQ(lastOpened(), opened(3));
    platform::fake::pressMouse(menuBoard, 400, 130, 0);
    EXPECT_EQ(lastOpened(), opened(3)) << "the click on the same entry";
    platform::fake::pressKey(enterKey, ctrlHeld);
    EXPECT_EQ(lastOpened(), Text()) << "Ctrl+Enter";
    EXPECT_EQ(markedEntry(), 3) << "the mark stays after opening";
}

TEST_F(MenuFocusMark, AnEntrysHotkeyComesBeforeTheKeysMeaningForTheMark) {
    // An entry without a hotkey is opened by the space bar; the Down arrow's
    // name is "(".
    startWithHotkeys({"A", " ", "("});
    platform::fake::pressKey(tabKey, 0);
    platform::fake::pressKey(' ', 0);
    EXPECT_EQ(lastOpened(), opened(2)) << "Space opens the entry without a hotkey, not the marked one";
    platform::fake::pressKey(downKey, 0);
    EXPECT_EQ(lastOpened(), opened(3)) << "Down opens the entry whose hotkey it is";
    EXPECT_EQ(markedEntry(), 1) << "and leaves the mark where it was";
}

TEST_F(MenuFocusMark, EscStillClosesTheMenuWhileAnEntryIsMarked) {
    startWithHotkeys({"A", "B"});
    platform::fake::pressKey(tabKey, 0);
    platform::fake::pressKey(27, 0);

    EXPECT_TRUE(desktop().windowDestroyed);
    EXPECT_TRUE(desktop().shellOpens.empty());
}

TEST_F(MenuFocusMark, AMenuWithoutDrawnEntriesShowsNoMark) {
    startWithHotkeys({"A", "B"}, "0");
    for (unsigned key : {tabKey, downKey, enterKey}) platform::fake::pressKey(key, 0);

    EXPECT_EQ(markedEntry(), 0);
    EXPECT_TRUE(desktop().shellOpens.empty());
}

}  // namespace
