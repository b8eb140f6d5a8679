// Editing a menu: the folder of a finished menu chosen again shows that
// menu's answers at every step, so that changing one is a run of Next presses.

#include "tests/wizard/wizard_fixture.h"

namespace {

using platform::text;

// The answer boxes on screen, with what each shows.
std::string answers() {
    std::string shown;
    for (platform::ControlId box : {mainEdit, secondEdit, hotkeyEdit, fontCombo})
        if (platform::visible(box)) shown += "[" + text(box) + "]";
    return shown;
}

class EditingAMenu : public WizardTest {
protected:
    // The earlier run: typed answers, a chosen icon, two items.
    void finishEarlierMenu() {
        box.makeFolder("disc");
        box.put("disc\\setup.exe", "MZ");
        box.put("mine.ico", "my icon");
        typeAnswersThroughItem1("disc", "mine.ico");
        next();
        type(mainEdit, "说明");
        next();
        press(cancelButton);  // 完成
        earlier = settingsIn("disc");
    }

    // The run again, into the same folder, up to its first step after it.
    void chooseTheFolderAgain() {
        start();
        nextUntil(WizardStep::TargetFolder);
        type(mainEdit, "C:\\sandbox\\disc");
        next();
    }

    LineList earlier;
};

TEST_F(EditingAMenu, EveryStepShowsTheEarlierAnswerAndNextPressesLeaveTheMenuAsItWas) {
    finishEarlierMenu();
    chooseTheFolderAgain();
    std::vector<std::string> seen;
    while (wizard.currentStep != WizardStep::Finished) {
        seen.push_back(answers());
        next();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"[]", "[1024][768]", "[  我的 光盘 ]", "[作者甲]", "[黑体]", "[24]", "[2]",
                                              "[安装][C:\\sandbox\\disc\\setup.exe][S]", "[说明][C:\\sandbox\\disc][ ]"}));
    EXPECT_EQ(settingsIn("disc"), earlier);
    EXPECT_EQ(box.bytes("disc\\VYR.ico"), "my icon") << "the icon stays unless another is chosen";
    EXPECT_EQ(control(fontPreviewLabel).fontName, "黑体");
}

TEST_F(EditingAMenu, ChangingOneAnswerChangesOnlyItsLine) {
    finishEarlierMenu();
    chooseTheFolderAgain();
    nextUntil(WizardStep::ItemEntry);
    next();
    type(mainEdit, "阅读说明");
    next();
    LineList expected = earlier;
    expected[static_cast<size_t>(itemLine(2, TitleSlot))] = "菜单2标题=阅读说明";
    EXPECT_EQ(settingsIn("disc"), expected);
}

TEST_F(EditingAMenu, BackShowsWhatThisRunWroteAndMoreItemsStartEmpty) {
    finishEarlierMenu();
    chooseTheFolderAgain();
    nextUntil(WizardStep::MenuAuthor);
    type(mainEdit, "作者乙");
    next();
    back();
    EXPECT_EQ(text(mainEdit), "作者乙");
    nextUntil(WizardStep::ItemCount);
    type(mainEdit, "3");
    nextUntil(WizardStep::ItemEntry);
    next();
    back();
    EXPECT_EQ(answers(), "[安装][C:\\sandbox\\disc\\setup.exe][S]");
    next();
    next();
    EXPECT_EQ(text(promptLabel), "    请输入第3个菜单的参数：");
    EXPECT_EQ(answers(), "[][][]");
}

// Without a menu the player would take, the steps show empty boxes, as for a
// new menu, and an empty icon answer writes the default icon.
struct NoMenuCase : NamedCase {
    std::optional<std::string> settings;  // the folder's settings file before the run
};

class WithoutAMenu : public WizardCases<NoMenuCase> {};

TEST_P(WithoutAMenu, StepsShowEmptyBoxes) {
    box.makeFolder("disc");
    box.put("disc\\VYR.ico", "old icon");
    if (GetParam().settings) box.put("disc\\VYRrun.shi", *GetParam().settings);
    nextUntil(WizardStep::TargetFolder);
    type(mainEdit, "C:\\sandbox\\disc");
    next();
    std::vector<std::string> seen;
    while (wizard.currentStep != WizardStep::ItemEntry) {
        if (wizard.currentStep != WizardStep::MenuFont) seen.push_back(answers());
        next();
    }
    seen.push_back(answers());
    EXPECT_EQ(seen, (std::vector<std::string>{"[]", "[][]", "[]", "[]", "[]", "[]", "[][][]"}));
    EXPECT_EQ(box.bytes("disc\\VYR.ico"), std::string(defaultIconBlock()));
}

LineList withChangedHeader() {
    LineList lines = defaultLines();
    lines[1] = ";changed";
    return lines;
}

const NoMenuCase noMenuCases[] = {
    {"NoSettingsFile", std::nullopt},
    {"SettingsTheHeaderOfWhichWasChanged", fileBytes(withChangedHeader())},
    {"SettingsWithoutItems", fileBytes(withHeader({"宽度=1024", "高度=768"}))},
};
INSTANTIATE_TEST_SUITE_P(Folder, WithoutAMenu, ::testing::ValuesIn(noMenuCases), CaseName());

}  // namespace
