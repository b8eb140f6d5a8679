#include "wizard/image_names.h"

#include <cstdint>

#include "platform/file_streams.h"

namespace {

using Units = std::u16string;

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A run of the name as level 1 characters, one "_" for each character that is
// not a letter, a digit or "_" (a GBK character counts once).
Text levelOneCharacters(const Text& name, int from, int to) {
    Text mapped;
    for (int i = from; i < to;) {
        const char c = name[static_cast<size_t>(i)];
        mapped.push_back(isAsciiLetter(c) || isDigit(c) || c == '_' ? upper(c) : '_');
        i += charWidthAt(name, i) > 0 ? charWidthAt(name, i) : 1;
    }
    return mapped;
}

struct Split {
    Text base, extension;  // extension without its dot; empty for folders
};

Split levelOneSplit(const Text& name, bool folder) {
    const size_t dot = name.rfind('.');
    if (folder || dot >= name.size() || dot == 0) return {levelOneCharacters(name, 0, textLength(name)).substr(0, 8), ""};
    return {levelOneCharacters(name, 0, static_cast<int>(dot)).substr(0, 8),
            levelOneCharacters(name, static_cast<int>(dot) + 1, textLength(name)).substr(0, 3)};
}

Text joined(const Split& split) { return split.extension.empty() ? split.base : joinText(split.base, ".", split.extension); }

// The names given so far lie in a list as long as the folder's, empty where
// none is given yet (no name is empty).
bool isTaken(const std::vector<Text>& given, const Text& name) {
    for (const Text& other : given)
        if (other == name) return true;
    return false;
}

// Unit strings compared as Windows compares names: ASCII letters without case.
bool sameUnitsIgnoringCase(const Units& a, const Units& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char16_t u) { return u >= 'a' && u <= 'z' ? static_cast<char16_t>(u - 'a' + 'A') : u; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

bool isTaken(const std::vector<Units>& given, const Units& name) {
    for (const Units& other : given)
        if (sameUnitsIgnoringCase(other, name)) return true;
    return false;
}

// The first of base<mark>1, base<mark>2… (the base cut to make room) that is not taken.
template <typename Name>
Name uniqueName(const Name& base, char mark, const Name& extension, size_t limit, const std::vector<Name>& given) {
    for (std::uint32_t n = 1;; ++n) {
        Name suffix;
        suffix.push_back(static_cast<typename Name::value_type>(mark));
        for (const char digit : integerToText(static_cast<std::int32_t>(n))) suffix.push_back(static_cast<typename Name::value_type>(digit));
        const size_t room = limit - extension.size() - suffix.size();
        Name candidate = base.substr(0, room) + suffix + extension;
        if (!isTaken(given, candidate)) return candidate;
    }
}

bool forbiddenInJoliet(char16_t unit) {
    return unit < 0x20 || unit == '*' || unit == '/' || unit == ':' || unit == ';' || unit == '?' || unit == '\\';
}

Units unitsOf(const std::string& bigEndian) {
    Units units;
    for (size_t i = 0; i + 1 < bigEndian.size(); i += 2)
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bigEndian[i]) << 8 | static_cast<unsigned char>(bigEndian[i + 1])));
    return units;
}

std::string bigEndianOf(const Units& units) {
    std::string bytes;
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<char>(unit >> 8));
        bytes.push_back(static_cast<char>(unit & 0xFF));
    }
    return bytes;
}

// The name character by character as UCS-2; a byte sequence that is no GBK
// character, and a character Joliet forbids, as "_".
Units jolietUnits(const Text& name) {
    Units units;
    for (int i = 0; i < textLength(name);) {
        const int width = charWidthAt(name, i) > 0 ? charWidthAt(name, i) : 1;
        std::string bytes;
        const bool converted = platform::toUcs2BigEndian(name.substr(static_cast<size_t>(i), static_cast<size_t>(width)), bytes);
        const Units character = unitsOf(bytes);
        if (converted && character.size() == 1 && !forbiddenInJoliet(character[0]))
            units += character;
        else
            units.push_back('_');
        i += width;
    }
    return units;
}

Units extensionOf(const Units& units) {
    const size_t dot = units.rfind(u'.');
    return dot >= units.size() || dot == 0 ? Units() : units.substr(dot);
}

}  // namespace

std::vector<Text> primaryNames(const std::vector<Text>& names, const std::vector<bool>& folders) {
    std::vector<Text> result(names.size());
    // Names already level 1 but for their case keep their form; the others
    // give way to them.
    for (int pass = 0; pass < 2; ++pass) {
        const bool natural = pass == 0;
        for (size_t i = 0; i < names.size(); ++i) {
            const Split split = levelOneSplit(names[i], folders[i]);
            Text upperName;
            for (const char c : names[i]) upperName.push_back(upper(c));
            if ((joined(split) == upperName) != natural) continue;
            const Split usable = split.base.empty() ? Split{"_", split.extension} : split;
            Text name = joined(usable);
            if (isTaken(result, name)) {
                const Text extension = usable.extension.empty() ? Text() : joinText(".", usable.extension);
                name = uniqueName<Text>(usable.base, '_', extension, 8 + extension.size(), result);
            }
            result[i] = name;
        }
    }
    return result;
}

JolietFit jolietFit(const Text& name) {
    std::string bytes;
    if (!platform::toUcs2BigEndian(name, bytes)) return JolietFit::NotGbk;
    const Units units = unitsOf(bytes);
    for (const char16_t unit : units)
        if (forbiddenInJoliet(unit)) return JolietFit::ForbiddenCharacter;
    return units.size() > static_cast<size_t>(jolietNameLimit) ? JolietFit::TooLong : JolietFit::Exact;
}

std::vector<std::string> jolietNames(const std::vector<Text>& names) {
    std::vector<Units> given(names.size());
    // Exact names first: a name that had to change gives way to them.
    for (int pass = 0; pass < 2; ++pass) {
        const bool exact = pass == 0;
        for (size_t i = 0; i < names.size(); ++i) {
            if ((jolietFit(names[i]) == JolietFit::Exact) != exact) continue;
            Units units = jolietUnits(names[i]);
            Units extension = extensionOf(units);
            if (extension.size() > static_cast<size_t>(jolietNameLimit) / 2) extension.clear();
            const Units base = units.substr(0, units.size() - extension.size());
            if (units.size() > static_cast<size_t>(jolietNameLimit))
                units = base.substr(0, static_cast<size_t>(jolietNameLimit) - extension.size()) + extension;
            if (!exact && isTaken(given, units))
                units = uniqueName<Units>(base, '~', extension, static_cast<size_t>(jolietNameLimit), given);
            given[i] = units;
        }
    }
    std::vector<std::string> result(names.size());
    for (size_t i = 0; i < names.size(); ++i) result[i] = bigEndianOf(given[i]);
    return result;
}

Text primaryVolumeLabel(const Text& title) {
    Text label;
    bool letter = false;
    for (int i = 0; i < textLength(title) && label.size() < 16;) {
        const char c = title[static_cast<size_t>(i)];
        if (isAsciiLetter(c) || isDigit(c)) {
            letter = letter || isAsciiLetter(c);
            label.push_back(upper(c));
        } else if (!label.empty() && label.back() != '_') {
            label.push_back('_');
        }
        i += charWidthAt(title, i) > 0 ? charWidthAt(title, i) : 1;
    }
    while (!label.empty() && label.back() == '_') label.pop_back();
    return letter ? label : Text("VYRMENU");
}

std::string jolietVolumeLabel(const Text& title) {
    const Units units = jolietUnits(title);
    return bigEndianOf(units.substr(0, 16));
}
