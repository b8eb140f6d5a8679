#include "package/line_file.h"

#include "platform/files.h"

// The readable text of a file ends at 0x00, at the old end-of-file mark 0x1A,
// or before a lead byte that has no trail byte.
static Text readableText(const std::string& bytes) {
    const Text& all = bytes;
    int end = 0;
    while (end < textLength(all)) {
        const auto byte = static_cast<unsigned char>(all[end]);
        if (byte == 0x00 || byte == 0x1A) break;
        if (byte >= 0x80 && (end + 1 == textLength(all) || all[end + 1] == 0)) break;
        end += charWidthAt(all, end);
    }
    return leftPart(all, end);
}

bool fileExists(const Text& path) { return !path.empty() && !platform::directorySearch(path).empty(); }

LineList readAllLines(const Text& path, OpenFor openFor) {
    std::string bytes;
    const auto access = openFor == OpenFor::Reading ? platform::Access::Read : platform::Access::ReadWrite;
    if (!platform::readExistingFile(path, access, bytes)) return LineList();
    return linesOfBytes(bytes);
}

LineList linesOfBytes(const std::string& bytes) { return splitText(readableText(bytes), lineEnd); }

// Position of the last "\" that is a character of its own, not the trail
// byte of a double-byte character; -1 when there is none.
static int lastSeparator(const Text& path) {
    int last = -1;
    for (int i = 0; i < textLength(path);) {
        if (path[i] == '\\') last = i;
        const int width = charWidthAt(path, i);
        i += width == 0 ? 1 : width;
    }
    return last;
}

Text programFolder() {
    const Text path = platform::executablePath();
    return leftPart(path, lastSeparator(path));
}

// As the file system spells it, which need not be how the program was
// started: a disc may show the name in capitals.
Text programFileName() {
    const Text path = platform::executablePath();
    const Text found = platform::directorySearch(path);
    return found.empty() ? rightPart(path, textLength(path) - lastSeparator(path) - 1) : found;
}

void enterProgramFolder() {
    // A drive letter alone would mean that drive's current folder.
    const Text folder = programFolder();
    platform::setCurrentFolder(textLength(folder) == 2 ? joinText(folder, "\\") : folder);
}
