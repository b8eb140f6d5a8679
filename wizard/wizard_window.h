#pragma once
// The menu wizard: one window that asks its questions step by step and
// writes the menu package into the output folder as the user goes on.

#include <bitset>
#include <vector>

#include "package/menu_package.h"
#include "package/text_ops.h"
#include "platform/system.h"
#include "platform/window.h"

enum WizardControl : platform::ControlId {
    promptLabel = 1,
    linkLabel,
    fontPreviewLabel,
    fontCombo,
    mainEdit,
    timesLabel,
    secondEdit,
    titleCaption,
    pathCaption,
    hotkeyCaption,
    hotkeyEdit,
    browseButton,
    backButton,
    nextButton,
    cancelButton,
    imageButton,
};

enum class WizardStep {
    Welcome,
    TargetFolder,
    IconChoice,
    WindowSize,
    MenuTitle,
    MenuAuthor,
    MenuFont,
    MenuFontSize,
    ItemCount,
    ItemEntry,
    Finished,
};

// All the wizard keeps in memory; every answer lives in the settings file.
struct WizardState {
    WizardStep currentStep = WizardStep::Welcome;
    Text outputFolder;  // as accepted at TargetFolder
    Text chosenFont;
    int itemCount = 0;
    int currentItem = 0;  // the item on screen at ItemEntry, from 1
    // What the run must report or undo.
    Text unwrittenFile;  // the first package file not written since the folder was accepted
    Text madeFolder;     // the output folder the wizard made itself
    std::vector<EarlierPackage> earlierPackages;  // each accepted folder as it was before
    std::bitset<256> keysPressedInHotkeyBox;      // by key code, until released
    // The settings of a menu found in the output folder, which the steps
    // show as their answers; empty when there is none the player would take.
    LineList earlierMenu;
};
extern WizardState wizard;

// Remembers a package file that could not be written; the first one is named
// on the Finished screen.
void noteUnwritten(const Text& file);

extern const platform::WindowSpec wizardWindow;
extern const platform::WindowEvents wizardEvents;
extern const platform::FileDialogSpec iconDialog;

void onWindowCreated();
void onNextClicked();
void onBackClicked();
void onBrowseClicked();
void onKeyPressed(platform::ControlId control, int keyCode);
void onHotkeyKeyReleased(int keyCode);
void onFontListSelected();
void onLinkPressed();
void onCancelClicked();
void onImageClicked();
void onWindowDestroying();
