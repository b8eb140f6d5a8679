#include <algorithm>
#include <cassert>

#include "platform/fake/fake_platform.h"
#include "platform/key_code.h"

namespace platform::fake {
namespace {

struct State {
    Desktop desktop;
    WindowEvents events{};
    std::map<ControlId, Control> controls;
    std::map<ControlId, std::vector<Drawn>> drawings;
    Text fileDialogLastName;
    ControlId focus = theWindow;
};

State& state() {
    static State current;
    return current;
}

// Thrown by endProgram and caught where the event came in, so that nothing
// after the end runs, as after a process exit.
struct ProgramEnd {};

// Runs the program's part of one event.
template <typename Handler>
void deliver(const Handler& handler) {
    Desktop& shown = state().desktop;
    if (shown.exitCode) return;
    try {
        handler();
    } catch (const ProgramEnd&) {
        return;
    }
    // Without its window the event loop ends, and the program with it.
    if (shown.windowDestroyed) shown.exitCode = 0;
}

}  // namespace

void reset() { state() = State(); }
Desktop& desktop() { return state().desktop; }

Control& control(ControlId id) {
    const auto found = state().controls.find(id);
    assert(found != state().controls.end() && "no such control");
    return found->second;
}

ControlId focus() { return state().focus; }

const std::vector<Drawn>& drawings(ControlId board) { return state().drawings[board]; }

void click(ControlId button) {
    deliver([button] {
        if (state().events.buttonClicked) state().events.buttonClicked(button);
    });
}

void pressKey(unsigned virtualKey, int modifiers, ControlId control) {
    deliver([virtualKey, modifiers, control] {
        if (state().events.keyPressed) state().events.keyPressed(control, keyCodeOf(virtualKey), modifiers);
    });
}

void releaseKey(ControlId control, unsigned virtualKey) {
    deliver([control, virtualKey] {
        if (state().events.keyReleased) state().events.keyReleased(control, keyCodeOf(virtualKey));
    });
}

void pressMouse(ControlId control, int x, int y, int modifiers) {
    deliver([=] {
        if (state().events.mousePressed) state().events.mousePressed(control, x, y, modifiers);
    });
}

void chooseListEntry(ControlId list, int index) {
    Control& combo = control(list);
    assert(index >= 0 && index < static_cast<int>(combo.list.size()) && "no such entry");
    const Text entry = combo.list[static_cast<size_t>(index)];
    combo.selection = index;
    deliver([&] {
        // Windows reports the new selection before the edit field shows it;
        // the handler must already read the chosen entry there.
        combo.text = entry;
        if (state().events.listSelected) state().events.listSelected(list);
    });
    combo.text = entry;
}

void closeWindow() { deliver(destroyWindow); }

}  // namespace platform::fake

