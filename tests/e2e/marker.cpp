// Leaves "<its own file name>.ran" beside itself, or in the folder that
// VYR_MARKER_DIR names (a disc takes no writes).
#include <windows.h>
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t self[MAX_PATH], path[MAX_PATH * 2 + 8];
    DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return 1;
    DWORD folder = GetEnvironmentVariableW(L"VYR_MARKER_DIR", path, MAX_PATH);
    if (folder == 0 || folder >= MAX_PATH) {
        lstrcpyW(path, self);
    } else {
        wchar_t* name = self;
        for (wchar_t* c = self; *c; ++c)
            if (*c == L'\\') name = c + 1;
        lstrcatW(path, L"\\");
        lstrcatW(path, name);
    }
    lstrcatW(path, L".ran");
    HANDLE f = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return 1;
    DWORD done;
    WriteFile(f, "ran\r\n", 5, &done, nullptr);
    CloseHandle(f);
    return 0;
}
