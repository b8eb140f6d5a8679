// Marks a Windows program to run from the swap file when it is started from
// removable or network media: Windows then reads the whole file as the
// program starts, and no page of code comes from a disc later, after the disc
// may have been taken out. These are two bits of the file header's
// characteristics (IMAGE_FILE_REMOVABLE_RUN_FROM_SWAP, 0x400, and
// IMAGE_FILE_NET_RUN_FROM_SWAP, 0x800), for which GNU ld has no option; the
// header's checksum is worked out again after them. Run by the build on the
// machine that builds, so plain standard C++.
//
//   run_from_swap PROGRAM.exe

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t little(const Bytes& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

void putLittle(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// The file's 16-bit words added up with their carries folded back, the
// checksum's own place left out, plus the file's length.
std::uint32_t headerChecksum(const Bytes& bytes, std::size_t checksumAt) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        if (i >= checksumAt && i < checksumAt + 4) continue;
        sum += bytes[i] + (i + 1 < bytes.size() ? 256u * bytes[i + 1] : 0u);
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return (sum & 0xFFFF) + (sum >> 16) + static_cast<std::uint32_t>(bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: run_from_swap PROGRAM.exe\n";
        return 2;
    }
    const char* path = argv[1];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot read the file\n";
        return 1;
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The PE header starts where the 4 bytes at 0x3C say.
    const std::size_t header = bytes.size() >= 0x40 ? little(bytes, 0x3C, 4) : 0;
    if (header == 0 || bytes.size() < 92 || header > bytes.size() - 92 || little(bytes, header, 4) != 0x4550) {
        std::cerr << path << ": not a PE file\n";
        return 1;
    }
    const std::uint32_t removableRunFromSwap = 0x400, netRunFromSwap = 0x800;
    bytes[header + 23] |= (removableRunFromSwap | netRunFromSwap) >> 8;  // the characteristics' high byte
    const std::size_t checksumAt = header + 88;
    putLittle(bytes, checksumAt, headerChecksum(bytes, checksumAt));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << path << ": cannot write the file\n";
        return 1;
    }
}
