#pragma once
// The test backend: one screen of a chosen size, controls as plain records,
// dialogs that answer what the test scripted, and a record of everything the
// program drew, opened and showed. Ending the program ends it: no further
// line of the handler runs, and no later event reaches it.

#include <map>
#include <optional>
#include <vector>

#include "platform/system.h"
#include "platform/window.h"

namespace platform::fake {

struct Control {
    ControlSpec design;
    Text text;
    bool textSelected;  // whole, as setFocus selects it; setting the text ends it
    bool visible;
    int left, top, width, height;
    InputMode inputMode;
    std::vector<Text> list;
    int selection;  // -1: none
    Text fontName;
    int fontPoints;
    Area focusMark;
};

struct Drawn {
    enum Kind { Box, TextAt } kind;
    int left, top, right, bottom;  // a text's position is left, top
    Text text;
    Text fontFace;
    int fontPoints;
};

struct Message {
    Text text, caption;
};

struct Desktop {
    int screenWidth = 1024, screenHeight = 768;
    int minimumWindowWidth = 112, minimumWindowHeight = 27;  // what Windows imposes on a captioned window
    std::vector<Text> fontFamilies;
    // Answers of the next dialogs, first first; the folder browser answers
    // "" (cancel) and the file dialog cancels when none is left.
    std::vector<Text> folderAnswers;
    std::vector<std::optional<Text>> fileAnswers;
    // The save dialog cancels when no answer is left; an OK-or-Cancel box
    // answers OK (true) when none is left.
    std::vector<std::optional<Text>> saveAnswers;
    std::vector<bool> okAnswers;
    // The user presses the progress window's Cancel as it reports this many
    // times (from 1); 0: never.
    int cancelAtReport = 0;
    // What the program did.
    std::vector<Text> folderPrompts;
    std::vector<FileDialogSpec> fileDialogs;
    std::vector<Text> fileDialogStartNames;
    std::vector<Text> shellOpens;
    std::vector<Message> messages;
    std::vector<Text> proposedSaveNames;
    std::vector<Message> questions;  // OK-or-Cancel boxes
    std::vector<Text> progressCaptions;
    std::vector<int> progressReports;  // thousandths
    bool progressShown = false;
    std::optional<int> exitCode;  // set when the program has ended
    bool windowDestroyed = false;
};

// Forgets the window and everything recorded; a new desktop.
void reset();
Desktop& desktop();
Control& control(ControlId id);
// The control that has the keyboard focus; theWindow when none has.
ControlId focus();

// What a user does, delivered as the window's event loop delivers it: the
// backend's own part first (the key code folded, a chosen list entry put
// into the edit field), then the program's handler. A program whose window
// has gone ends with exit code 0 once the handler returns; a program that has
// ended receives nothing.
void click(ControlId button);
void pressKey(unsigned virtualKey, int modifiers, ControlId control = theWindow);
void releaseKey(ControlId control, unsigned virtualKey);
void pressMouse(ControlId control, int x, int y, int modifiers);
// The list's selection moves to the entry and the backend hears of it; the
// combo box shows the entry in its edit field only after that, as Windows
// does.
void chooseListEntry(ControlId list, int index);
// The close box: the window is destroyed.
void closeWindow();
const std::vector<Drawn>& drawings(ControlId board);

}  // namespace platform::fake
