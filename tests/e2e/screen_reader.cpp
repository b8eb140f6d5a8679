// Reads the running menu as a screen reader in another process does, through
// Microsoft Active Accessibility: prints one line per child of the menu
// window's client area, "role<TAB>state<TAB>name<TAB>default action" in
// UTF-8, then "focus N" (0 for none). With "do N" it then carries out child
// N's default action.
//
//   screen_reader.exe [do N]
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>

static std::string utf8(const wchar_t* text) {
    if (!text) return "(none)";
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
    out.resize(static_cast<size_t>(n) - 1);
    return out;
}

int wmain(int argc, wchar_t** argv) {
    CoInitialize(nullptr);
    const HWND menu = FindWindowW(L"VYRWindow", nullptr);
    IAccessible* area = nullptr;
    if (!menu || FAILED(AccessibleObjectFromWindow(menu, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                   reinterpret_cast<void**>(&area)))) {
        std::printf("no object\n");
        return 1;
    }
    long count = 0;
    area->get_accChildCount(&count);
    for (long id = 1; id <= count; ++id) {
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = id;
        VARIANT role = {}, state = {};
        BSTR name = nullptr, action = nullptr;
        area->get_accRole(child, &role);
        area->get_accState(child, &state);
        area->get_accName(child, &name);
        area->get_accDefaultAction(child, &action);
        std::printf("%ld\t%ld\t%s\t%s\n", role.lVal, state.lVal, utf8(name).c_str(), utf8(action).c_str());
        SysFreeString(name);
        SysFreeString(action);
    }
    VARIANT focus = {};
    area->get_accFocus(&focus);
    std::printf("focus %ld\n", focus.vt == VT_I4 ? focus.lVal : 0);
    if (argc == 3 && std::wcscmp(argv[1], L"do") == 0) {
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = std::wcstol(argv[2], nullptr, 10);
        std::printf("default action %s\n", SUCCEEDED(area->accDoDefaultAction(child)) ? "done" : "refused");
    }
    area->Release();
    CoUninitialize();
    return 0;
}
