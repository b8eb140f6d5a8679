// Windows file semantics on a host folder: drive letters map onto folders,
// names match without regard to ASCII case, "\" separates names (never the
// trail byte of a double-byte character), and only createFolder makes a folder.
// As on Win32, the access asked for matters, files held open by another
// process refuse what their share mode refuses, and the read-only, hidden and
// system attributes refuse what Win32 refuses for them.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "platform/files.h"
#include "platform/host/host_files.h"

namespace fs = std::filesystem;
using platform::Access;
using platform::hiddenAttribute;
using platform::readOnlyAttribute;
using platform::Sharing;
using platform::systemAttribute;

namespace {

std::map<char, fs::path> drives;
Text executable = "C:\\VYRrun.exe";
Text current = "C:\\";
// A file another process holds open: what it does with it, what it shares.
struct Holder {
    Access access;
    Sharing sharing;
};
std::multimap<fs::path, Holder> holders;
std::map<fs::path, unsigned> attributeTable;
std::set<fs::path> readOnlyFolders;

char driveKey(char letter) { return static_cast<char>(std::toupper(static_cast<unsigned char>(letter))); }

bool hasDrive(const Text& path) { return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])); }

// The path made absolute against the current folder.
Text absolute(const Text& path) {
    if (hasDrive(path)) {
        if (path.size() > 2 && path[2] == '\\') return path;
        if (driveKey(path[0]) == driveKey(current[0])) return joinText(current, "\\", path.substr(2));
        return joinText(path.substr(0, 2), "\\", path.substr(2));
    }
    if (!path.empty() && path[0] == '\\') return joinText(current.substr(0, 2), path);
    return joinText(current, "\\", path);
}

struct Resolved {
    fs::path parent;  // existing host folder that holds the last name
    Text name;        // the last name; empty when the path ends in "\"
};

// The entry of a folder that a name names, whatever its letter case.
fs::path entryFor(const fs::path& folder, const Text& name) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (samePath(entry.path().filename().string(), name)) return entry.path();
    return folder / name;
}

// The folder names of an absolute path after its drive, with "." and ".."
// applied and repeated separators collapsed, and its last name apart.
void splitNames(const Text& full, std::vector<Text>& folders, Text& last) {
    last.clear();
    for (int i = 3; i < textLength(full);) {
        if (full[i] != '\\') {
            const int width = std::max(charWidthAt(full, i), 1);
            last.append(full, static_cast<size_t>(i), static_cast<size_t>(width));
            i += width;
            continue;
        }
        if (last == "..") {
            if (!folders.empty()) folders.pop_back();
        } else if (!last.empty() && last != ".") {
            folders.push_back(last);
        }
        last.clear();
        ++i;
    }
}

std::optional<Resolved> resolve(const Text& path) {
    if (path.empty()) return std::nullopt;
    const Text full = absolute(path);
    const auto drive = drives.find(driveKey(full[0]));
    if (drive == drives.end()) return std::nullopt;
    std::vector<Text> folders;
    Text last;
    splitNames(full, folders, last);
    fs::path folder = drive->second;
    for (const Text& name : folders) {
        folder = entryFor(folder, name);
        if (!fs::is_directory(folder)) return std::nullopt;
    }
    return Resolved{folder, last};
}

std::optional<fs::path> existingFile(const Text& path) {
    const auto resolved = resolve(path);
    if (!resolved || resolved->name.empty()) return std::nullopt;
    const fs::path file = entryFor(resolved->parent, resolved->name);
    if (!fs::is_regular_file(file)) return std::nullopt;
    return file;
}

bool insideReadOnlyFolder(fs::path folder) {
    for (;; folder = folder.parent_path()) {
        if (readOnlyFolders.count(folder)) return true;
        if (folder == folder.parent_path()) return false;
    }
}

unsigned attributesOf(const fs::path& file) {
    const auto found = attributeTable.find(file);
    return found == attributeTable.end() ? 0 : found->second;
}

// What one of the layer's own opens asks for, as CreateFile's access and
// share mode would say it.
struct Open {
    bool reads, writes, deletes;
    Sharing sharing;
};

