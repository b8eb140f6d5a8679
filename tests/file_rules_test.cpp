// What Win32 lets the file operations do with a file that carries an
// attribute, that another program holds open, or that lies on a
// write-protected medium. The same table runs against the host file layer
// and, in the Windows test program, against Win32.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/files.h"
#include "tests/support/sandbox.h"

namespace {

using platform::Access;
using platform::Sharing;

enum Operation { ReadOpen, ReadWriteOpen, Append, CreateExclusive, CreateShared, CopyOnto, CopyFrom, Delete, Search };
const char* const operationNames[] = {"Read",         "ReadWriteOpen", "Append",   "CreateWithoutSharing",
                                      "CreateShared", "CopyOnto",      "CopyFrom", "Delete",
                                      "Search"};
const int operationCount = sizeof operationNames / sizeof operationNames[0];
// The file's bytes once the operation did what it does.
const std::optional<std::string> bytesAfter[] = {"old", "old", "old+", "new", "new", "new", "old", std::nullopt, "old"};

unsigned bit(Operation operation) { return 1u << operation; }
const unsigned everything = (1u << operationCount) - 1;
const unsigned reading = bit(ReadOpen) | bit(CopyFrom) | bit(Search);
const unsigned replacing = bit(CreateExclusive) | bit(CreateShared) | bit(CopyOnto);

// Each operation meets the file "disc\f.txt", which holds "old"; the copies
// come from and go to files beside that folder.
bool perform(Operation operation, const Sandbox& box) {
    const Text file = box.path("disc\\f.txt");
    std::string bytes;
    switch (operation) {
        case ReadOpen: return platform::readExistingFile(file, Access::Read, bytes) && bytes == "old";
        case ReadWriteOpen: return platform::readExistingFile(file, Access::ReadWrite, bytes) && bytes == "old";
        case Append: return platform::appendToExistingFile(file, "+");
        case CreateExclusive: return platform::createFile(file, "new", Sharing::Exclusive);
        case CreateShared: return platform::createFile(file, "new", Sharing::ReadWrite);
        case CopyOnto: return platform::copyFile(box.path("source.txt"), file);
        case CopyFrom: return platform::copyFile(file, box.path("copy.txt"));
        case Delete: return platform::deleteFile(file);
        case Search: return platform::directorySearch(box.path("disc\\F.TXT")) == "f.txt";
    }
    return false;
}

struct RuleCase {
    const char* id;
    // Returns false where this layer cannot arrange it.
    bool (*arrange)(Sandbox& box);
    unsigned allowed;  // the operations that succeed
    // The operations whose rule the system under the layer cannot show when
    // it has this limitation.
    unsigned limited;
    SystemLimitation limitation;
};

std::ostream& operator<<(std::ostream& out, const RuleCase& c) { return out << c.id; }

const char* limitationText(SystemLimitation limitation) {
    return limitation == SystemLimitation::WritesReadOnlyFiles
               ? "writes a file whose write permission is off (Wine running as root does)"
               : "creates a file over a hidden or system one (Wine does)";
}

class FileRules : public ::testing::TestWithParam<std::tuple<RuleCase, int>> {};

TEST_P(FileRules, AllowWhatWin32AllowsAndLeaveTheFileAsItWasOtherwise) {
    const RuleCase& c = std::get<0>(GetParam());
    const auto operation = static_cast<Operation>(std::get<1>(GetParam()));
    const char* name = operationNames[operation];
    if ((c.limited & bit(operation)) && systemHas(c.limitation))
        GTEST_SKIP() << "the system under the file layer " << limitationText(c.limitation);
    Sandbox box;
    box.makeFolder("disc");
    box.put("disc\\f.txt", "old");
    box.put("source.txt", "new");
    if (!c.arrange(box)) GTEST_SKIP() << "this layer cannot arrange it";
    const unsigned attributes = box.attributes("disc\\f.txt");
    const bool allowed = (c.allowed & bit(operation)) != 0;
    EXPECT_EQ(perform(operation, box), allowed) << name;
    box.letGo();
    if (!allowed) {
        EXPECT_EQ(box.bytes("disc\\f.txt"), "old") << name << " refused, yet the file changed";
        EXPECT_EQ(box.attributes("disc\\f.txt"), attributes) << name;
        return;
    }
    EXPECT_EQ(box.bytes("disc\\f.txt"), bytesAfter[operation]) << name << " allowed: what it left of the file";
    if (operation == CopyFrom) {
        EXPECT_EQ(box.bytes("copy.txt"), "old") << "the copy";
        EXPECT_EQ(box.attributes("copy.txt"), attributes) << "the copy's attributes";
    }
}

const RuleCase ruleCases[] = {
    {"OrdinaryFile", [](Sandbox&) { return true; }, everything, 0, SystemLimitation::None},
    {"ReadOnlyAttribute",
     [](Sandbox& box) {
         box.setAttributes("disc\\f.txt", platform::readOnlyAttribute);
         return true;
     },
     reading, bit(ReadWriteOpen) | bit(Append) | replacing, SystemLimitation::WritesReadOnlyFiles},
    // Created always with normal attributes, a hidden or system file is
    // refused; a copy is refused a hidden target (and a system one, which
    // it would have to create the same way).
    {"HiddenAttribute",
     [](Sandbox& box) {
         box.setAttributes("disc\\f.txt", platform::hiddenAttribute);
         return true;
     },
     everything & ~replacing, replacing, SystemLimitation::CreatesOverHiddenFiles},
    {"SystemAttribute",
     [](Sandbox& box) {
         box.setAttributes("disc\\f.txt", platform::systemAttribute);
         return true;
     },
     everything & ~replacing, replacing, SystemLimitation::CreatesOverHiddenFiles},
    {"HeldOpenWithoutSharing",
     [](Sandbox& box) {
         box.holdOpen("disc\\f.txt", Access::Read, Sharing::Exclusive);
         return true;
     },
     bit(Search), 0, SystemLimitation::None},
    // As a running program holds its executable.
    {"HeldOpenSharingReading",
     [](Sandbox& box) {
         box.holdOpen("disc\\f.txt", Access::Read, Sharing::Read);
         return true;
     },
     reading, 0, SystemLimitation::None},
    // As a player holds its settings file while it reads it: only an open
    // that shares nothing, and deletion, are refused.
    {"HeldOpenSharingReadingAndWriting",
     [](Sandbox& box) {
         box.holdOpen("disc\\f.txt", Access::Read, Sharing::ReadWrite);
         return true;
     },
     everything & ~bit(CreateExclusive) & ~bit(Delete), 0, SystemLimitation::None},
    {"OnAWriteProtectedMedium", [](Sandbox& box) { return box.writeProtect("disc"); }, reading, 0, SystemLimitation::None},
};
INSTANTIATE_TEST_SUITE_P(Win32, FileRules,
                         ::testing::Combine(::testing::ValuesIn(ruleCases), ::testing::Range(0, operationCount)),
                         [](const ::testing::TestParamInfo<FileRules::ParamType>& info) {
                             return std::string(std::get<0>(info.param).id) + "_" +
                                    operationNames[std::get<1>(info.param)];
                         });

}  // namespace
