#include "wizard/image_writer.h"

#include <string>

#include "package/line_file.h"
#include "wizard/image_layout.h"

namespace {

// Large pieces keep the number of system calls low; one piece is all the
// memory the files' bytes take (with room for the zeros after a last piece).
const std::size_t pieceSize = 1 << 20;

class ImageFileWriter {
public:
    ImageFileWriter(platform::Stream image, std::uint64_t total, ImageProgress& progress)
        : image_(image), total_(total), progress_(progress), buffer_(pieceSize + sectorSize, '\0') {}

    ImageResult write(const ImageTree& tree, const ImageLayout& layout) {
        ImageResult result = put(layout.head.data(), layout.head.size());
        for (size_t i = 0; i < layout.files.size() && result.outcome == ImageOutcome::Written; ++i)
            result = copyFile(tree.entries[static_cast<size_t>(layout.files[i].entry)]);
        return result;
    }

private:
    platform::Stream image_;
    std::uint64_t total_;
    std::uint64_t written_ = 0;
    ImageProgress& progress_;
    std::string buffer_;

    ImageResult put(const char* bytes, std::size_t size) {
        switch (platform::writePiece(image_, bytes, size)) {
            case platform::WriteResult::DiskFull: return {ImageOutcome::DiskFull, ""};
            case platform::WriteResult::Failed: return {ImageOutcome::TargetUnwritable, ""};
            case platform::WriteResult::Written: break;
        }
        written_ += size;
        if (!progress_.advance(written_, total_)) return {ImageOutcome::Cancelled, ""};
        return {ImageOutcome::Written, ""};
    }

    // The file's bytes, then zeros to the end of its last sector. It must end
    // exactly where it ended when the tree was listed.
    ImageResult copyFile(const ImageEntry& file) {
        const platform::Stream source = platform::openForReading(file.path);
        if (source == platform::noStream) return {ImageOutcome::SourceUnreadable, file.path};
        ImageResult result{ImageOutcome::Written, ""};
        std::uint64_t left = file.size;
        while (left > 0 && result.outcome == ImageOutcome::Written) {
            std::size_t got = 0;
            const std::size_t wanted = left < pieceSize ? static_cast<std::size_t>(left) : pieceSize;
            if (!platform::readPiece(source, buffer_.data(), wanted, got)) result = {ImageOutcome::SourceUnreadable, file.path};
            else if (got == 0) result = {ImageOutcome::SourceChanged, file.path};
            else {
                left -= got;
                const std::size_t padding = left == 0 ? (sectorSize - file.size % sectorSize) % sectorSize : 0;
                for (std::size_t i = 0; i < padding; ++i) buffer_[got + i] = '\0';
                result = put(buffer_.data(), got + padding);
            }
        }
        std::size_t more = 0;
        if (result.outcome == ImageOutcome::Written && platform::readPiece(source, buffer_.data(), 1, more) && more > 0)
            result = {ImageOutcome::SourceChanged, file.path};
        platform::closeStream(source);
        return result;
    }
};

}  // namespace

ImageResult writeDiscImage(const ImageTree& tree, const Text& title, const Text& imagePath, ImageProgress& progress) {
    if (!tree.unlisted.empty()) return {ImageOutcome::SourceUnreadable, tree.unlisted.front()};
    for (const ImageEntry& entry : tree.entries)
        if (entry.size > largestImageFile) return {ImageOutcome::FileTooLarge, entry.path};
    const ImageLayout layout = layOutImage(tree, title, platform::currentTime());
    const platform::Stream image = platform::createForWriting(imagePath);
    if (image == platform::noStream) return {ImageOutcome::TargetUnwritable, imagePath};
    const ImageResult result = ImageFileWriter(image, layout.totalBytes, progress).write(tree, layout);
    platform::closeStream(image);
    if (result.outcome != ImageOutcome::Written) deleteFile(imagePath);
    return result;
}
