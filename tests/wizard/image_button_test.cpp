// The Finished screen's "制作映像": the save dialog, the check before writing,
// the progress window and what the user is told, on the fake desktop with
// the host file layer.

#include <filesystem>
#include <fstream>

#include "tests/wizard/image_readers.h"
#include "tests/wizard/wizard_fixture.h"

namespace fs = std::filesystem;

namespace {

const Text folder = "C:\\sandbox\\disc";
const Text image = "C:\\sandbox\\disc.iso";

class ImageButton : public WizardTest {
protected:
    ImageButton() {
        box.makeFolder("disc");
        box.makeFolder("disc\\软件");
        box.put("disc\\软件\\安装.exe", "MZ");
        box.put("disc\\readme.txt", "read me");
    }

    // A run through the steps into the folder, one item per path typed.
    void finishWith(const std::vector<Text>& paths) {
        nextUntil(WizardStep::TargetFolder);
        type(mainEdit, folder);
        nextUntil(WizardStep::MenuTitle);
        type(mainEdit, "Holiday 光盘");
        nextUntil(WizardStep::ItemCount);
        type(mainEdit, integerToText(static_cast<int>(paths.size())));
        next();
        for (const Text& path : paths) {
            type(secondEdit, path);
            next();
        }
        ASSERT_EQ(wizard.currentStep, WizardStep::Finished);
    }

    void makeImage(const std::optional<Text>& answer) {
        desktop().saveAnswers = {answer};
        press(imageButton);
    }

    bool imageExists() const { return box.bytes("disc.iso").has_value(); }
    std::vector<Text> messages() const {
        std::vector<Text> texts;
        for (const auto& m : desktop().messages) texts.push_back(m.text);
        return texts;
    }
};

TEST_F(ImageButton, IsOnTheFinishedScreenOnlyBesideTheControlsItHasThere) {
    finishWith({joinText(folder, "\\readme.txt")});
    EXPECT_EQ(screen(), screens::finished);
    const platform::fake::Control& button = control(imageButton);
    EXPECT_TRUE(button.visible);
    EXPECT_EQ(button.text, "制作映像");
    EXPECT_EQ(std::vector<int>({button.left, button.top, button.width, button.height}), std::vector<int>({184, 52, 80, 24}));
    back();
    EXPECT_FALSE(control(imageButton).visible);
    next();
    EXPECT_TRUE(control(imageButton).visible);
}

TEST_F(ImageButton, ProposesTheFolderNameBesideItAndWritesTheWholeFolderWithoutAQuestion) {
    finishWith({joinText(folder, "\\readme.txt"), joinText(folder, "\\软件\\安装.exe")});
    makeImage(image);
    ASSERT_EQ(desktop().proposedSaveNames, std::vector<Text>({image}));
    EXPECT_EQ(desktop().fileDialogs.back().defaultExtension, std::string("iso"));
    EXPECT_TRUE(desktop().questions.empty()) << desktop().questions[0].text;
    EXPECT_EQ(desktop().progressReports.back(), 1000);
    EXPECT_FALSE(desktop().progressShown) << "the progress window stays after the writing";
    EXPECT_EQ(messages(), std::vector<Text>({joinText("光盘映像已制作完成：", image)}));
    const fs::path into = platform::host::hostPath("C:\\sandbox") / "out";
    fs::create_directory(into);
    ASSERT_TRUE(imageReaders[0].extract(platform::host::hostPath(image), into));
    EXPECT_EQ(contentsOf(into, false), contentsOf(platform::host::hostPath(folder), true));
}

TEST_F(ImageButton, RefusesAPlaceInsideTheFolderWhateverTheLetterCase) {
    finishWith({joinText(folder, "\\readme.txt")});
    makeImage(Text("C:\\SANDBOX\\Disc\\软件\\menu.iso"));
    EXPECT_EQ(messages(), std::vector<Text>({"光盘映像不能保存在要制作映像的目录里（映像会包含它自己），请另选位置。"}));
    EXPECT_FALSE(box.bytes("disc\\软件\\menu.iso").has_value());
    EXPECT_TRUE(desktop().progressCaptions.empty());
}

TEST_F(ImageButton, DoesNothingWhenTheDialogIsCancelled) {
    finishWith({joinText(folder, "\\readme.txt")});
    makeImage(std::nullopt);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(desktop().progressCaptions.empty());
}

// What a burned disc would show wrong, one line each, in the wizard's box.
struct CheckCase : NamedCase {
    std::vector<const char*> paths;  // typed item paths, below the sandbox
    std::function<void(Sandbox&)> meanwhile;  // done to the folder once the menu is finished
    std::vector<const char*> lines;
};

class ImageCheck : public ImageButton, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ImageCheck, ListsEachProblemInTheBoxAndCancelGoesBack) {
    std::vector<Text> paths;
    for (const char* path : GetParam().paths) paths.push_back(joinText("C:\\sandbox\\", path));
    finishWith(paths);
    GetParam().meanwhile(box);
    desktop().okAnswers = {false};
    makeImage(image);
    ASSERT_EQ(desktop().questions.size(), 1u);
    EXPECT_EQ(desktop().questions[0].caption, "VYR光盘自动播放菜单创建向导");
    Text expected = "刻录后的光盘会有以下问题：";
    for (const char* line : GetParam().lines) expected += joinText("\r\n", line);
    expected += "\r\n\r\n单击“确定”仍然制作映像，单击“取消”返回。";
    EXPECT_EQ(desktop().questions[0].text, expected);
    EXPECT_FALSE(imageExists());
    EXPECT_TRUE(desktop().progressCaptions.empty());
}

