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
    ImageFileWriter(platform::Stream image, std::uint64_t total, const ImageProgress& progress)
        : image_(image), total_(total), progress_(progress), buffer_(pieceSize + sectorSize, '\0') {}

    // The outcome, and the file it concerns when a source failed.
    ImageResult write(const ImageTree& tree, const ImageLayout& layout) {
        const ImageOutcome head = put(layout.head.data(), layout.head.size());
        if (head != ImageOutcome::Written) return {head, Text()};
        for (const ImageFile& place : layout.files) {
            const ImageEntry& file = tree.entries[static_cast<size_t>(place.entry)];
            const ImageOutcome outcome = copyFile(file);
            const bool sourceFailed = outcome == ImageOutcome::SourceUnreadable || outcome == ImageOutcome::SourceChanged;
            if (outcome != ImageOutcome::Written) return {outcome, sourceFailed ? file.path : Text()};
        }
        return {ImageOutcome::Written, Text()};
    }

private:
    platform::Stream image_;
    std::uint64_t total_;
    std::uint64_t written_ = 0;
    const ImageProgress& progress_;
    std::string buffer_;

    ImageOutcome put(const char* bytes, std::size_t size) {
        switch (platform::writePiece(image_, bytes, size)) {
            case platform::WriteResult::DiskFull: return ImageOutcome::DiskFull;
            case platform::WriteResult::Failed: return ImageOutcome::TargetUnwritable;
            case platform::WriteResult::Written: break;
        }
        written_ += size;
        return progress_.advance(progress_.context, written_, total_) ? ImageOutcome::Written : ImageOutcome::Cancelled;
    }

    // The file's bytes, then zeros to the end of its last sector. It must end
    // exactly where it ended when the tree was listed.
    ImageOutcome copyFile(const ImageEntry& file) {
        const platform::Stream source = platform::openForReading(file.path);
        if (source == platform::noStream) return ImageOutcome::SourceUnreadable;
        ImageOutcome outcome = ImageOutcome::Written;
        std::uint64_t left = file.size;
        while (left > 0 && outcome == ImageOutcome::Written) {
            std::size_t got = 0;
            const std::size_t wanted = left < pieceSize ? static_cast<std::size_t>(left) : pieceSize;
            if (!platform::readPiece(source, buffer_.data(), wanted, got)) outcome = ImageOutcome::SourceUnreadable;
            else if (got == 0) outcome = ImageOutcome::SourceChanged;
            else {
                left -= got;
                const std::size_t padding = left == 0 ? (sectorSize - file.size % sectorSize) % sectorSize : 0;
                for (std::size_t i = 0; i < padding; ++i) buffer_[got + i] = '\0';
                outcome = put(buffer_.data(), got + padding);
            }
        }
        std::size_t more = 0;
        if (outcome == ImageOutcome::Written && platform::readPiece(source, buffer_.data(), 1, more) && more > 0)
            outcome = ImageOutcome::SourceChanged;
        platform::closeStream(source);
        return outcome;
    }
};

}  // namespace

ImageResult writeDiscImage(const ImageTree& tree, const Text& title, const Text& imagePath, const ImageProgress& progress) {
    if (!tree.unlisted.empty()) return {ImageOutcome::SourceUnreadable, tree.entries[static_cast<size_t>(tree.unlisted.front())].path};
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
