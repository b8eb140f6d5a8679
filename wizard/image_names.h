#pragma once
// The names a disc image gives the folder's files: the plain ISO 9660 level 1
// names (upper-case 8.3) that every system reads, the Joliet names (the
// folder's own names as UCS-2) that Windows shows, and the volume labels.

#include <string>
#include <vector>

#include "package/text_ops.h"

// Joliet holds at most this many characters of a name.
const int jolietNameLimit = 64;

// Level 1 names for the entries of one folder, in the same order: letters
// upper-cased, other characters "_", cut to 8.3 (folders to 8), each unique
// among them ("_1", "_2" in place of the last letters of the name part: "~"
// is no level 1 character).
std::vector<Text> primaryNames(const std::vector<Text>& names, const std::vector<bool>& folders);

// Why a name is not held exactly by the Joliet tree.
enum class JolietFit { Exact, NotGbk, TooLong, ForbiddenCharacter };
JolietFit jolietFit(const Text& name);
// Joliet names (UCS-2, high byte first) for the entries of one folder, in the
// same order: the name itself where it fits; otherwise bytes that are no GBK
// character and characters Joliet forbids become "_", and a name longer than
// the limit keeps its first characters and its extension; each unique among
// them ("~1" before the extension).
std::vector<std::string> jolietNames(const std::vector<Text>& names);

// The primary volume label: the title's ASCII letters and digits upper-cased,
// other runs of characters as one "_", at most 16 as the Joliet one; "VYRMENU" when the title
// has no ASCII letter.
Text primaryVolumeLabel(const Text& title);
// The Joliet volume label: the title's first 16 characters as UCS-2.
std::string jolietVolumeLabel(const Text& title);