// Whether every other process that holds the file open lets this open in,
// and this open lets them keep what they have.
bool sharingAllows(const fs::path& file, const Open& open) {
    const auto [first, last] = holders.equal_range(file);
    for (auto held = first; held != last; ++held) {
        const Holder& other = held->second;
        // No holder shares deletion.
        if (open.deletes) return false;
        if (open.reads && other.sharing == Sharing::Exclusive) return false;
        if (open.writes && other.sharing != Sharing::ReadWrite) return false;
        // Every holder reads.
        if (open.sharing == Sharing::Exclusive) return false;
        if (other.access == Access::ReadWrite && open.sharing != Sharing::ReadWrite) return false;
    }
    return true;
}

// An existing file that the open may reach now: writing and deleting need a
// writable folder and no read-only attribute.
std::optional<fs::path> openable(const Text& path, const Open& open) {
    const auto file = existingFile(path);
    if (!file || !sharingAllows(*file, open)) return std::nullopt;
    const bool changes = open.writes || open.deletes;
    if (changes && (insideReadOnlyFolder(file->parent_path()) || (attributesOf(*file) & readOnlyAttribute)))
        return std::nullopt;
    return file;
}

// Where a file is created, or an existing one emptied: its folder must exist
// and take writes, the name must not be a folder, and an existing file must
// carry none of the refused attributes and be shared for writing.
std::optional<fs::path> creatable(const Text& path, Sharing sharing, unsigned refusedAttributes) {
    const auto resolved = resolve(path);
    if (!resolved || resolved->name.empty() || insideReadOnlyFolder(resolved->parent)) return std::nullopt;
    const fs::path file = entryFor(resolved->parent, resolved->name);
    if (fs::is_directory(file)) return std::nullopt;
    const bool refused = (attributesOf(file) & refusedAttributes) || !sharingAllows(file, {false, true, false, sharing});
    if (fs::exists(file) && refused) return std::nullopt;
    return file;
}

bool matchesPattern(const char* pattern, const char* name) {
    if (*pattern == '\0') return *name == '\0';
    if (*pattern == '*') return matchesPattern(pattern + 1, name) || (*name != '\0' && matchesPattern(pattern, name + 1));
    if (*name == '\0') return false;
    if (*pattern == '?' || std::tolower(static_cast<unsigned char>(*pattern)) == std::tolower(static_cast<unsigned char>(*name)))
        return matchesPattern(pattern + 1, name + 1);
    return false;
}

