// Output folders that take no writes, or not all of them: the wizard goes
// through its steps as usual, writes what it can, and leaves everything it
// did not write as it was.

#include <map>

#include "tests/wizard/image_readers.h"
#include "tests/wizard/wizard_fixture.h"

namespace {

using platform::text;

const Text finishedPrompt =
    "    您已经完成了一个光盘自动播放菜单！\r\n\r\n    您可以单击【预览】按钮查看效果！\r\n\r\n    谢谢您的使用，再见！";

// Every folder and file of drive C:, with the bytes of each file.
FolderContents driveContents() { return contentsOf(platform::host::hostPath("C:\\"), false); }

struct UnwritableCase : NamedCase {
    const char* typed;         // the folder answer
    const char* readOnly;      // the folder made read-only before the run; nullptr: none
    const char* outputFolder;  // the folder the wizard takes
    const char* unwritten;     // the file the Finished screen names
};

class UnwritableOutputFolders : public WizardCases<UnwritableCase> {};

TEST_P(UnwritableOutputFolders, AreGoneThroughAsUsualAndNothingOnTheDriveChanges) {
    const UnwritableCase& c = GetParam();
    // An earlier package that a read-only folder keeps, beside a file of its own.
    box.makeFolder("disc");
    for (const char* suffix : {playerSuffix, settingsSuffix, autoplaySuffix, iconSuffix})
        box.put(joinText(Text("disc"), suffix), joinText(Text("earlier "), suffix));
    box.put("disc\\notes.txt", "notes");
    if (c.readOnly) platform::host::makeReadOnly(c.readOnly);
    const auto before = driveContents();

    nextUntil(WizardStep::TargetFolder);
    type(mainEdit, c.typed);
    next();
    EXPECT_EQ(wizard.outputFolder, c.outputFolder);
    type(mainEdit, "C:\\sandbox\\disc\\notes.txt");  // an icon that exists
    nextUntil(WizardStep::ItemCount);
    type(mainEdit, "2");
    next();
    type(mainEdit, "安装");
    hotkey('A');
    nextUntil(WizardStep::Finished);
    EXPECT_EQ(screen(), screens::finished);
    EXPECT_NE(text(promptLabel), finishedPrompt);
    EXPECT_NE(text(promptLabel).find(c.unwritten), Text::npos) << text(promptLabel);
    next();
    EXPECT_EQ(desktop().shellOpens, std::vector<Text>{joinText(Text(c.outputFolder), playerSuffix)});

    // Back finds no lines of this run to read the answers from, and Next goes on again.
    back();
    back();
    EXPECT_EQ(screen(), screens::itemEntry);
    EXPECT_EQ(text(mainEdit), "");
    EXPECT_EQ(text(secondEdit), c.outputFolder);
    nextUntil(WizardStep::Finished);
    backUntil(WizardStep::IconChoice);
    EXPECT_EQ(text(mainEdit), joinText(Text(c.outputFolder), iconSuffix));
    press(cancelButton);

    EXPECT_EQ(desktop().exitCode, 0);
    EXPECT_TRUE(desktop().messages.empty());
    EXPECT_EQ(driveContents(), before);
}

const UnwritableCase unwritableCases[] = {
    {"ReadOnlyFolderWithAnEarlierPackage", "C:\\sandbox\\disc", "C:\\sandbox\\disc", "C:\\sandbox\\disc",
     "C:\\sandbox\\disc\\VYRrun.exe"},
    // With the wizard's own folder read-only (run from a disc), the folder
    // beside it cannot be made either.
    {"EmptyAnswerBesideAReadOnlyWizard", "", "C:\\sandbox", "C:\\sandbox\\VYRrunCD",
     "C:\\sandbox\\VYRrunCD\\VYRrun.exe"},
};
INSTANTIATE_TEST_SUITE_P(Typed, UnwritableOutputFolders, ::testing::ValuesIn(unwritableCases), CaseName());

// A package file that cannot be written, or is gone by the end, is named on
// the Finished screen in place of the success text; a package whole on the
// disk gets the success text.
struct UnwrittenCase : NamedCase {
    const char* icon;         // the icon answer
    bool settingsHeld;        // another program holds the settings file open without sharing, from MenuTitle
    WizardStep lettingGoAt;   // until this step
    bool autoplayDeleted;     // autorun.inf deleted at MenuTitle
    const char* unwritten;    // nullptr: the success text
};

class UnwrittenFiles : public WizardCases<UnwrittenCase> {};

TEST_P(UnwrittenFiles, AreNamedOnTheFinishedScreenInPlaceOfTheSuccessText) {
    const UnwrittenCase& c = GetParam();
    box.makeFolder("out");
    box.makeFolder("out\\icons");
    nextUntil(WizardStep::TargetFolder);
    type(mainEdit, "C:\\sandbox\\out");
    next();
    type(mainEdit, c.icon);
    nextUntil(WizardStep::MenuTitle);
    if (c.settingsHeld) box.holdOpen("out\\VYRrun.shi", platform::Access::Read, platform::Sharing::Exclusive);
    if (c.autoplayDeleted) deleteFile(box.path("out\\autorun.inf"));
    nextUntil(c.lettingGoAt);
    box.letGo();
    nextUntil(WizardStep::Finished);
    EXPECT_EQ(screen(), screens::finished);
    if (c.unwritten) {
        EXPECT_NE(text(promptLabel), finishedPrompt);
        EXPECT_NE(text(promptLabel).find(c.unwritten), Text::npos) << text(promptLabel);
    } else {
        EXPECT_EQ(text(promptLabel), finishedPrompt);
    }
    EXPECT_TRUE(desktop().messages.empty());
}

const UnwrittenCase unwrittenCases[] = {
    {"WholePackage", "", false, WizardStep::MenuTitle, false, nullptr},
    {"SettingsFileHeldOpenWithoutSharing", "", true, WizardStep::Finished, false, "C:\\sandbox\\out\\VYRrun.shi"},
    {"SettingsFileHeldOpenForOneStep", "", true, WizardStep::MenuAuthor, false, "C:\\sandbox\\out\\VYRrun.shi"},
    {"IconAnswerNamingAFolder", "C:\\sandbox\\out\\icons", false, WizardStep::MenuTitle, false,
     "C:\\sandbox\\out\\VYR.ico"},
    {"AutoplayFileDeletedMeanwhile", "", false, WizardStep::MenuTitle, true, "C:\\sandbox\\out\\autorun.inf"},
};
INSTANTIATE_TEST_SUITE_P(Package, UnwrittenFiles, ::testing::ValuesIn(unwrittenCases), CaseName());

TEST_F(WizardTest, ASettingsFileHeldOpenAtTheFolderStepIsNamedUntilTheFolderIsAcceptedAgain) {
    box.makeFolder("out");
    box.put("out\\VYRrun.shi", "another program's");
    box.holdOpen("out\\VYRrun.shi", platform::Access::Read, platform::Sharing::Exclusive);
    nextUntil(WizardStep::TargetFolder);
    type(mainEdit, "C:\\sandbox\\out");
    runWithDefaults();
    EXPECT_NE(text(promptLabel).find("C:\\sandbox\\out\\VYRrun.shi"), Text::npos) << text(promptLabel);
    box.letGo();
    backUntil(WizardStep::TargetFolder);
    runWithDefaults();
    EXPECT_EQ(text(promptLabel), finishedPrompt);
    EXPECT_EQ(settingsIn("out"), defaultLines());
}

// The preview runs the package's player, which the system then keeps in use:
// writing the skeleton again or removing the package leaves that player in
// place and deals with the other files as usual.
struct RunningPlayerCase : NamedCase {
    bool cancelAtIconChoice;  // otherwise on to the end
    std::map<std::string, std::optional<std::string>> package;
};

class WhileThePreviewRuns : public WizardCases<RunningPlayerCase> {};

TEST_P(WhileThePreviewRuns, ThePlayerStaysAndTheOtherFilesAreWrittenOrRemoved) {
    const RunningPlayerCase& c = GetParam();
    box.makeFolder("out");
    nextUntil(WizardStep::TargetFolder);
    type(mainEdit, "C:\\sandbox\\out");
    runWithDefaults();
    box.put("out\\VYRrun.exe", "the player that runs");
    box.put("out\\autorun.inf", "changed meanwhile");
    next();
    box.holdOpen("out\\VYRrun.exe", platform::Access::Read, platform::Sharing::Read);

    backUntil(WizardStep::TargetFolder);
    next();
    EXPECT_EQ(wizard.currentStep, WizardStep::IconChoice);
    EXPECT_EQ(settingsIn("out"), withHeader({}));
    if (c.cancelAtIconChoice)
        press(cancelButton);
    else
        runWithDefaults();

    for (const auto& [suffix, bytes] : c.package) EXPECT_EQ(box.bytes(joinText(Text("out"), suffix)), bytes) << suffix;
    EXPECT_TRUE(desktop().messages.empty());
}

const RunningPlayerCase runningPlayerCases[] = {
    {"SkeletonWrittenAgainAndOnToTheEnd",
     false,
     {{playerSuffix, "the player that runs"},
      {settingsSuffix, fileBytes(defaultLines())},
      {autoplaySuffix, std::string(autoplayBlock())},
      {iconSuffix, std::string(defaultIconBlock())}}},
    {"SkeletonWrittenAgainThenCancelled",
     true,
     {{playerSuffix, "the player that runs"}, {settingsSuffix, std::nullopt}, {autoplaySuffix, std::nullopt},
      {iconSuffix, std::nullopt}}},
};
INSTANTIATE_TEST_SUITE_P(Package, WhileThePreviewRuns, ::testing::ValuesIn(runningPlayerCases), CaseName());

}  // namespace
