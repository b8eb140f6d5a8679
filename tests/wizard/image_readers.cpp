#include "tests/wizard/image_readers.h"

#include <iconv.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path) {
    std::string text = "'";
    for (const char c : path.string()) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// Runs a command in the UTF-8 locale that the readers print names in.
bool run(const std::string& command) { return std::system(("LC_ALL=C.UTF-8 " + command + " >/dev/null 2>&1").c_str()) == 0; }

std::string output(const std::string& command) {
    std::string text;
    if (std::FILE* pipe = popen(("LC_ALL=C.UTF-8 " + command + " 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
        pclose(pipe);
    }
    return text;
}

bool with7z(const fs::path& image, const fs::path& into) { return run("7z x -y -o" + quoted(into) + " " + quoted(image)); }

bool withBsdtar(const fs::path& image, const fs::path& into) {
    return run("bsdtar -xf " + quoted(image) + " -C " + quoted(into));
}

bool withXorriso(const fs::path& image, const fs::path& into) {
    return run("xorriso -abort_on FAILURE -osirrox on -indev " + quoted(image) + " -extract / " + quoted(into));
}

// The value after a label in a reader's description of the volume.
std::string describedValue(const std::string& description, const std::string& label) {
    std::istringstream lines(description);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(label, 0) == 0) return line.substr(label.size());
    return "<none>";
}

}  // namespace

const std::vector<ImageReader> imageReaders = {{"7z", with7z}, {"bsdtar", withBsdtar}, {"xorriso", withXorriso}};

std::string utf8FromGbk(const std::string& gbk) {
    const iconv_t converter = iconv_open("UTF-8", "GBK");
    std::string utf8(gbk.size() * 3 / 2 + 4, '\0');
    char* in = const_cast<char*>(gbk.data());
    char* out = utf8.data();
    size_t inLeft = gbk.size(), outLeft = utf8.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    utf8.resize(utf8.size() - outLeft);
    return utf8;
}

FolderContents contentsOf(const fs::path& folder, bool namesInGbk) {
    FolderContents contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string name;
        for (const auto& part : fs::relative(entry.path(), folder))
            name += (name.empty() ? "" : "/") + (namesInGbk ? utf8FromGbk(part.string()) : part.string());
        if (entry.is_directory()) {
            contents[name] = "<folder>";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        contents[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return contents;
}

std::string jolietVolumeLabel(const fs::path& image) {
    std::string label = output("blkid -p -o value -s LABEL " + quoted(image));
    if (!label.empty() && label.back() == '\n') label.pop_back();
    return label;
}

std::string primaryVolumeLabel(const fs::path& image) {
    return describedValue(output("isoinfo -d -i " + quoted(image)), "Volume id: ");
}

std::vector<std::string> primaryPaths(const fs::path& image) {
    std::vector<std::string> paths;
    std::istringstream lines(output("isoinfo -f -i " + quoted(image)));
    for (std::string line; std::getline(lines, line);) paths.push_back(line);
    return paths;
}

long long modifiedSeconds(const fs::path& file) {
    struct stat status {};
    stat(file.c_str(), &status);
    return static_cast<long long>(status.st_mtime);
}
