// Disc images of folders, written through the host file layer and read back
// by readers from Debian: every file and folder comes out as it went in,
// under its own name, and a failed or cancelled image leaves nothing behind.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <functional>
#include <regex>
#include <set>

#include "platform/host/host_files.h"
#include "tests/support/sandbox.h"
#include "tests/wizard/image_readers.h"
#include "wizard/image_names.h"
#include "wizard/image_writer.h"

namespace fs = std::filesystem;

namespace {

// Goes on to the end, or answers false at the report numbered stopAt (from
// 1), first doing what the test asked to happen meanwhile.
struct RecordedProgress {
    int stopAt = 0;
    std::function<void()> meanwhile;
    std::vector<std::uint64_t> written;
    std::uint64_t total = 0;

    static bool advance(void* context, std::uint64_t done, std::uint64_t all) {
        RecordedProgress& self = *static_cast<RecordedProgress*>(context);
        self.written.push_back(done);
        self.total = all;
        if (self.written.size() == 1 && self.meanwhile) self.meanwhile();
        return static_cast<int>(self.written.size()) != self.stopAt;
    }
};

class DiscImageTest : public ::testing::Test {
public:
    Sandbox box;
    const Text folder = box.path("disc");
    const Text image = box.path("menu.iso");

    DiscImageTest() { box.makeFolder("disc"); }

    fs::path host(const Text& path) const { return platform::host::hostPath(path); }