const CheckCase checkCases[] = {
    {{"entryOutsideTheFolder"}, {"disc\\readme.txt", "elsewhere.txt"}, [](Sandbox& b) { b.put("elsewhere.txt", ""); },
     {"第2个菜单没有路径（它的目标不在该目录中），光盘上它将打开光盘的根目录。"}},
    {{"targetGone"}, {"disc\\软件\\安装.exe"}, [](Sandbox& b) { fs::remove(platform::host::hostPath(b.path("disc\\软件\\安装.exe"))); },
     {"第1个菜单的目标“\\软件\\安装.exe”在该目录中不存在。"}},
    {{"packageFileGone"}, {"disc\\readme.txt"}, [](Sandbox& b) { fs::remove(platform::host::hostPath(b.path("disc\\autorun.inf"))); },
     {"缺少菜单文件autorun.inf。"}},
    {{"nameTooLong"}, {"disc\\readme.txt"}, [](Sandbox& b) { b.put(joinText("disc\\", Text(65, 'n')), ""); },
     {"名字“\\nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn”超过64个字符，映像中将被截短。"}},
    {{"forbiddenCharacter"}, {"disc\\readme.txt"}, [](Sandbox& b) { b.put("disc\\a;b.txt", ""); },
     {"名字“\\a;b.txt”含有映像不能保存的字符，映像中将换成“_”。"}},
    {{"overACd"}, {"disc\\readme.txt"},
     [](Sandbox& b) {
         std::ofstream(platform::host::hostPath(b.path("disc\\video.mpg")));
         fs::resize_file(platform::host::hostPath(b.path("disc\\video.mpg")), 710ull * 1024 * 1024);  // sparse
     },
     {"映像共710 MB，超过80分钟CD-R的容量（703 MB）；刻录到DVD则不必理会。"}},
    {{"several"}, {"elsewhere.txt", "disc\\readme.txt"},
     [](Sandbox& b) { fs::remove(platform::host::hostPath(b.path("disc\\readme.txt"))); fs::remove(platform::host::hostPath(b.path("disc\\VYR.ico"))); },
     {"缺少菜单文件VYR.ico。", "第1个菜单没有路径（它的目标不在该目录中），光盘上它将打开光盘的根目录。",
      "第2个菜单的目标“\\readme.txt”在该目录中不存在。"}},
};
INSTANTIATE_TEST_SUITE_P(Problems, ImageCheck, ::testing::ValuesIn(checkCases), CaseName());

TEST_F(ImageButton, OkInTheCheckWritesTheImageAnyway) {
    finishWith({joinText(folder, "\\readme.txt")});
    box.put("disc\\a;b.txt", "x");
    desktop().okAnswers = {true};
    makeImage(image);
    EXPECT_EQ(desktop().questions.size(), 1u);
    EXPECT_TRUE(imageExists());
}

// Stopped or failed writing leaves no file and says so plainly.
struct FailureCase : NamedCase {
    std::function<void(ImageButton&, Sandbox&)> arrange;
    const char* message;  // nullptr: none
};

class ImageFailures : public ImageButton, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ImageFailures, LeaveNoPartialImage) {
    finishWith({joinText(folder, "\\readme.txt")});
    box.put("disc\\big.bin", std::string(3 * 1024 * 1024, 'b'));
    GetParam().arrange(*this, box);
    makeImage(image);
    EXPECT_FALSE(imageExists());
    EXPECT_FALSE(desktop().progressShown);
    const std::vector<Text> expected = GetParam().message ? std::vector<Text>({GetParam().message}) : std::vector<Text>();
    EXPECT_EQ(messages(), expected);
}

const FailureCase failures[] = {
    {{"cancelled"}, [](ImageButton&, Sandbox&) { platform::fake::desktop().cancelAtReport = 2; }, nullptr},
    {{"diskFull"}, [](ImageButton&, Sandbox&) { platform::host::limitFreeSpace(1024 * 1024); },
     "磁盘已满，光盘映像没有制作完成：C:\\sandbox\\disc.iso\r\n请另选有足够空间的位置。"},
    {{"targetUnwritable"}, [](ImageButton&, Sandbox& b) { b.writeProtect(""); },
     "无法写入光盘映像：C:\\sandbox\\disc.iso\r\n请另选一个可以写入的位置。"},
};
INSTANTIATE_TEST_SUITE_P(Failures, ImageFailures, ::testing::ValuesIn(failures), CaseName());

}  // namespace
