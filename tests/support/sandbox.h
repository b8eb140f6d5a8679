#pragma once
// An empty folder for one test, named by a Windows path, with raw access to
// its files that does not go through the layer under test.

#include <optional>
#include <string>
#include <vector>

#include "package/text_ops.h"
#include "platform/files.h"

// Rules of Windows that the system under the file layer does not keep
// (Wine's Win32 breaks some), found by trying each once with the system's
// own calls; the host layer keeps them all.
enum class SystemLimitation { None, WritesReadOnlyFiles, CreatesOverHiddenFiles };
bool systemHas(SystemLimitation limitation);

class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // The folder, without a final "\".
    const Text& folder() const { return folder_; }
    Text path(const Text& name) const { return joinText(folder_, "\\", name); }

    void makeFolder(const Text& name) const;
    void put(const Text& name, const std::string& bytes) const;
    // The file's bytes; nothing when there is no such file.
    std::optional<std::string> bytes(const Text& name) const;
    bool isFolder(const Text& name) const;
    // Makes the folder the program's current folder.
    void enter() const;
    // The file's attributes (platform::FileAttribute values), set as Win32 sets them.
    void setAttributes(const Text& name, unsigned attributes) const;
    unsigned attributes(const Text& name) const;
    // Another program holds the file open this way until it lets go.
    void holdOpen(const Text& name, platform::Access access, platform::Sharing sharing);
    void letGo();
    // Makes the folder a write-protected medium; false where the layer
    // under test cannot.
    bool writeProtect(const Text& name) const;

private:
    Text folder_;
    std::vector<void*> held_;  // the other program's handles, where the layer needs real ones
};
