// input_context_probe HWND: which windows of the program that owns HWND have
// an input context, as the program itself sees them. Hooks the window's
// thread with input_context_hook.dll (beside this file), which the system
// then loads into the program, wakes the thread, and prints the hook's report.
// Exit status: 0 reported, 1 failure, 2 usage, 3 no report within a minute.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: input_context_probe HWND\n", stderr);
        return 2;
    }
    const HWND window = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(std::strtoul(argv[1], nullptr, 0)));
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    if (!thread) {
        std::fprintf(stderr, "input_context_probe: no window %s\n", argv[1]);
        return 1;
    }
    char path[MAX_PATH + 32];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return 1;
    char* name = path + n;
    while (name > path && name[-1] != '\\') --name;
    lstrcpyA(name, "input_context_hook.dll");
    const HMODULE hook = LoadLibraryA(path);
    const auto procedure = hook ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hook, "probe"))) : nullptr;
    if (!procedure) {
        std::fprintf(stderr, "input_context_probe: cannot load %s\n", path);
        return 1;
    }
    lstrcatA(path, ".out");
    DeleteFileA(path);
    const HHOOK hooked = SetWindowsHookExA(WH_GETMESSAGE, procedure, hook, thread);
    if (!hooked) {
        std::fprintf(stderr, "input_context_probe: SetWindowsHookEx failed with error %lu\n", GetLastError());
        return 1;
    }
    PostMessageA(window, WM_NULL, 0, 0);  // the hook runs when the thread takes it
    const ULONGLONG end = GetTickCount64() + 60000;
    while (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
        if (GetTickCount64() >= end) {
            std::fprintf(stderr, "input_context_probe: no report from the program's thread within 60000 ms\n");
            return 3;
        }
        Sleep(20);
    }
    UnhookWindowsHookEx(hooked);
    const HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    char text[4096];
    DWORD got = 0;
    if (file == INVALID_HANDLE_VALUE || !ReadFile(file, text, sizeof text, &got, nullptr)) return 1;
    CloseHandle(file);
    std::fwrite(text, 1, got, stdout);
    return 0;
}