    // A file below the folder, named with "\" between folder names.
    void put(Text name, const std::string& bytes) const {
        for (char& c : name)
            if (c == '\\') c = '/';
        const fs::path file = host(folder) / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    ImageResult write(const Text& title, RecordedProgress& progress) const {
        return writeDiscImage(listImageTree(folder), title, image, {RecordedProgress::advance, &progress});
    }

    // Every reader extracts what the folder holds, byte for byte.
    void expectEveryReaderExtractsTheFolder() const {
        const FolderContents expected = contentsOf(host(folder), true);
        for (const ImageReader& reader : imageReaders) {
            const fs::path into = host(box.path("out")) / reader.name;
            fs::create_directories(into);
            EXPECT_TRUE(reader.extract(host(image), into)) << reader.name << " reports a failure";
            const FolderContents extracted = contentsOf(into, false);
            EXPECT_EQ(extracted.size(), expected.size()) << reader.name;
            for (const auto& [name, bytes] : expected) {
                const auto found = extracted.find(name);
                if (found == extracted.end())
                    ADD_FAILURE() << reader.name << " lacks " << name;
                else if (found->second != bytes)
                    ADD_FAILURE() << reader.name << " extracts other bytes for " << name;
            }
            fs::remove_all(into);
        }
    }

    void expectNoImage() const { EXPECT_FALSE(fs::exists(host(image))) << "a partial image was left"; }
};

std::string bytesOfLength(size_t length, unsigned seed) {
    std::string bytes(length, '\0');
    std::mt19937 random(seed);
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

TEST_F(DiscImageTest, holdsThePackageTheUsersFilesAndEmptyOnesAtItsRootForEveryReader) {
    put("VYRrun.exe", "MZ player");
    put("VYRrun.shi", ";header\r\n");
    put("autorun.inf", "[AUTORUN]\r\nOPEN=VYRrun.exe\r\nicon=VYR.ico");
    put("VYR.ico", bytesOfLength(34494, 1));
    put("安装程序\\setup.exe", bytesOfLength(3 * 1024 * 1024 + 17, 2));  // more than one piece, not whole sectors
    put("文档\\说明 第1版.txt", "说明");
    put("文档\\深\\更深\\再深\\最深\\第六层\\第七层\\第八层\\第九层\\底.txt", "deep");
    put("empty.txt", "");
    fs::create_directories(host(folder) / "空目录");
    RecordedProgress progress;
    ASSERT_EQ(write("My Menu", progress).outcome, ImageOutcome::Written);
    EXPECT_EQ(fs::file_size(host(image)), progress.total);
    EXPECT_EQ(progress.written.back(), progress.total);
    EXPECT_GT(progress.written.size(), 3u) << "the progress is told as the writing goes on";
    expectEveryReaderExtractsTheFolder();
}

TEST_F(DiscImageTest, keepsEachFilesModificationTime) {
    const std::pair<Text, int> files[] = {{"a.txt", 0}, {"文档\\b.txt", 86400 * 400 + 3723}};
    const auto base = fs::file_time_type::clock::now() - std::chrono::hours(24 * 900);
    for (const auto& [name, offset] : files) {
        put(name, name);
        Text relative = name;
        for (char& c : relative)
            if (c == '\\') c = '/';
        fs::last_write_time(host(folder) / relative, base + std::chrono::seconds(offset));
    }
    RecordedProgress progress;
    ASSERT_EQ(write("t", progress).outcome, ImageOutcome::Written);
    const fs::path into = host(box.path("out"));
    fs::create_directories(into);
    ASSERT_TRUE(imageReaders[1].extract(host(image), into));
    for (const auto& [name, offset] : files) {
        Text relative = name;
        for (char& c : relative)
            if (c == '\\') c = '/';
        EXPECT_EQ(modifiedSeconds(into / utf8FromGbk(relative)), modifiedSeconds(host(folder) / relative)) << name;
    }
}

struct LabelCase {
    const char* title;
    const char* joliet;  // as isoinfo decodes it
    const char* primary;
};

TEST_F(DiscImageTest, labelsTheVolumeAfterTheMenusTitle) {
    const LabelCase cases[] = {
        {"VYR光盘自动播放菜单", "VYR光盘自动播放菜单", "VYR"},
        {"光盘自动播放菜单", "光盘自动播放菜单", "VYRMENU"},
        {"My Holiday Photos 2026", "My Holiday Photo", "MY_HOLIDAY_PHOTO"},
        {"2026年 第3期", "2026年 第3期", "VYRMENU"},
        {"一二三四五六七八九十甲乙丙丁戊己庚辛", "一二三四五六七八九十甲乙丙丁戊己", "VYRMENU"},
    };
    put("a.txt", "a");
    for (const LabelCase& c : cases) {
        RecordedProgress progress;
        ASSERT_EQ(write(c.title, progress).outcome, ImageOutcome::Written);
        EXPECT_EQ(jolietVolumeLabel(host(image)), utf8FromGbk(c.joliet)) << c.title;
        EXPECT_EQ(primaryVolumeLabel(host(image)), c.primary) << c.title;
    }
}

TEST_F(DiscImageTest, givesEveryEntryAUniqueLevelOneNameInUpperCase) {
    put("VYRrun.exe", "1");
    put("vyrrun.exe.bak", "2");
    put("Long file name.html", "3");
    put("Long file name two.html", "4");
    put("光盘.txt", "5");
    put("光碟.txt", "6");
    put("一个很长的目录名字\\a.b.c.d", "7");
    RecordedProgress progress;
    ASSERT_EQ(write("t", progress).outcome, ImageOutcome::Written);
    const std::vector<std::string> paths = primaryPaths(host(image));
    const std::regex levelOne(R"((/[A-Z0-9_]{1,8})*/[A-Z0-9_]{1,8}(\.[A-Z0-9_]{0,3})?(;1)?)");
    for (const std::string& path : paths) EXPECT_TRUE(std::regex_match(path, levelOne)) << path;
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), 8u);
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/VYRRUN.EXE;1"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/LONG_FIL.HTM;1"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/LONG_F_1.HTM;1"), paths.end());
}

TEST(JolietNames, namesLongerThanTheLimitKeepTheirStartAndExtensionAndStayUnique) {
    const Text seventy(70, 'x');
    const std::vector<std::string> names = jolietNames({seventy + ".txt", seventy + "y.txt", "short.txt", "a;b.txt"});
    const auto utf16 = [](const std::string& bytes) {
        std::string ascii;
        for (size_t i = 1; i < bytes.size(); i += 2) ascii.push_back(bytes[i]);
        return ascii;
    };
    EXPECT_EQ(utf16(names[0]), std::string(60, 'x') + ".txt");
    EXPECT_EQ(utf16(names[1]), std::string(58, 'x') + "~1.txt");
    EXPECT_EQ(utf16(names[2]), "short.txt");
    EXPECT_EQ(utf16(names[3]), "a_b.txt");
    EXPECT_EQ(jolietFit(seventy), JolietFit::TooLong);
    EXPECT_EQ(jolietFit(std::string(64, 'x')), JolietFit::Exact);
    EXPECT_EQ(jolietFit("a;b"), JolietFit::ForbiddenCharacter);
    EXPECT_EQ(jolietFit("\x81\x20"), JolietFit::NotGbk);
}

// A failed or stopped image leaves no file, and says what stopped it.
struct FaultCase {
    const char* id;
    std::function<void(DiscImageTest&, RecordedProgress&)> arrange;
    ImageOutcome outcome;
    const char* path;  // the file named with the outcome, below the folder; nullptr: none
};

class DiscImageFaults : public DiscImageTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(DiscImageFaults, leaveNoPartialImage) {
    put("a.bin", bytesOfLength(2 * 1024 * 1024, 3));
    put("b.bin", bytesOfLength(100, 4));
    RecordedProgress progress;
    GetParam().arrange(*this, progress);
    const ImageResult result = write("t", progress);
    EXPECT_EQ(result.outcome, GetParam().outcome);
    if (GetParam().path) {
        EXPECT_EQ(result.path, joinText(folder, "\\", GetParam().path));
    }
    expectNoImage();
}

const FaultCase faults[] = {
    {"cancelled", [](DiscImageTest&, RecordedProgress& p) { p.stopAt = 2; }, ImageOutcome::Cancelled, nullptr},
    {"diskFull", [](DiscImageTest&, RecordedProgress&) { platform::host::limitFreeSpace(1024 * 1024); },
     ImageOutcome::DiskFull, nullptr},
    {"targetUnwritable", [](DiscImageTest& t, RecordedProgress&) { t.box.writeProtect(""); },
     ImageOutcome::TargetUnwritable, nullptr},
    {"fileGrew",
     [](DiscImageTest& t, RecordedProgress& p) { p.meanwhile = [&t] { t.put("b.bin", bytesOfLength(101, 4)); }; },
     ImageOutcome::SourceChanged, "b.bin"},
    {"fileShrank",
     [](DiscImageTest& t, RecordedProgress& p) { p.meanwhile = [&t] { t.put("b.bin", "short"); }; },
     ImageOutcome::SourceChanged, "b.bin"},
    {"fileGone",
     [](DiscImageTest& t, RecordedProgress& p) { p.meanwhile = [&t] { fs::remove(t.host(t.folder) / "b.bin"); }; },
     ImageOutcome::SourceUnreadable, "b.bin"},
};
INSTANTIATE_TEST_SUITE_P(Faults, DiscImageFaults, ::testing::ValuesIn(faults),
                         [](const auto& info) { return std::string(info.param.id); });

// Random trees: GBK names, spaces, dots, names of 64 characters, deep
// folders, empty files and folders; every reader extracts each whole.
class RandomTrees : public DiscImageTest {
protected:
    std::mt19937 random{20261213};

