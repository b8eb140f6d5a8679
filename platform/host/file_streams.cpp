// Files a piece at a time and folder listings on the host folders that stand
// for drives, with the refusals of the rest of the layer; names are the host
// names' bytes, taken as GBK.

#include <iconv.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/file_streams.h"
#include "platform/host/host_files.h"

namespace fs = std::filesystem;

namespace {

std::uintmax_t freeSpace = UINTMAX_MAX;

// Win32 counts from 1601, the system clock from 1970: 11,644,473,600 seconds apart.
const platform::FileTime unixEpoch = 116444736000000000ULL;

platform::FileTime timeOf(std::int64_t seconds, std::int64_t nanoseconds) {
    return unixEpoch + static_cast<platform::FileTime>(seconds) * 10000000 + static_cast<platform::FileTime>(nanoseconds / 100);
}

platform::FileTime modifiedTime(const fs::path& file) {
    struct stat status {};
    stat(file.c_str(), &status);
    return timeOf(status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

std::FILE* fileOf(platform::Stream stream) { return reinterpret_cast<std::FILE*>(stream); }

}  // namespace

namespace platform {

bool listFolder(const Text& folder, std::vector<FolderEntry>& entries) {
    const fs::path host = host::hostPath(folder);
    std::error_code error;
    if (host.empty() || !fs::is_directory(host, error)) return false;
    for (const auto& entry : fs::directory_iterator(host, error)) {
        const bool isFolder = entry.is_directory(error);
        const std::uint64_t size = isFolder ? 0 : entry.file_size(error);
        entries.push_back({entry.path().filename().string(), isFolder, true, size, modifiedTime(entry.path())});
    }
    return !error;
}

Stream openForReading(const Text& path) {
    const fs::path host = host::hostPath(path);
    if (host.empty() || !fs::is_regular_file(host)) return noStream;
    return reinterpret_cast<Stream>(std::fopen(host.c_str(), "rb"));
}

Stream createForWriting(const Text& path) {
    const fs::path host = host::hostPath(path);
    if (host.empty() || fs::is_directory(host) || host::refusesWriting(host.parent_path())) return noStream;
    return reinterpret_cast<Stream>(std::fopen(host.c_str(), "wb"));
}

bool readPiece(Stream stream, char* buffer, std::size_t size, std::size_t& got) {
    got = std::fread(buffer, 1, size, fileOf(stream));
    return !std::ferror(fileOf(stream));
}

WriteResult writePiece(Stream stream, const char* bytes, std::size_t size) {
    if (size > freeSpace) return WriteResult::DiskFull;
    freeSpace -= size;
    return std::fwrite(bytes, 1, size, fileOf(stream)) == size ? WriteResult::Written : WriteResult::Failed;
}

void closeStream(Stream stream) { std::fclose(fileOf(stream)); }

FileTime currentTime() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return timeOf(std::chrono::duration_cast<std::chrono::seconds>(now).count(),
                  std::chrono::duration_cast<std::chrono::nanoseconds>(now % std::chrono::seconds(1)).count());
}

bool toUcs2BigEndian(const Text& text, std::string& bytes) {
    const iconv_t converter = iconv_open("UCS-2BE", "GBK");
    bytes.assign(text.size() * 2, '\0');
    char* in = const_cast<char*>(text.data());
    char* out = bytes.data();
    std::size_t inLeft = text.size(), outLeft = bytes.size();
    const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    bytes.resize(bytes.size() - outLeft);
    return converted && inLeft == 0;
}

}  // namespace platform

namespace platform::host {

void limitFreeSpace(std::uintmax_t bytes) { freeSpace = bytes; }

}  // namespace platform::host
