// The player's layout and click arithmetic, called directly: built into the
// host tests and, compiled with the player's own flags, into the Windows test
// program, where doubles are computed on the x87 unit. The rows at whole
// numbers are where an extended-precision result differs from a double one.

#include <gtest/gtest.h>

#include "player/menu_layout.h"
#include "tests/settings_lines.h"

namespace {

LineList withStoredValues(const Text& fontSize, const Text& count, int items) {
    return settingsLines(numberedItems(items), "800", "600", fontSize, count);
}

TEST(LayoutArithmetic, FontSizesFallBackToTheBoardHeightOver27_77) {
    const struct {
        int board;
        Text stored;
        int size;
    } cases[] = {
        {500, "18", 18}, {500, "125", 125}, {500, "126", 18}, {500, "0", 18}, {500, "-7", 18}, {500, "18pt", 18},
        {600, "0", 21},  {2777, "", 100},  // 2777 / 27.77 is 100 exactly
        {27, "", 0},     {28, "", 1},       {4, "1", 1},       {3, "1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(effectiveFontSize(withStoredValues(c.stored, "1", 1), c.board), c.size)
            << "board " << c.board << ", stored \"" << c.stored << "\"";
}

TEST(LayoutArithmetic, EntryCountsAreCutFromTheBoardOver3_47AndTheFontSize) {
    const struct {
        int board, fontSize;
        Text stored;
        int items, count;
    } cases[] = {
        // Whole quotients: double precision gives them whole; extended precision
        // can fall a hair short and cut one less (347 / 3.47 / 25 gives 3).
        {347, 20, "99", 10, 5}, {347, 20, "-1", 10, 5}, {347, 25, "99", 10, 4}, {694, 40, "99", 10, 5},
        {1041, 20, "99", 20, 15}, {347, 1, "999", 120, 100},
        // A stored count up to the room is kept.
        {347, 20, "5", 10, 5}, {500, 18, "8", 10, 8}, {500, 18, "9", 10, 8}, {600, 18, "30", 12, 9},
        // Never more than the lines hold.
        {500, 18, "5", 3, 3}, {347, 20, "99", 4, 4},
        {27, 0, "3", 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayedEntryCount(withStoredValues("18", c.stored, c.items), c.board, c.fontSize), c.count)
            << "board " << c.board << ", font size " << c.fontSize << ", stored \"" << c.stored << "\", " << c.items
            << " items";
}

TEST(LayoutArithmetic, BoxesAreCutFromTheirEdgesInDoublePrecision) {
    const struct {
        int width, fontSize, entry;
        EntryBox box;
    } cases[] = {
        {800, 18, 1, {140, 14, 660, 57, 160, 23}},
        {800, 18, 2, {140, 72, 660, 115, 160, 81}},
        {1000, 125, 1, {140, 100, 860, 400, 160, 162}},
        {800, 5, 1, {140, 4, 660, 16, 160, 6}},
        {800, 10, 3, {140, 72, 660, 96, 160, 77}},
        // In double precision 3.2 × 25 − 2.4 and 3.2 × 43 − 2.4 come out a hair
        // below 77.6 and 135.2, so the tops are cut one row above the exact
        // 1940 and 2028; extended precision keeps them on the exact row.
        {800, 25, 25, {140, 1939, 660, 2000, 160, 1952}},
        {800, 15, 43, {140, 2027, 660, 2064, 160, 2035}},
    };
    for (const auto& c : cases) {
        const EntryBox box = entryBox(c.width, c.fontSize, c.entry);
        SCOPED_TRACE(::testing::Message() << "width " << c.width << ", font size " << c.fontSize << ", entry " << c.entry);
        EXPECT_EQ(box.left, c.box.left);
        EXPECT_EQ(box.top, c.box.top);
        EXPECT_EQ(box.right, c.box.right);
        EXPECT_EQ(box.bottom, c.box.bottom);
        EXPECT_EQ(box.textLeft, c.box.textLeft);
        EXPECT_EQ(box.textTop, c.box.textTop);
    }
}

TEST(LayoutArithmetic, ClicksSelectTheBoxUnderThemEdgesIncluded) {
    const struct {
        int x, y, fontSize, count, entry;  // entry 0: none
    } cases[] = {
        // Font size 18: box 1 spans rows 14.4 to 57.6, box 2 rows 72 to 115.2.
        {400, 14, 18, 2, 0},  {400, 15, 18, 2, 1},   {400, 57, 18, 2, 1},   {400, 58, 18, 2, 0},
        {400, 71, 18, 2, 0},  {400, 72, 18, 2, 2},   {400, 115, 18, 2, 2},  {400, 116, 18, 2, 0},
        {400, 130, 18, 2, 0}, {139, 30, 18, 2, 0},   {140, 30, 18, 2, 1},   {660, 30, 18, 2, 1},
        {661, 30, 18, 2, 0},
        // Edges on whole rows: font size 5, box 1 rows 4 to 16, box 2 rows 20 to 32.
        {400, 3, 5, 2, 0},    {400, 4, 5, 2, 1},     {400, 16, 5, 2, 1},    {400, 17, 5, 2, 0},
        {400, 19, 5, 2, 0},   {400, 20, 5, 2, 2},    {400, 32, 5, 2, 2},    {400, 34, 5, 2, 0},
        // Font size 25, box 25: rows 1940 to 2000 exactly.
        {400, 1939, 25, 25, 0}, {400, 1940, 25, 25, 25}, {400, 2000, 25, 25, 25}, {400, 2001, 25, 25, 0},
        {400, 1940, 25, 24, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entryAt(c.x, c.y, 800, c.fontSize, c.count), c.entry)
            << "click at " << c.x << "," << c.y << ", font size " << c.fontSize << ", " << c.count << " entries";
}

// Rounding must not take a box's edge from it: wherever an edge falls on a
// whole pixel row, a click on that row opens the box.
TEST(LayoutArithmetic, BothEdgesOfEveryBoxBelongToIt) {
    for (int s = 1; s <= 125; ++s)
        for (int k = 1; k <= 20; ++k) {
            const int top = s * (16 * k - 12), bottom = s * 16 * k;  // five times the edges' rows
            if (top % 5 == 0) {
                EXPECT_EQ(entryAt(400, top / 5, 800, s, 20), k) << "font size " << s << ", top of box " << k;
            }
            if (bottom % 5 == 0) {
                EXPECT_EQ(entryAt(400, bottom / 5, 800, s, 20), k) << "font size " << s << ", bottom of box " << k;
            }
        }
}

}  // namespace