namespace platform {

using fake::Control;
using fake::control;
using fake::desktop;
using fake::state;

int runWindow(const WindowSpec& design, const WindowEvents& events) {
    auto& current = state();
    current.events = events;
    current.controls.clear();
    const ControlSpec window{theWindow, ControlKind::Label, (desktop().screenWidth - design.width) / 2,
                             (desktop().screenHeight - design.height) / 2, design.width, design.height, design.caption, true,
                             false, {}, 0, Align::Left, false, Pointer::Default, nullptr};
    current.controls[theWindow] = {window, design.caption, false, true, window.left, window.top, design.width, design.height,
                                   InputMode::Normal, {}, -1, Text(), 0, {}};
    for (int i = 0; i < design.controlCount; ++i) {
        const ControlSpec& c = design.controls[i];
        current.controls[c.id] = {c, c.text ? Text(c.text) : Text(), false, c.shown, c.left, c.top, c.width, c.height,
                                  InputMode::Normal, {}, -1, c.font.face ? Text(c.font.face) : Text(), 0, {}};
    }
    if (events.created) fake::deliver(events.created);
    return desktop().exitCode.value_or(0);
}

void setText(ControlId id, const Text& text) {
    control(id).text = text;
    control(id).textSelected = false;
}
Text text(ControlId id) { return control(id).text; }
void setVisible(ControlId id, bool visible) { control(id).visible = visible; }
bool visible(ControlId id) { return control(id).visible; }
void setLeft(ControlId id, int left) { control(id).left = left; }
void setTop(ControlId id, int top) { control(id).top = top; }
void setWidth(ControlId id, int width) {
    control(id).width = id == theWindow ? std::max(width, desktop().minimumWindowWidth) : width;
}
void setHeight(ControlId id, int height) {
    control(id).height = id == theWindow ? std::max(height, desktop().minimumWindowHeight) : height;
}
int left(ControlId id) { return control(id).left; }
int top(ControlId id) { return control(id).top; }
int width(ControlId id) { return control(id).width; }
int height(ControlId id) { return control(id).height; }
void setInputMode(ControlId id, InputMode mode) { control(id).inputMode = mode; }

void setFocus(ControlId id) {
    state().focus = id;
    const ControlKind kind = control(id).design.kind;
    control(id).textSelected = kind == ControlKind::Edit || kind == ControlKind::KeyEdit || kind == ControlKind::ComboBox;
}

// Emptying the list also empties the edit field, as a real combo box does.
void clearList(ControlId id) {
    control(id).list.clear();
    control(id).selection = -1;
    control(id).text.clear();
}

void addListEntry(ControlId id, const Text& entry) { control(id).list.push_back(entry); }

// Selecting an entry puts it into the edit field, as a real combo box does.
void setListSelection(ControlId id, int index) {
    Control& list = control(id);
    list.selection = index;
    if (index >= 0 && index < static_cast<int>(list.list.size())) list.text = list.list[static_cast<size_t>(index)];
}

Text listText(ControlId id) { return control(id).text; }
void setFontName(ControlId id, const Text& face) { control(id).fontName = face; }

void setFont(ControlId id, const Text& face, int points) {
    control(id).fontName = face;
    control(id).fontPoints = points;
}

void drawRoundedBox(ControlId board, int left, int top, int right, int bottom) {
    state().drawings[board].push_back({fake::Drawn::Box, left, top, right, bottom, Text(), control(board).fontName,
                                       control(board).fontPoints});
}

void drawText(ControlId board, int x, int y, const Text& text) {
    state().drawings[board].push_back({fake::Drawn::TextAt, x, y, 0, 0, text, control(board).fontName,
                                       control(board).fontPoints});
}

void setFocusMark(ControlId board, const Area& mark) { control(board).focusMark = mark; }
Area focusMark(ControlId board) { return control(board).focusMark; }

void destroyWindow() {
    if (desktop().windowDestroyed) return;
    desktop().windowDestroyed = true;
    if (state().events.destroying) state().events.destroying();
}

Text browseForFolder(const Text& prompt) {
    desktop().folderPrompts.push_back(prompt);
    auto& answers = desktop().folderAnswers;
    if (answers.empty()) return Text();
    const Text answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

bool chooseFile(const FileDialogSpec& dialog, Text& path) {
    desktop().fileDialogs.push_back(dialog);
    desktop().fileDialogStartNames.push_back(state().fileDialogLastName);
    auto& answers = desktop().fileAnswers;
    if (answers.empty()) return false;
    const std::optional<Text> answer = answers.front();
    answers.erase(answers.begin());
    if (!answer) return false;
    path = state().fileDialogLastName = *answer;
    return true;
}

bool chooseSaveFile(const FileDialogSpec& dialog, const Text& proposed, Text& path) {
    desktop().fileDialogs.push_back(dialog);
    desktop().proposedSaveNames.push_back(proposed);
    auto& answers = desktop().saveAnswers;
    if (answers.empty()) return false;
    const std::optional<Text> answer = answers.front();
    answers.erase(answers.begin());
    if (answer) path = *answer;
    return answer.has_value();
}

bool askOkOrCancel(const Text& text, const Text& caption) {
    desktop().questions.push_back({text, caption});
    auto& answers = desktop().okAnswers;
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

void showProgress(const Text& caption) {
    desktop().progressCaptions.push_back(caption);
    desktop().progressShown = true;
}

bool advanceProgress(int thousandths) {
    desktop().progressReports.push_back(thousandths);
    return static_cast<int>(desktop().progressReports.size()) != desktop().cancelAtReport;
}

void closeProgress() { desktop().progressShown = false; }

void shellOpen(const Text& target) { desktop().shellOpens.push_back(target); }
std::vector<Text> fontFamilies() { return desktop().fontFamilies; }
int screenWidth() { return desktop().screenWidth; }
int screenHeight() { return desktop().screenHeight; }
void showMessage(const Text& text, const Text& caption) { desktop().messages.push_back({text, caption}); }

void endProgram(int exitCode) {
    desktop().exitCode = exitCode;
    throw fake::ProgramEnd();
}

}  // namespace platform
