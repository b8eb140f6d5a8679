#include "wizard/image_layout.h"

#include <algorithm>
#include <cstddef>

#include "wizard/image_names.h"

namespace {

// The two name trees: the level 1 names every system reads, and the Joliet
// names Windows reads.
enum Tree { Primary, Joliet };

// One name tree: each entry's identifier in its directory record, the order of
// each folder's entries, the folders in path table order, and where each
// folder's directory lies.
struct NameTree {
    std::vector<std::string> identifier;
    std::vector<std::string> sortKey;
    std::vector<std::vector<int>> order;
    std::vector<int> folders;
    std::vector<std::uint32_t> directorySector, directorySize;
    std::uint32_t pathTableSize = 0;
    std::uint32_t pathTableSector[2] = {};  // little-endian, then big-endian
};

std::uint32_t sectorsFor(std::uint64_t bytes) { return static_cast<std::uint32_t>((bytes + sectorSize - 1) / sectorSize); }

void put16Both(std::string& at, size_t offset, std::uint32_t value) {
    at[offset] = static_cast<char>(value & 0xFF);
    at[offset + 1] = static_cast<char>(value >> 8 & 0xFF);
    at[offset + 2] = static_cast<char>(value >> 8 & 0xFF);
    at[offset + 3] = static_cast<char>(value & 0xFF);
}

void put32(std::string& at, size_t offset, std::uint32_t value, bool bigEndian) {
    for (int i = 0; i < 4; ++i) at[offset + static_cast<size_t>(i)] = static_cast<char>(value >> (bigEndian ? 24 - 8 * i : 8 * i) & 0xFF);
}

void put32Both(std::string& at, size_t offset, std::uint32_t value) {
    put32(at, offset, value, false);
    put32(at, offset + 4, value, true);
}

void putBytes(std::string& at, size_t offset, const char* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) at[offset + i] = bytes[i];
}

void putBytes(std::string& at, size_t offset, const std::string& bytes) { putBytes(at, offset, bytes.data(), bytes.size()); }

struct Moment {
    std::uint32_t year, month, day, hour, minute, second, hundredths;
};

// A file time as a UTC calendar date (the civil-from-days conversion).
Moment momentOf(platform::FileTime time) {
    const std::uint64_t units = time / 100000;  // hundredths of a second since 1601
    const std::uint64_t days = units / 8640000;
    const std::uint64_t inDay = units % 8640000;
    // 1601-01-01 is day 0; shift to an era starting 0000-03-01.
    const std::uint64_t z = days + 584694;
    const std::uint64_t era = z / 146097;
    const std::uint64_t dayOfEra = z - era * 146097;
    const std::uint64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::uint64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::uint64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::uint32_t day = static_cast<std::uint32_t>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const std::uint32_t month = static_cast<std::uint32_t>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const std::uint32_t year = static_cast<std::uint32_t>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day, static_cast<std::uint32_t>(inDay / 360000), static_cast<std::uint32_t>(inDay / 6000 % 60),
            static_cast<std::uint32_t>(inDay / 100 % 60), static_cast<std::uint32_t>(inDay % 100)};
}

// A directory record's 7-byte date: years since 1900, then month to second, in UTC.
std::string recordDate(platform::FileTime time) {
    const Moment m = momentOf(time);
    const std::uint32_t year = std::clamp<std::uint32_t>(m.year, 1900, 2155) - 1900;
    std::string date(7, '\0');
    const std::uint32_t parts[] = {year, m.month, m.day, m.hour, m.minute, m.second};
    for (size_t i = 0; i < 6; ++i) date[i] = static_cast<char>(parts[i]);
    return date;
}

Text digits(std::uint32_t value, int width) {
    Text text(static_cast<size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, value /= 10) text[static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
    return text;
}

// A volume descriptor's 17-byte date: digits of year to hundredths, then the offset from UTC.
std::string descriptorDate(platform::FileTime time) {
    const Moment m = momentOf(time);
    std::string date = joinText(digits(m.year, 4), digits(m.month, 2), digits(m.day, 2), digits(m.hour, 2),
                                digits(m.minute, 2), digits(m.second, 2), digits(m.hundredths, 2));
    date.push_back('\0');
    return date;
}

// The entries in the order of their keys (a folder holds few: insertion sort).
std::vector<int> sortedByKey(const std::vector<int>& entries, const std::vector<std::string>& key) {
    std::vector<int> sorted;
    for (const int entry : entries) {
        size_t at = sorted.size();
        while (at > 0 && key[static_cast<size_t>(entry)] < key[static_cast<size_t>(sorted[at - 1])]) --at;
        sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(at), entry);
    }
    return sorted;
}

size_t recordLength(size_t identifierLength) { return 33 + identifierLength + (identifierLength % 2 == 0 ? 1 : 0); }

