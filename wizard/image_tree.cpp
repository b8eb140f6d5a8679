#include "wizard/image_tree.h"

ImageTree listImageTree(const Text& folder) {
    ImageTree tree;
    // Entries are made in place: GCC's link-time optimisation for Windows
    // fails on moving records that hold texts into a growing vector.
    tree.entries.resize(1);
    tree.entries[0] = {"", folder, true, true, 0, platform::currentTime(), {}, 0};
    // Folders are listed in the order they were found: the list grows as it goes.
    for (size_t next = 0; next < tree.entries.size(); ++next) {
        if (!tree.entries[next].folder) continue;
        const Text path = tree.entries[next].path;
        std::vector<platform::FolderEntry> found;
        if (!platform::listFolder(path, found)) tree.unlisted.push_back(static_cast<int>(next));
        for (const platform::FolderEntry& entry : found) {
            tree.entries[next].children.push_back(static_cast<int>(tree.entries.size()));
            tree.entries.resize(tree.entries.size() + 1);
            tree.entries.back() = {entry.name, joinText(path, "\\", entry.name), entry.folder, entry.exactName, entry.size,
                                   entry.modified, {}, static_cast<int>(next)};
        }
    }
    return tree;
}
