#include "wizard/image_check.h"

#include "package/line_file.h"
#include "package/menu_package.h"
#include "package/settings_file.h"
#include "wizard/image_layout.h"
#include "wizard/image_names.h"

namespace {

// A path as the disc shows it: from the folder's root, with its leading "\".
Text onDisc(const Text& outputFolder, const Text& path) { return rightPart(path, textLength(path) - textLength(outputFolder)); }

void checkPackage(const Text& outputFolder, LineList& problems) {
    for (const char* suffix : {playerSuffix, settingsSuffix, autoplaySuffix, iconSuffix})
        if (!fileExists(joinText(outputFolder, suffix)))
            problems.push_back(joinText("缺少菜单文件", rightPart(suffix, textLength(suffix) - 1), "。"));
}

void checkEntries(const Text& outputFolder, LineList& problems) {
    const LineList lines = readAllLines(joinText(outputFolder, settingsSuffix), OpenFor::Reading);
    const SettingsNumber count = settingsNumber(basicValue(lines, itemCountLine));
    for (int item = 1; count.passes && item <= count.value && itemLine(item, PathSlot) < static_cast<int>(lines.size()); ++item) {
        const int line = itemLine(item, PathSlot);
        const Text path = lineValue(lines, line, itemKeyLength(line));
        const Text number = integerToText(item);
        if (path.empty())
            problems.push_back(joinText("第", number, "个菜单没有路径（它的目标不在该目录中），光盘上它将打开光盘的根目录。"));
        else if (!fileExists(joinText(outputFolder, path)))
            problems.push_back(joinText("第", number, "个菜单的目标“", path, "”在该目录中不存在。"));
    }
}

void checkNames(const Text& outputFolder, const ImageTree& tree, LineList& problems) {
    for (const int folder : tree.unlisted)
        problems.push_back(joinText("目录“", onDisc(outputFolder, tree.entries[static_cast<size_t>(folder)].path), "”无法读取。"));
    for (size_t i = 1; i < tree.entries.size(); ++i) {
        const ImageEntry& entry = tree.entries[i];
        const Text name = joinText("“", onDisc(outputFolder, entry.path), "”");
        if (!entry.exactName) {
            problems.push_back(joinText("名字", name, "含有GBK以外的字符，映像无法保存它。"));
            continue;
        }
        switch (jolietFit(entry.name)) {
            case JolietFit::Exact: break;
            case JolietFit::TooLong: problems.push_back(joinText("名字", name, "超过64个字符，映像中将被截短。")); break;
            case JolietFit::ForbiddenCharacter:
            case JolietFit::NotGbk: problems.push_back(joinText("名字", name, "含有映像不能保存的字符，映像中将换成“_”。")); break;
        }
        if (entry.size > largestImageFile) problems.push_back(joinText("文件", name, "超过4 GB，映像无法保存它。"));
    }
}

}  // namespace

LineList imageProblems(const Text& outputFolder, const ImageTree& tree, std::uint64_t imageBytes) {
    LineList problems;
    checkPackage(outputFolder, problems);
    checkEntries(outputFolder, problems);
    checkNames(outputFolder, tree, problems);
    if (imageBytes > cdCapacity) {
        const Text megabytes = integerToText(static_cast<std::int32_t>(imageBytes / (1024 * 1024)));
        problems.push_back(joinText("映像共", megabytes, " MB，超过80分钟CD-R的容量（703 MB）；刻录到DVD则不必理会。"));
    }
    return problems;
}
