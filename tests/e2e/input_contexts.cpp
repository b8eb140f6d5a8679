// Which windows of a program have an input context, seen from inside the
// program (another process is never shown one): the window made from the
// program's template, and each of its edit boxes, by control identity.
// Under Wine on an X display every window has one unless it is taken away.
//
//   input_contexts player|wizard

#include <windows.h>
#include <imm.h>

#include <cstdio>
#include <cstring>

#include "platform/win32/program_window.h"
#include "player/menu_player.h"
#include "wizard/wizard_window.h"

namespace {

const platform::WindowSpec* design;

void report(HWND window, const char* what) {
    const HIMC context = ImmGetContext(window);
    std::printf("%s: %s\n", what, context ? "context" : "none");
    if (context) ImmReleaseContext(window, context);
}

void onCreated() {
    const HWND window = platform::win32::programWindow();
    report(window, "window");
    for (int i = 0; i < design->controlCount; ++i) {
        const HWND control = GetDlgItem(window, design->controls[i].id);
        wchar_t className[8];
        if (!GetClassNameW(control, className, 8) || lstrcmpiW(className, L"Edit") != 0) continue;
        char what[16];
        std::snprintf(what, sizeof what, "edit %d", design->controls[i].id);
        report(control, what);
    }
    platform::destroyWindow();
}

}  // namespace

int main(int argc, char** argv) {
    const bool player = argc == 2 && std::strcmp(argv[1], "player") == 0;
    if (argc != 2 || (!player && std::strcmp(argv[1], "wizard") != 0)) {
        std::fputs("usage: input_contexts player|wizard\n", stderr);
        return 2;
    }
    design = player ? &menuWindow : &wizardWindow;
    const platform::WindowEvents events = {onCreated, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    platform::runWindow(*design, events);
    return 0;
}
