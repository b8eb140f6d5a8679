// The next button: each step checks its answer, replaces a blank or
// malformed one by its default, stores it and shows the following step.

#include <algorithm>

#include "package/line_file.h"
#include "package/menu_package.h"
#include "package/settings_file.h"
#include "platform/files.h"
#include "wizard/answer_rules.h"
#include "wizard/prompts.h"
#include "wizard/screen.h"
#include "wizard/settings_lines.h"
#include "wizard/wizard_window.h"

using namespace platform;

namespace {

const char* const songTypeface = "宋体";

void enter(WizardStep step) { wizard.currentStep = step; }

void defaultUnlessPositiveInteger(ControlId edit, const char* fallback) {
    if (!isPositiveIntegerText(text(edit))) setText(edit, fallback);
}

void defaultIfEmpty(ControlId edit, const char* fallback) {
    if (text(edit).empty()) setText(edit, fallback);
}

// A line of the basic settings: its key, then the value.
Text basicLine(int line, const Text& value) { return joinText(Text(basicKeys[line - firstBasicLine]), value); }

// The box names the output folder unless it is blank or names nothing, with
// or without a final "\": a drive's root is taken when the drive is there.
void acceptOutputFolder() {
    const Text typed = text(mainEdit);
    if (!fileExists(typed) && !isFolder(typed)) {
        const Text besideWizard = joinText(programFolder(), "\\VYRrunCD");
        setText(mainEdit, besideWizard);
        // The one folder the wizard makes: without it a run with every
        // default would write no package at all.
        if (!fileExists(besideWizard) && createFolder(besideWizard)) wizard.madeFolder = besideWizard;
    }
    wizard.outputFolder = text(mainEdit);
}

// The folder's package files as they were before this run first wrote there,
// for a cancel to put back.
const EarlierPackage& rememberEarlierPackage() {
    for (const EarlierPackage& earlier : wizard.earlierPackages)
        if (samePath(earlier.folder, wizard.outputFolder)) return earlier;
    wizard.earlierPackages.push_back(readEarlierPackage(wizard.outputFolder));
    return wizard.earlierPackages.back();
}

// A menu the player would take, found in the folder before this run wrote
// there: its answers are shown at each step, so that changing one is a run
// of Next presses.
void takeEarlierMenu(const EarlierPackage& earlier) {
    const EarlierFile& settings = earlier.files[1];
    LineList lines = settings.present && !settings.unread ? linesOfBytes(settings.bytes) : LineList();
    const bool accepted = checkSettingsLines(lines).verdict == SettingsVerdict::Accepted;
    wizard.earlierMenu = accepted ? lines : LineList();
}

bool editing() { return !wizard.earlierMenu.empty(); }

// The earlier menu's answer of one of the basic lines, in the box.
void showEarlierAnswer(ControlId box, int line) {
    if (editing()) setText(box, basicValue(wizard.earlierMenu, line));
}

// Its answers for the item, when it had that many items.
void showEarlierItem(int item) {
    if (editing() && itemLine(item, HotkeySlot) < static_cast<int>(wizard.earlierMenu.size()))
        showItem(wizard.earlierMenu, item);
}

// Its font: chosen in the list when listed, else typed.
void showEarlierFont(const LineList& shown) {
    if (!editing()) return;
    const Text font = basicValue(wizard.earlierMenu, fontNameLine);
    const auto listed = std::find(shown.begin(), shown.end(), font);
    if (listed != shown.end())
        setListSelection(fontCombo, static_cast<int>(listed - shown.begin()));
    else
        setText(fontCombo, font);
    setFontName(fontPreviewLabel, font);
}

LineList fillFontList() {
    // Emptied first, so that coming to this step again lists no name twice.
    clearList(fontCombo);
    const LineList entries = fontListEntries(fontFamilies());
    for (size_t k = 0; k < entries.size(); ++k) {
        addListEntry(fontCombo, entries[k]);
        if (sameText(entries[k], songTypeface)) setListSelection(fontCombo, static_cast<int>(k));
    }
    return entries;
}

void welcomeToTargetFolder() {
    enter(WizardStep::TargetFolder);
    showPrompt(WizardStep::TargetFolder);
    setHeight(promptLabel, 32);
    show({mainEdit});
    empty({mainEdit});
    show({browseButton, backButton});
    setText(nextButton, "下一步");
}

void targetFolderToIconChoice() {
    enter(WizardStep::IconChoice);
    acceptOutputFolder();
    takeEarlierMenu(rememberEarlierPackage());
    // The skeleton starts the package over, and with it what is reported.
    wizard.unwrittenFile = writePackageSkeleton(wizard.outputFolder);
    empty({mainEdit});
    showPrompt(WizardStep::IconChoice);
    setHeight(promptLabel, 32);
    setTop(mainEdit, 48);
    setTop(browseButton, 48);
}

void iconChoiceToWindowSize() {
    enter(WizardStep::WindowSize);
    // An edited menu keeps its icon unless another is chosen.
    const Text iconPath = joinText(wizard.outputFolder, iconSuffix);
    if (!(editing() && text(mainEdit).empty() && fileExists(iconPath)))
        noteUnwritten(writePackageIcon(wizard.outputFolder, text(mainEdit)));
    hide({browseButton});
    show({timesLabel, secondEdit});
    showPrompt(WizardStep::WindowSize);
    empty({mainEdit, secondEdit});
    setWidth(mainEdit, 80);
    setInputModes({mainEdit, secondEdit}, InputMode::Integer);
    showEarlierAnswer(mainEdit, widthLine);
    showEarlierAnswer(secondEdit, heightLine);
}

void windowSizeToMenuTitle() {
    enter(WizardStep::MenuTitle);
    defaultUnlessPositiveInteger(mainEdit, "800");
    defaultUnlessPositiveInteger(secondEdit, "600");
    appendSettings({basicLine(widthLine, text(mainEdit)), basicLine(heightLine, text(secondEdit))});
    showPrompt(WizardStep::MenuTitle);
    empty({mainEdit, secondEdit});
    setWidth(mainEdit, 256);
    hide({timesLabel, secondEdit});
    setInputMode(mainEdit, InputMode::Normal);
    showEarlierAnswer(mainEdit, titleLine);
}

void menuTitleToMenuAuthor() {
    enter(WizardStep::MenuAuthor);
    defaultIfEmpty(mainEdit, "VYR光盘自动播放菜单");
    appendSettings({basicLine(titleLine, text(mainEdit))});
    showPrompt(WizardStep::MenuAuthor);
    empty({mainEdit});
    showEarlierAnswer(mainEdit, authorLine);
}

void menuAuthorToMenuFont() {
    enter(WizardStep::MenuFont);
    defaultIfEmpty(mainEdit, "VYR软件工作室倾情奉献");
    appendSettings({basicLine(authorLine, text(mainEdit))});
    showPrompt(WizardStep::MenuFont);
    empty({mainEdit});
    hide({mainEdit});
    show({fontCombo, fontPreviewLabel});
    const LineList fonts = fillFontList();
    setFontName(fontPreviewLabel, songTypeface);
    showEarlierFont(fonts);
}

void menuFontToMenuFontSize() {
    enter(WizardStep::MenuFontSize);
    wizard.chosenFont = listText(fontCombo);
    appendSettings({basicLine(fontNameLine, wizard.chosenFont)});
    showPrompt(WizardStep::MenuFontSize);
    hide({fontCombo, fontPreviewLabel});
    show({mainEdit});
    setInputMode(mainEdit, InputMode::Integer);
    showEarlierAnswer(mainEdit, fontSizeLine);
}

void menuFontSizeToItemCount() {
    enter(WizardStep::ItemCount);
    defaultUnlessPositiveInteger(mainEdit, "18");
    appendSettings({basicLine(fontSizeLine, text(mainEdit))});
    showPrompt(WizardStep::ItemCount);
    empty({mainEdit});
    showEarlierAnswer(mainEdit, itemCountLine);
}

void itemCountToItemEntry() {
    enter(WizardStep::ItemEntry);
    hide({linkLabel});
    defaultUnlessPositiveInteger(mainEdit, "1");
    wizard.itemCount = textToInteger(text(mainEdit));
    wizard.currentItem = 1;
    appendSettings({basicLine(itemCountLine, text(mainEdit)), menuSectionLine});
    showPrompt(WizardStep::ItemEntry);
    place(mainEdit, 48, 32, 216);
    empty({mainEdit, secondEdit, hotkeyEdit});
    place(secondEdit, 48, 64, 152);
    setTop(browseButton, 64);
    setInputModes({mainEdit, secondEdit}, InputMode::Normal);
    show({secondEdit, hotkeyEdit, titleCaption, pathCaption, hotkeyCaption, browseButton});
    showEarlierItem(1);
}

void enterFinished() {
    enter(WizardStep::Finished);
    setHeight(promptLabel, 112);
    // Success is told only of a package that is whole on the disk.
    const Text unwritten =
        wizard.unwrittenFile.empty() ? missingPackageFile(wizard.outputFolder) : wizard.unwrittenFile;
    if (unwritten.empty())
        showPrompt(WizardStep::Finished);
    else
        setText(promptLabel, unfinishedPrompt(unwritten));
    show({linkLabel, imageButton});
    hide({titleCaption, pathCaption, hotkeyCaption, mainEdit, secondEdit, hotkeyEdit, browseButton});
    setText(nextButton, "预览");
    setText(cancelButton, "完成");
}

// Stores the item on screen, then shows the next item or the closing text.
void storeItem() {
    ++wizard.currentItem;
    const int item = wizard.currentItem - 1;
    if (wizard.currentItem > wizard.itemCount)
        enterFinished();
    else
        showPrompt(WizardStep::ItemEntry);
    setText(secondEdit, storedItemPath(text(secondEdit), wizard.outputFolder));
    // The player refuses an empty hotkey but takes a single space.
    defaultIfEmpty(hotkeyEdit, " ");
    appendSettings({joinText(itemKey(item, TitleSlot), text(mainEdit)),
                    joinText(itemKey(item, PathSlot), text(secondEdit)),
                    joinText(itemKey(item, HotkeySlot), text(hotkeyEdit))});
    empty({mainEdit, secondEdit, hotkeyEdit});
    if (wizard.currentStep == WizardStep::ItemEntry) showEarlierItem(wizard.currentItem);
}

}  // namespace

void onNextClicked() {
    switch (wizard.currentStep) {
        case WizardStep::Welcome: welcomeToTargetFolder(); break;
        case WizardStep::TargetFolder: targetFolderToIconChoice(); break;
        case WizardStep::IconChoice: iconChoiceToWindowSize(); break;
        case WizardStep::WindowSize: windowSizeToMenuTitle(); break;
        case WizardStep::MenuTitle: menuTitleToMenuAuthor(); break;
        case WizardStep::MenuAuthor: menuAuthorToMenuFont(); break;
        case WizardStep::MenuFont: menuFontToMenuFontSize(); break;
        case WizardStep::MenuFontSize: menuFontSizeToItemCount(); break;
        case WizardStep::ItemCount: itemCountToItemEntry(); break;
        case WizardStep::ItemEntry: storeItem(); break;
        case WizardStep::Finished: shellOpen(joinText(wizard.outputFolder, playerSuffix)); break;
    }
    focusFirstAnswer(wizard.currentStep);
}
