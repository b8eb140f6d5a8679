// Loaded into a running program by the message hook that input_context_probe
// sets on one of its threads: reports, from inside the program (another
// process is never shown an input context), which of that thread's visible
// windows and edit boxes have one. Under Wine on an X display every window
// has one unless the program took it away.
//
// The report goes to "<this file>.out", written whole before it appears.
#include <windows.h>
#include <imm.h>

#include <cstdio>
#include <string>

namespace {

HMODULE self;
std::string found;

void report(HWND window, const char* what) {
    const HIMC context = ImmGetContext(window);
    found += what;
    found += context ? ": context\n" : ": none\n";
    if (context) ImmReleaseContext(window, context);
}

BOOL CALLBACK editBox(HWND control, LPARAM) {
    char className[8];
    if (!GetClassNameA(control, className, sizeof className) || lstrcmpiA(className, "Edit") != 0) return TRUE;
    char what[32];
    std::snprintf(what, sizeof what, "edit %d", GetDlgCtrlID(control));
    report(control, what);
    return TRUE;
}

BOOL CALLBACK topLevel(HWND window, LPARAM) {
    if (!IsWindowVisible(window)) return TRUE;
    report(window, "window");
    EnumChildWindows(window, editBox, 0);
    return TRUE;
}

void writeReport() {
    char path[MAX_PATH + 8], part[MAX_PATH + 8];
    const DWORD n = GetModuleFileNameA(self, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return;
    lstrcpyA(part, path);
    lstrcatA(part, ".part");
    lstrcatA(path, ".out");
    const HANDLE file = CreateFileA(part, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    const bool whole = WriteFile(file, found.data(), (DWORD)found.size(), &written, nullptr) && written == found.size();
    CloseHandle(file);
    if (whole) MoveFileExA(part, path, MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) self = instance;
    return TRUE;
}

// The hook procedure (WH_GETMESSAGE): reports once, on the first message the
// hooked thread takes.
extern "C" __declspec(dllexport) LRESULT CALLBACK probe(int code, WPARAM wParam, LPARAM lParam) {
    static bool done;
    if (code >= 0 && !done) {
        done = true;
        EnumThreadWindows(GetCurrentThreadId(), topLevel, 0);
        writeReport();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