std::string directoryRecord(const std::string& identifier, std::uint32_t sector, std::uint32_t size, platform::FileTime time,
                            bool folder) {
    std::string record(recordLength(identifier.size()), '\0');
    record[0] = static_cast<char>(record.size());
    put32Both(record, 2, sector);
    put32Both(record, 10, size);
    putBytes(record, 18, recordDate(time));
    record[25] = folder ? 2 : 0;
    put16Both(record, 28, 1);
    record[32] = static_cast<char>(identifier.size());
    putBytes(record, 33, identifier);
    return record;
}

// Records lie whole within a sector: one that does not fit starts the next.
size_t placeRecord(size_t used, size_t length) {
    const size_t left = sectorSize - used % sectorSize;
    return length > left ? used + left : used;
}

class ImageBuilder {
public:
    ImageBuilder(const ImageTree& tree, const Text& title, platform::FileTime now) : tree_(tree), title_(title), now_(now) {}

    ImageLayout build() {
        nameTree(Primary);
        nameTree(Joliet);
        std::uint32_t sector = 19;
        for (NameTree& names : trees_)
            for (std::uint32_t& place : names.pathTableSector) {
                place = sector;
                sector += sectorsFor(names.pathTableSize);
            }
        for (NameTree& names : trees_)
            for (const int folder : names.folders) {
                names.directorySector[static_cast<size_t>(folder)] = sector;
                sector += names.directorySize[static_cast<size_t>(folder)] / sectorSize;
            }
        ImageLayout layout;
        layout.head = std::string(static_cast<size_t>(sector) * sectorSize, '\0');
        fileSector_.resize(tree_.entries.size());
        for (size_t i = 0; i < tree_.entries.size(); ++i) {
            const ImageEntry& entry = tree_.entries[i];
            if (entry.folder || entry.size == 0) continue;
            layout.files.push_back({static_cast<int>(i), sector});
            fileSector_[i] = sector;
            sector += sectorsFor(entry.size);
        }
        layout.totalBytes = static_cast<std::uint64_t>(sector) * sectorSize;
        for (const Tree which : {Primary, Joliet}) {
            writeDescriptor(layout.head, which, sector);
            writePathTables(layout.head, which);
            for (const int folder : trees_[which].folders) writeDirectory(layout.head, which, folder);
        }
        // The set terminator.
        layout.head[18 * sectorSize] = static_cast<char>(255);
        putBytes(layout.head, 18 * sectorSize + 1, "CD001\x01", 6);
        return layout;
    }

private:
    const ImageTree& tree_;
    Text title_;
    platform::FileTime now_;
    NameTree trees_[2];
    std::vector<std::uint32_t> fileSector_;

    const ImageEntry& entry(int index) const { return tree_.entries[static_cast<size_t>(index)]; }

    // The names a folder's entries take in one tree.
    std::vector<std::string> entryNames(Tree which, const std::vector<int>& children) const {
        std::vector<Text> given(children.size());
        std::vector<bool> folders(children.size());
        for (size_t c = 0; c < children.size(); ++c) {
            given[c] = entry(children[c]).name;
            folders[c] = entry(children[c]).folder;
        }
        if (which == Primary) return primaryNames(given, folders);
        return jolietNames(given);
    }

    // A file's identifier carries the version number ";1", in the tree's characters.
    void setIdentifier(NameTree& names, Tree which, int index, const std::string& name) const {
        const size_t at = static_cast<size_t>(index);
        if (which == Primary) {
            names.sortKey[at] = primarySortKey(name);
            names.identifier[at] = entry(index).folder ? name : name + ";1";
        } else {
            names.sortKey[at] = name;
            names.identifier[at] = entry(index).folder ? name : name + std::string("\0;\0001", 4);
        }
    }

