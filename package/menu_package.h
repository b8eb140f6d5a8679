#pragma once
// The menu package: the four files the wizard leaves in the output folder.

#include "package/line_file.h"
#include "package/text_ops.h"

// Arrays rather than pointers: templates that name them need no code to run
// before the program starts.
extern const char headerNotice[];   // the maker's rights notice
extern const char headerAddress[];  // the maker's web address
extern const char makerDomain[];    // what the player's label shows of it
const int settingsHeaderLineCount = 5;
extern const char* const settingsHeader[settingsHeaderLineCount];

// Each file's name as joined to the output folder.
extern const char* const playerSuffix;    // "\VYRrun.exe"
extern const char* const settingsSuffix;  // "\VYRrun.shi"
extern const char* const autoplaySuffix;  // "\autorun.inf"
extern const char* const iconSuffix;      // "\VYR.ico"

ByteBlock playerBlock();
ByteBlock settingsTemplateBlock();
ByteBlock autoplayBlock();
ByteBlock defaultIconBlock();

// The operations that write give the first package file they could not
// write, or empty when each was written whole.
Text writePackageSkeleton(const Text& folder);
Text writePackageIcon(const Text& folder, const Text& chosenIcon);
void removePackage(const Text& folder);

// The first of the four package files missing from the folder; empty when
// all are there.
Text missingPackageFile(const Text& folder);

// A folder's package files as they lay there before a run wrote any: each
// file's bytes and attributes, or its absence.
struct EarlierFile {
    bool present = false;
    bool unread = false;  // there, but held open where it could not be read
    std::string bytes;
    unsigned attributes = 0;
};
struct EarlierPackage {
    Text folder;
    EarlierFile files[4];  // player, settings, autoplay file, icon
};
EarlierPackage readEarlierPackage(const Text& folder);
// Puts each package file back as it was: an earlier file with its bytes
// and attributes, one that was not there deleted; an unread one is left.
void restorePackage(const EarlierPackage& earlier);
