// The Finished screen's "制作映像": a disc image of the output folder, checked
// first, written with a progress window that can stop it.

#include "package/line_file.h"
#include "package/menu_package.h"
#include "package/settings_file.h"
#include "wizard/image_check.h"
#include "wizard/image_layout.h"
#include "wizard/image_writer.h"
#include "wizard/wizard_window.h"

using namespace platform;

namespace {

const FileDialogSpec imageDialog = {"保存光盘映像", "光盘映像(*.iso)", "*.iso", "iso"};

// The folder without final "\" (but for a drive's root).
Text withoutFinalBackslash(Text folder) {
    while (textLength(folder) > 3 && folder.back() == '\\') folder.pop_back();
    return folder;
}

// Whether the path lies in the folder or below it, as Windows compares names.
bool insideFolder(const Text& path, const Text& folder) {
    const Text prefix = folder.back() == '\\' ? folder : joinText(folder, "\\");
    return samePath(leftPart(path, textLength(prefix)), prefix);
}

// "<folder name>.iso" beside the folder.
Text proposedImage(const Text& folder) {
    const size_t slash = folder.rfind('\\');
    Text name = folder.substr(slash + 1);
    if (name.empty()) name = "VYRmenu";
    return joinText(folder.substr(0, slash + 1), name, ".iso");
}

// The share written, on the progress window.
bool advanceWindow(void*, std::uint64_t written, std::uint64_t total) {
    return advanceProgress(static_cast<int>(written * 1000 / (total ? total : 1)));
}

Text outcomeMessage(const ImageResult& result, const Text& image) {
    const Text quoted = joinText("“", result.path, "”");
    switch (result.outcome) {
        case ImageOutcome::Written: return joinText("光盘映像已制作完成：", image);
        case ImageOutcome::Cancelled: return Text();
        case ImageOutcome::DiskFull: return joinText("磁盘已满，光盘映像没有制作完成：", image, "\r\n请另选有足够空间的位置。");
        case ImageOutcome::TargetUnwritable: return joinText("无法写入光盘映像：", image, "\r\n请另选一个可以写入的位置。");
        case ImageOutcome::SourceUnreadable: return joinText("无法读取", quoted, "，光盘映像没有制作。");
        case ImageOutcome::SourceChanged: return joinText("文件", quoted, "在制作映像时被改动，光盘映像没有制作，请再试一次。");
        case ImageOutcome::FileTooLarge: return joinText("文件", quoted, "超过4 GB，光盘映像无法保存它。");
    }
    return Text();
}

}  // namespace

void onImageClicked() {
    const Text folder = withoutFinalBackslash(wizard.outputFolder);
    Text image;
    if (!chooseSaveFile(imageDialog, proposedImage(folder), image)) return;
    if (insideFolder(image, folder)) {
        showMessage("光盘映像不能保存在要制作映像的目录里（映像会包含它自己），请另选位置。", wizardWindow.caption);
        return;
    }
    const ImageTree tree = listImageTree(folder);
    const Text title = basicValue(readAllLines(joinText(folder, settingsSuffix), OpenFor::Reading), titleLine);
    const LineList problems = imageProblems(folder, tree, layOutImage(tree, title, 0).totalBytes);
    if (!problems.empty()) {
        Text text = "刻录后的光盘会有以下问题：";
        for (const Text& line : problems) text += joinText("\r\n", line);
        text += "\r\n\r\n单击“确定”仍然制作映像，单击“取消”返回。";
        if (!askOkOrCancel(text, wizardWindow.caption)) return;
    }
    showProgress("正在制作光盘映像…");
    const ImageResult result = writeDiscImage(tree, title, image, {advanceWindow, nullptr});
    closeProgress();
    const Text message = outcomeMessage(result, image);
    if (!message.empty()) showMessage(message, wizardWindow.caption);
}