bool writeBytes(const fs::path& file, std::string_view bytes, std::ios::openmode mode) {
    std::ofstream out(file, std::ios::binary | mode);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

namespace platform {

bool readExistingFile(const Text& path, Access access, std::string& bytes) {
    const auto file = openable(path, {true, access == Access::ReadWrite, false, Sharing::ReadWrite});
    if (!file) return false;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool appendToExistingFile(const Text& path, std::string_view bytes) {
    const auto file = openable(path, {true, true, false, Sharing::ReadWrite});
    return file && writeBytes(*file, bytes, std::ios::app);
}

// Creating always, with normal attributes, refuses a file that is read-only,
// hidden or system.
bool createFile(const Text& path, std::string_view bytes, Sharing sharing) {
    const auto file = creatable(path, sharing, readOnlyAttribute | hiddenAttribute | systemAttribute);
    if (!file || !writeBytes(*file, bytes, std::ios::trunc)) return false;
    attributeTable.erase(*file);
    return true;
}

// The source is read while others may only read it too. A read-only or
// hidden target is not replaced, nor a system one, which the copy would
// have to create over as createFile does. The copy carries the source's
// attributes.
bool copyFile(const Text& from, const Text& to) {
    const auto source = openable(from, {true, false, false, Sharing::Read});
    const auto target = creatable(to, Sharing::ReadWrite, readOnlyAttribute | hiddenAttribute | systemAttribute);
    if (!source || !target) return false;
    std::error_code error;
    if (fs::equivalent(*source, *target, error)) return false;
    if (!fs::copy_file(*source, *target, fs::copy_options::overwrite_existing, error)) return false;
    if (const unsigned attributes = attributesOf(*source))
        attributeTable[*target] = attributes;
    else
        attributeTable.erase(*target);
    return true;
}

bool makeOrdinaryFile(const Text& path) {
    const auto file = existingFile(path);
    if (!file || insideReadOnlyFolder(file->parent_path())) return false;
    attributeTable.erase(*file);
    return true;
}

unsigned fileAttributes(const Text& path) {
    const auto file = existingFile(path);
    return file ? attributesOf(*file) : 0;
}

bool setFileAttributes(const Text& path, unsigned attributes) {
    const auto file = existingFile(path);
    if (!file || insideReadOnlyFolder(file->parent_path())) return false;
    if (attributes)
        attributeTable[*file] = attributes;
    else
        attributeTable.erase(*file);
    return true;
}

bool deleteFile(const Text& path) {
    const auto file = openable(path, {false, false, true, Sharing::ReadWrite});
    std::error_code error;
    if (!file || !fs::remove(*file, error)) return false;
    attributeTable.erase(*file);
    return true;
}

bool createFolder(const Text& path) {
    const auto resolved = resolve(path);
    if (!resolved || resolved->name.empty() || insideReadOnlyFolder(resolved->parent)) return false;
    std::error_code error;
    return fs::create_directory(entryFor(resolved->parent, resolved->name), error);
}

bool removeFolder(const Text& path) {
    const auto resolved = resolve(path);
    if (!resolved || resolved->name.empty() || insideReadOnlyFolder(resolved->parent)) return false;
    const fs::path folder = entryFor(resolved->parent, resolved->name);
    std::error_code error;
    return fs::is_directory(folder) && fs::is_empty(folder, error) && fs::remove(folder, error);
}

bool isFolder(const Text& path) {
    const auto resolved = resolve(path);
    return resolved && (resolved->name.empty() || fs::is_directory(entryFor(resolved->parent, resolved->name)));
}

Text directorySearch(const Text& pattern) {
    const auto resolved = resolve(pattern);
    if (!resolved || resolved->name.empty()) return Text();
    if (resolved->name.find_first_of("*?") == Text::npos) {
        const fs::path entry = entryFor(resolved->parent, resolved->name);
        return fs::exists(entry) ? entry.filename().string() : Text();
    }
    std::error_code error;
    for (const char* dots : {".", ".."})
        if (matchesPattern(resolved->name.c_str(), dots)) return dots;
    for (const auto& entry : fs::directory_iterator(resolved->parent, error)) {
        const std::string name = entry.path().filename().string();
        if (matchesPattern(resolved->name.c_str(), name.c_str())) return name;
    }
    return Text();
}

Text executablePath() { return executable; }

bool setCurrentFolder(const Text& path) {
    const auto resolved = resolve(path);
    if (!resolved) return false;
    if (!resolved->name.empty() && !fs::is_directory(entryFor(resolved->parent, resolved->name))) return false;
    const Text full = absolute(path);
    std::vector<Text> folders;
    Text last;
    splitNames(full, folders, last);
    if (!last.empty() && last != "." && last != "..") folders.push_back(last);
    if (last == ".." && !folders.empty()) folders.pop_back();
    current = full.substr(0, 2);
    for (const Text& name : folders) current += joinText("\\", name);
    if (folders.empty()) current += "\\";
    return true;
}

}  // namespace platform

namespace platform::host {

void mapDrive(char letter, const fs::path& folder) { drives[driveKey(letter)] = folder; }

void setExecutablePath(const Text& path) { executable = path; }

Text currentFolder() { return current; }

fs::path hostPath(const Text& path) {
    const auto resolved = resolve(path);
    if (!resolved) return {};
    return resolved->name.empty() ? resolved->parent : entryFor(resolved->parent, resolved->name);
}

void holdOpen(const Text& path, platform::Access access, platform::Sharing sharing) {
    holders.insert({hostPath(path), {access, sharing}});
}

void setAttributes(const Text& path, unsigned attributes) { attributeTable[hostPath(path)] = attributes; }

unsigned attributes(const Text& path) { return attributesOf(hostPath(path)); }

void makeReadOnly(const Text& folder) { readOnlyFolders.insert(hostPath(folder)); }

void releaseHeldFiles() { holders.clear(); }

bool refusesWriting(const fs::path& folder) { return insideReadOnlyFolder(folder); }

void releaseAll() {
    releaseHeldFiles();
    limitFreeSpace(UINTMAX_MAX);
    readOnlyFolders.clear();
    attributeTable.clear();
}

}  // namespace platform::host
