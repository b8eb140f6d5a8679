#include "package/menu_package.h"

#include "package/package_blocks.h"
#include "platform/files.h"

const char* const playerSuffix = "\\VYRrun.exe";
const char* const settingsSuffix = "\\VYRrun.shi";
const char* const autoplaySuffix = "\\autorun.inf";
const char* const iconSuffix = "\\VYR.ico";

ByteBlock playerBlock() { return ByteBlock(reinterpret_cast<const char*>(playerBlockBytes), playerBlockSize); }

ByteBlock settingsTemplateBlock() {
    static const Text block = [] {
        Text lines;
        for (const char* line : settingsHeader) lines += joinText(line, lineEnd);
        return lines;
    }();
    return block;
}

ByteBlock autoplayBlock() { return "[AUTORUN]\r\nOPEN=VYRrun.exe\r\nicon=VYR.ico"; }

ByteBlock defaultIconBlock() { return ByteBlock(reinterpret_cast<const char*>(defaultIconBytes), defaultIconSize); }

namespace {

const char* const packageSuffixes[4] = {playerSuffix, settingsSuffix, autoplaySuffix, iconSuffix};

// The file unless the write went through.
Text unlessWritten(bool written, const Text& path) { return written ? Text() : path; }

}  // namespace

Text writePackageSkeleton(const Text& folder) {
    // Each write is tried whatever became of the one before.
    Text unwritten;
    for (const auto& [suffix, block] : {std::pair{playerSuffix, playerBlock()}, std::pair{settingsSuffix, settingsTemplateBlock()},
                                        std::pair{autoplaySuffix, autoplayBlock()}}) {
        const Text path = joinText(folder, suffix);
        const Text failed = unlessWritten(writeWholeFile(path, block), path);
        if (unwritten.empty()) unwritten = failed;
    }
    return unwritten;
}

Text writePackageIcon(const Text& folder, const Text& chosenIcon) {
    const Text target = joinText(folder, iconSuffix);
    if (fileExists(chosenIcon)) return unlessWritten(copyFile(chosenIcon, target), target);
    return unlessWritten(writeWholeFile(target, defaultIconBlock()), target);
}

void removePackage(const Text& folder) { restorePackage(EarlierPackage{folder, {}}); }

Text missingPackageFile(const Text& folder) {
    for (const char* suffix : packageSuffixes)
        if (!fileExists(joinText(folder, suffix))) return joinText(folder, suffix);
    return Text();
}

EarlierPackage readEarlierPackage(const Text& folder) {
    EarlierPackage earlier{folder, {}};
    for (int k = 0; k < 4; ++k) {
        const Text path = joinText(folder, packageSuffixes[k]);
        EarlierFile& file = earlier.files[k];
        file.present = fileExists(path);
        file.unread = file.present && !platform::readExistingFile(path, platform::Access::Read, file.bytes);
        file.attributes = platform::fileAttributes(path);
    }
    return earlier;
}

void restorePackage(const EarlierPackage& earlier) {
    // Without an accepted folder the names would point into the drive's
    // root, at files this program never wrote.
    if (earlier.folder.empty()) return;
    for (int k = 0; k < 4; ++k) {
        const Text path = joinText(earlier.folder, packageSuffixes[k]);
        const EarlierFile& file = earlier.files[k];
        if (!file.present) {
            deleteFile(path);
            continue;
        }
        if (file.unread) continue;
        // A file this run could not replace is left as it is.
        std::string now;
        if (platform::readExistingFile(path, platform::Access::Read, now) && now == file.bytes &&
            platform::fileAttributes(path) == file.attributes)
            continue;
        platform::makeOrdinaryFile(path);
        if (writeWholeFile(path, file.bytes) && file.attributes) platform::setFileAttributes(path, file.attributes);
    }
}