    int below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

    Text randomName(std::set<Text>& taken) {
        static const char* const pieces[] = {"光", "盘", "菜单", "文件", "目录", "a", "B", "z9", " ", ".", "_", "-", "(1)"};
        for (;;) {
            Text name;
            const int characters = below(4) == 0 ? 64 : 1 + below(20);
            while (textLength(name) < 2 * characters && static_cast<int>(name.size()) < characters) {
                name += pieces[below(13)];
            }
            // Windows names do not end in a space or a dot, nor are they only dots.
            while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
            Text lower;
            for (const char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            if (!name.empty() && jolietFit(name) == JolietFit::Exact && taken.insert(lower).second) return name;
        }
    }

    void fill(const fs::path& at, int depth) {
        std::set<Text> taken;
        const int count = below(depth == 0 ? 8 : 5);
        for (int i = 0; i < count; ++i) {
            const fs::path entry = at / randomName(taken);
            if (depth < 9 && below(3) == 0) {
                fs::create_directory(entry);
                fill(entry, depth + 1);
            } else {
                std::ofstream(entry, std::ios::binary) << bytesOfLength(below(3) == 0 ? 0 : static_cast<size_t>(below(9000)), random());
            }
        }
    }
};

TEST_F(RandomTrees, everyReaderExtractsEachTreeWhole) {
    for (int round = 0; round < 12; ++round) {
        fs::remove_all(host(folder));
        fs::create_directory(host(folder));
        fill(host(folder), 0);
        RecordedProgress progress;
        ASSERT_EQ(write("随机", progress).outcome, ImageOutcome::Written) << "round " << round;
        SCOPED_TRACE("round " + std::to_string(round));
        expectEveryReaderExtractsTheFolder();
        if (HasFailure()) break;
    }
}

}  // namespace
