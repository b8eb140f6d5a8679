// Writes the folder this program finds itself in, as the programs find
// theirs, into the file its argument names: run by the Windows test program
// from folders whose names it chooses.
//
//   own_folder OUTPUT

#include <cstdio>

#include "package/line_file.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const Text folder = programFolder();
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 1;
    const bool written = std::fwrite(folder.data(), 1, folder.size(), out) == folder.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
