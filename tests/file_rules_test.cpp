// What Win32 lets the file operations do with a file that carries an
// attribute, that another program holds open, or that lies on a
// write-protected medium. The same table runs against the host file layer
// and, in the Windows test program, against Win32.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "platform/files.h"
#include "tests/support/sandbox.h"

namespace {

using platform::Access;
using platform::Sharing;

enum Operation { ReadOpen, ReadWriteOpen, Append, CreateExclusive, CreateShared, CopyOnto, CopyFrom, Delete, Search };
const char* const operationNames[] = {"read",         "read-write open", "append",    "create without sharing",
                                      "create shared", "copy onto",      "copy from", "delete",
                                      "search"};
const int operationCount = sizeof operationNames / sizeof operationNames[0];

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
    unsigned wineCannotShow;
    const char* whyNotUnderWine;
};
std::ostream& operator<<(std::ostream& out, const RuleCase& c) { return out << c.id; }

class FileRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FileRules, AllowWhatWin32AllowsAndLeaveTheFileAsItWasOtherwise) {
    const RuleCase& c = GetParam();
    std::string notShown;
    for (int i = 0; i < operationCount; ++i) {
        const auto operation = static_cast<Operation>(i);
        const char* name = operationNames[i];
        if (runningUnderWine() && (c.wineCannotShow & bit(operation))) {
            notShown += std::string(notShown.empty() ? "" : ", ") + name;
            continue;
        }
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
        }
        if (allowed && operation == CopyFrom) {
            EXPECT_EQ(box.attributes("copy.txt"), attributes) << "the copy's attributes";
        }
    }
    if (!notShown.empty()) std::cout << "  not shown under Wine: " << notShown << " (" << c.whyNotUnderWine << ")\n";
}

const char* const wineAsRoot = "Wine running as root writes a file whose write permission is off";
const char* const wineCreatesOverHidden = "Wine creates over a hidden or system file";

const RuleCase ruleCases[] = {
    {"OrdinaryFile", [](Sandbox&) { return true; }, everything, 0, ""},
    {"ReadOnlyAttribute",
     [](Sandbox& box) {
         box.setAttributes("disc\\f.txt", platform::readOnlyAttribute);
         return true;
     },
     reading, bit(ReadWriteOpen) | bit(Append) | replacing, wineAsRoot},
    // Created always with normal attributes, a hidden or system file is
    // refused; a copy is refused a hidden target (and a system one, which
    // it would have to create the same way).
    {"HiddenAttribute",
     [](Sandbox& box) {
         box.setAttributes("disc\\f.txt", platform::hiddenAttribute);
         return true;
     },
     everything & ~replacing, replacing, wineCreatesOverHidden},
    {"SystemAttribute",
     [](Sandbox& box) {
         box.setAttributes("disc\\f.txt", platform::systemAttribute);
         return true;
     },
     everything & ~replacing, replacing, wineCreatesOverHidden},
    {"HeldOpenWithoutSharing",
     [](Sandbox& box) {
         box.holdOpen("disc\\f.txt", Access::Read, Sharing::Exclusive);
         return true;
     },
     bit(Search), 0, ""},
    // As a running program holds its executable.
    {"HeldOpenSharingReading",
     [](Sandbox& box) {
         box.holdOpen("disc\\f.txt", Access::Read, Sharing::Read);
         return true;
     },
     reading, 0, ""},
    // As a player holds its settings file while it reads it: only an open
    // that shares nothing, and deletion, are refused.
    {"HeldOpenSharingReadingAndWriting",
     [](Sandbox& box) {
         box.holdOpen("disc\\f.txt", Access::Read, Sharing::ReadWrite);
         return true;
     },
     everything & ~bit(CreateExclusive) & ~bit(Delete), 0, ""},
    {"OnAWriteProtectedMedium", [](Sandbox& box) { return box.writeProtect("disc"); }, reading, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Win32, FileRules, ::testing::ValuesIn(ruleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.id); });

}  // namespace
