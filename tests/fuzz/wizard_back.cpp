// The wizard's Back over a settings file damaged by hand. The first byte
// picks where the wizard stands (from MenuTitle to Finished, with three
// items), its low bit whether the file is there at all; the other bytes are
// the file. Back is then pressed down to IconChoice. Each Back shows the
// answers of the step it returns to as the file's lines hold them (empty
// where a line is missing), keeps the lines before that step's own, drops
// no more than that step's lines, writes the lines it keeps back as a line
// file, and never makes a missing file again.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "package/line_file.h"
#include "package/settings_file.h"
#include "platform/fake/fake_platform.h"
#include "platform/host/host_files.h"
#include "tests/fuzz/fuzz_input.h"
#include "wizard/wizard_window.h"

namespace fs = std::filesystem;

namespace {

// Drive C: is a folder of its own for this process, removed at exit; the
// wizard lies in it and writes into its output folder.
struct Drive {
    fs::path folder = fs::temp_directory_path() / ("vyr-fuzz-back-" + std::to_string(getpid()));
    Drive() {
        fs::create_directories(folder / "out");
        platform::host::mapDrive('C', folder);
        platform::host::setExecutablePath("C:\\VYRwizard.exe");
    }
    ~Drive() {
        std::error_code error;
        fs::remove_all(folder, error);
    }
};

const Text outputFolder = "C:\\out";
const int itemCount = 3;

// An answer box and the settings line its value comes from.
struct Box {
    platform::ControlId control;
    int line;
    int keyLength;
    bool afterTheFolder;  // an item's path box shows it after the output folder
};

// One Back: the lines from firstLine on belong to the step taken back, and
// at most count of them go.
struct BackStep {
    int firstLine;
    int count;
    std::vector<Box> boxes;
};

Box basic(platform::ControlId control, int line) { return {control, line, basicKeyLength, false}; }

BackStep backToItem(int item) {
    const int title = itemLine(item, TitleSlot);
    return {title, 3, {{mainEdit, title, itemKeyLength(title), false},
                       {secondEdit, title + 1, itemKeyLength(title + 1), true},
                       {hotkeyEdit, title + 2, itemKeyLength(title + 2), false}}};
}

// Where Back starts, in the order Next reaches them, and what each Back
// from there does.
std::vector<BackStep> backSteps() {
    return {
        {widthLine, 2, {basic(mainEdit, widthLine), basic(secondEdit, heightLine)}},  // from MenuTitle
        {titleLine, 1, {basic(mainEdit, titleLine)}},                                 // from MenuAuthor
        {authorLine, 1, {basic(mainEdit, authorLine)}},                               // from MenuFont
        {fontNameLine, 1, {}},                                                        // from MenuFontSize
        {fontSizeLine, 1, {basic(mainEdit, fontSizeLine)}},                           // from ItemCount
        {itemCountLine, 2, {basic(mainEdit, itemCountLine)}},                         // from item 1
        backToItem(1),                                                                // from item 2
        backToItem(2),                                                                // from item 3
        backToItem(3),                                                                // from Finished
    };
}

std::optional<std::string> bytesOf(const fs::path& file) {
    if (!fs::is_regular_file(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Text valueOf(const LineList& lines, int line, int keyLength) {
    if (line >= static_cast<int>(lines.size())) return Text();
    const Text& whole = lines[static_cast<std::size_t>(line)];
    return static_cast<int>(whole.size()) > keyLength ? whole.substr(static_cast<std::size_t>(keyLength)) : Text();
}

std::string withLineEnds(const LineList& lines, std::size_t count) {
    std::string bytes;
    for (std::size_t k = 0; k < count; ++k) bytes += lines[k] + "\r\n";
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Drive drive;
    static const std::vector<BackStep> steps = backSteps();
    if (size == 0) return 0;
    const fs::path file = drive.folder / "out" / "VYRrun.shi";

    // Forward with the defaults (and three items) to the chosen place.
    const std::size_t place = (data[0] >> 1) % steps.size();
    platform::fake::reset();
    wizard = WizardState();
    enterProgramFolder();
    platform::runWindow(wizardWindow, wizardEvents);
    platform::fake::click(nextButton);
    platform::setText(mainEdit, outputFolder);
    for (int press = 0; press < 7; ++press) platform::fake::click(nextButton);  // to ItemCount
    EXPECT_PROPERTY(wizard.currentStep == WizardStep::ItemCount);
    platform::setText(mainEdit, integerToText(itemCount));
    platform::fake::click(nextButton);  // to item 1
    for (std::size_t further = 5; further < place; ++further) platform::fake::click(nextButton);
    // Back to MenuTitle and forward again reaches place 0.
    if (place < 5) {
        for (std::size_t back = place; back < 5; ++back) platform::fake::click(backButton);
    }

    std::error_code error;
    fs::remove(file, error);
    if (data[0] & 1) std::ofstream(file, std::ios::binary) << std::string(reinterpret_cast<const char*>(data) + 1, size - 1);

    for (std::size_t from = place + 1; from-- > 0;) {
        const BackStep& step = steps[from];
        const std::optional<std::string> before = bytesOf(file);
        const LineList lines = before ? linesBetweenLineEnds(readablePart(*before)) : LineList();
        platform::fake::click(backButton);
        for (const Box& box : step.boxes) {
            const Text value = valueOf(lines, box.line, box.keyLength);
            EXPECT_PROPERTY(platform::text(box.control) == (box.afterTheFolder ? outputFolder + value : value));
        }
        const std::optional<std::string> after = bytesOf(file);
        if (!before) {
            EXPECT_PROPERTY(!after);
            continue;
        }
        EXPECT_PROPERTY(after.has_value());
        const std::size_t held = lines.size();
        const std::size_t firstLine = static_cast<std::size_t>(step.firstLine);
        const std::size_t count = static_cast<std::size_t>(step.count);
        const std::size_t kept = held > firstLine + count ? held - count : std::min(held, firstLine);
        EXPECT_PROPERTY(*after == withLineEnds(lines, kept));
    }
    EXPECT_PROPERTY(wizard.currentStep == WizardStep::WindowSize);
    return 0;
}
