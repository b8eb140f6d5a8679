// Writes the settings file of a menu into the host folder given:
//   demo_menu FOLDER          a small menu, as the wizard leaves it with its
//                             defaults and four entries
//   demo_menu FOLDER COUNT    COUNT entries that open "\no_op.exe", all with
//                             the hotkey A but the last, whose hotkey is Z
// The benchmark starts the player on them; the first also shows what the
// menu looks like.

#include <cstdio>
#include <cstdlib>

#include "package/line_file.h"
#include "platform/host/host_files.h"
#include "tests/settings_lines.h"

static LineList smallMenu() {
    return settingsLines({{"安装软件", "\\setup.exe", "F1"},
                          {"浏览光盘内容", "", "F2"},
                          {"阅读说明文件", "\\readme.txt", "R"},
                          {"查看产品资料", "\\docs", " "}});
}

static LineList manyEntries(int count) {
    std::vector<TestItem> items = numberedItems(count);
    for (TestItem& item : items) item.path = "\\no_op.exe";
    items.back().hotkey = "Z";
    return settingsLines(items);
}

int main(int argc, char** argv) {
    const int count = argc == 3 ? std::atoi(argv[2]) : 0;
    if (argc < 2 || argc > 3 || (argc == 3 && (count < 1 || count > 99))) {
        std::fprintf(stderr, "usage: demo_menu FOLDER [COUNT]\n");
        return 2;
    }
    platform::host::mapDrive('D', argv[1]);
    LineList lines = count ? manyEntries(count) : smallMenu();
    lines[titleLine] = joinText(basicKeys[titleLine - firstBasicLine], "VYR光盘自动播放菜单");
    lines[authorLine] = joinText(basicKeys[authorLine - firstBasicLine], "VYR软件工作室倾情奉献");
    return rewriteAllLines("D:\\VYRrun.shi", lines) ? 0 : 1;
}