    void nameTree(Tree which) {
        NameTree& names = trees_[which];
        const size_t count = tree_.entries.size();
        names.identifier.resize(count);
        names.sortKey.resize(count);
        names.order.resize(count);
        names.directorySector.resize(count);
        names.directorySize.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const std::vector<int>& children = tree_.entries[i].children;
            const std::vector<std::string> made = entryNames(which, children);
            for (size_t c = 0; c < children.size(); ++c) setIdentifier(names, which, children[c], made[c]);
            names.order[i] = sortedByKey(children, names.sortKey);
        }
        // Path table order: by depth, then by parent, then by name.
        names.folders.push_back(0);
        for (size_t next = 0; next < names.folders.size(); ++next)
            for (const int child : names.order[static_cast<size_t>(names.folders[next])])
                if (entry(child).folder) names.folders.push_back(child);
        for (const int folder : names.folders) {
            const size_t length = folder == 0 ? 1 : names.identifier[static_cast<size_t>(folder)].size();
            names.pathTableSize += static_cast<std::uint32_t>(8 + length + length % 2);
            size_t used = recordLength(1) * 2;
            for (const int child : names.order[static_cast<size_t>(folder)]) {
                const size_t record = recordLength(names.identifier[static_cast<size_t>(child)].size());
                used = placeRecord(used, record) + record;
            }
            names.directorySize[static_cast<size_t>(folder)] = sectorsFor(used) * sectorSize;
        }
    }

    // Level 1 names sort by name part, then extension, each filled with spaces.
    static std::string primarySortKey(const Text& name) {
        const size_t dot = name.rfind('.');
        Text base = name.substr(0, dot), extension = dot < name.size() ? name.substr(dot + 1) : Text();
        base.resize(8, ' ');
        extension.resize(3, ' ');
        return base + extension;
    }

    std::string recordOf(Tree which, int index, const std::string& identifier) const {
        const NameTree& names = trees_[which];
        const ImageEntry& e = entry(index);
        if (e.folder)
            return directoryRecord(identifier, names.directorySector[static_cast<size_t>(index)],
                                   names.directorySize[static_cast<size_t>(index)], e.modified, true);
        return directoryRecord(identifier, fileSector_[static_cast<size_t>(index)], static_cast<std::uint32_t>(e.size),
                               e.modified, false);
    }

    void writeDirectory(std::string& head, Tree which, int folder) {
        const NameTree& names = trees_[which];
        const size_t start = static_cast<size_t>(names.directorySector[static_cast<size_t>(folder)]) * sectorSize;
        size_t used = 0;
        const auto append = [&](const std::string& record) {
            used = placeRecord(used, record.size());
            putBytes(head, start + used, record);
            used += record.size();
        };
        append(recordOf(which, folder, std::string(1, '\0')));
        append(recordOf(which, entry(folder).parent, std::string(1, '\1')));
        for (const int child : names.order[static_cast<size_t>(folder)])
            append(recordOf(which, child, names.identifier[static_cast<size_t>(child)]));
    }

    void writePathTables(std::string& head, Tree which) {
        const NameTree& names = trees_[which];
        std::vector<int> number(tree_.entries.size(), 0);
        for (size_t i = 0; i < names.folders.size(); ++i) number[static_cast<size_t>(names.folders[i])] = static_cast<int>(i + 1);
        for (const bool bigEndian : {false, true}) {
            size_t at = static_cast<size_t>(names.pathTableSector[bigEndian ? 1 : 0]) * sectorSize;
            for (const int folder : names.folders) {
                const std::string identifier = folder == 0 ? std::string(1, '\0') : names.identifier[static_cast<size_t>(folder)];
                head[at] = static_cast<char>(identifier.size());
                put32(head, at + 2, names.directorySector[static_cast<size_t>(folder)], bigEndian);
                const std::uint32_t parent = static_cast<std::uint32_t>(number[static_cast<size_t>(entry(folder).parent)]);
                head[at + 6] = static_cast<char>(bigEndian ? parent >> 8 : parent & 0xFF);
                head[at + 7] = static_cast<char>(bigEndian ? parent & 0xFF : parent >> 8);
                putBytes(head, at + 8, identifier);
                at += 8 + identifier.size() + identifier.size() % 2;
            }
        }
    }

    // Text fields: filled with spaces, in UCS-2 for the Joliet descriptor.
    static std::string field(Tree which, const std::string& value, size_t length) {
        std::string filled(length, ' ');
        for (size_t i = 0; which == Joliet && i < length; i += 2) filled[i] = '\0';
        putBytes(filled, 0, value.data(), value.size() < length ? value.size() : length);
        return filled;
    }

    void writeDescriptor(std::string& head, Tree which, std::uint32_t totalSectors) {
        const NameTree& names = trees_[which];
        std::string d(sectorSize, '\0');
        d[0] = which == Primary ? 1 : 2;
        putBytes(d, 1, "CD001\x01", 6);
        putBytes(d, 8, field(which, "", 32));
        putBytes(d, 40, field(which, which == Primary ? primaryVolumeLabel(title_) : jolietVolumeLabel(title_), 32));
        put32Both(d, 80, totalSectors);
        // UCS-2 level 3.
        if (which == Joliet) putBytes(d, 88, "%/E", 3);
        put16Both(d, 120, 1);
        put16Both(d, 124, 1);
        put16Both(d, 128, sectorSize);
        put32Both(d, 132, names.pathTableSize);
        put32(d, 140, names.pathTableSector[0], false);
        put32(d, 148, names.pathTableSector[1], true);
        putBytes(d, 156, recordOf(which, 0, std::string(1, '\0')));
        for (const size_t offset : {190, 318, 446, 574}) putBytes(d, offset, field(which, "", 128));
        for (const size_t offset : {702, 739, 776}) putBytes(d, offset, field(which, "", 37));
        putBytes(d, 813, descriptorDate(now_));
        putBytes(d, 830, descriptorDate(now_));
        putBytes(d, 847, std::string(16, '0') + std::string(1, '\0'));
        putBytes(d, 864, std::string(16, '0') + std::string(1, '\0'));
        d[881] = 1;
        putBytes(head, (which == Primary ? 16 : 17) * sectorSize, d);
    }
};

}  // namespace

ImageLayout layOutImage(const ImageTree& tree, const Text& title, platform::FileTime now) {
    return ImageBuilder(tree, title, now).build();
}
