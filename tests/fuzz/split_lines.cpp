// splitText: at CR LF it gives the lines between the line ends; at any
// delimiter, the pieces joined again with it give back the text, with one
// more delimiter when the text ended in one, and no piece holds the
// delimiter where a character begins.

#include "package/text_ops.h"
#include "tests/fuzz/fuzz_input.h"

static Text joined(const LineList& pieces, const Text& delimiter) {
    Text text;
    for (std::size_t i = 0; i < pieces.size(); ++i) text += (i == 0 ? "" : delimiter) + pieces[i];
    return text;
}

// Bytes taken by the character at i, as the splitter walks the text: a byte
// from 0x80 on and the byte after it, unless that byte lies below 0x40 (no
// trail byte does); 0 for such a byte at the very end.
static std::size_t characterWidth(const Text& text, std::size_t i) {
    if (static_cast<unsigned char>(text[i]) < 0x80) return 1;
    if (i + 1 == text.size()) return 0;
    return static_cast<unsigned char>(text[i + 1]) < 0x40 ? 1 : 2;
}

// Whether the delimiter begins at a character of a piece, the pieces lying
// in the text one after the other with a delimiter between each two.
static bool delimiterLeftInAPiece(const Text& text, const LineList& pieces, const Text& delimiter) {
    std::size_t start = 0;
    for (const Text& piece : pieces) {
        for (std::size_t at = start; at < start + piece.size();) {
            if (text.compare(at, delimiter.size(), delimiter) == 0) return true;
            const std::size_t width = characterWidth(text, at);
            if (width == 0) break;
            at += width;
        }
        start += piece.size() + delimiter.size();
    }
    return false;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text text = inputText(data, size);
    EXPECT_PROPERTY(splitText(text, "\r\n") == linesBetweenLineEnds(text));

    // The first byte's low bits choose a delimiter of up to three bytes
    // taken from the text after it.
    if (text.empty()) return 0;
    const int delimiterLength = static_cast<unsigned char>(text[0]) % 4;
    const Text delimiter = text.substr(1, static_cast<std::size_t>(delimiterLength));
    const Text rest = text.substr(1 + delimiter.size());
    const LineList pieces = splitText(rest, delimiter);
    if (rest.empty()) {
        EXPECT_PROPERTY(pieces.empty());
        return 0;
    }
    if (delimiter.empty()) {
        EXPECT_PROPERTY(pieces == LineList{rest});
        return 0;
    }
    const Text back = joined(pieces, delimiter);
    EXPECT_PROPERTY(back == rest || back + delimiter == rest);
    EXPECT_PROPERTY(!delimiterLeftInAPiece(rest, pieces, delimiter));
    return 0;
}
