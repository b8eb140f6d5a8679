// The folder browser and the open and save dialogs on Win32; only the
// wizard asks for them.

#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>

#include "platform/system.h"
#include "platform/win32/gbk.h"
#include "platform/win32/program_window.h"
#include "platform/win32/shell_library.h"

namespace platform {

Text browseForFolder(const Text& prompt) {
    win32::prepareShell();
    const std::wstring title = toWide(prompt);
    BROWSEINFOW browse = {};
    browse.hwndOwner = win32::programWindow();
    browse.lpszTitle = title.c_str();
    browse.ulFlags = BIF_BROWSEINCLUDEFILES | BIF_EDITBOX;
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
    if (!chosen) return Text();
    wchar_t path[MAX_PATH];
    const bool inFileSystem = SHGetPathFromIDListW(chosen, path) != 0;
    CoTaskMemFree(chosen);
    return inFileSystem ? fromWide(path) : Text();
}

namespace {

// The filter as Windows wants it: description, null, pattern, double null.
std::wstring filterOf(const FileDialogSpec& dialog) {
    std::wstring filter = toWide(dialog.filterName);
    filter.push_back(L'\0');
    filter += toWide(dialog.filterPattern);
    filter.push_back(L'\0');
    return filter;  // ends with the string's own terminator: a double null
}

// Runs the open or the save dialog on the name in the buffer; true and the
// full path when the user confirms one.
bool runFileDialog(const FileDialogSpec& dialog, wchar_t (&name)[MAX_PATH], bool saving, Text& path) {
    const std::wstring filter = filterOf(dialog);
    const std::wstring title = toWide(dialog.title);
    const std::wstring extension = toWide(dialog.defaultExtension);
    OPENFILENAMEW file = {};
    file.lStructSize = sizeof file;
    file.hwndOwner = win32::programWindow();
    file.lpstrFilter = filter.c_str();
    file.lpstrFile = name;
    file.nMaxFile = MAX_PATH;
    file.lpstrTitle = title.c_str();
    file.lpstrDefExt = extension.c_str();
    // The current folder stays the program's, against which relative names resolve.
    file.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | (saving ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST : 0);
    if (!(saving ? GetSaveFileNameW(&file) : GetOpenFileNameW(&file))) return false;
    path = fromWide(name);
    return true;
}

}  // namespace

bool chooseFile(const FileDialogSpec& dialog, Text& path) {
    static std::wstring lastChosen;
    wchar_t name[MAX_PATH] = {};
    lastChosen.copy(name, MAX_PATH - 1);
    if (!runFileDialog(dialog, name, false, path)) return false;
    lastChosen = name;
    return true;
}

bool chooseSaveFile(const FileDialogSpec& dialog, const Text& proposed, Text& path) {
    wchar_t name[MAX_PATH] = {};
    toWide(proposed).copy(name, MAX_PATH - 1);
    return runFileDialog(dialog, name, true, path);
}

}  // namespace platform
