/*
 * Decodes a QOI file as a stream, so that a picture can be read in pieces. The constructor takes
 * the header, and each Read goes on where the last one stopped, because the current texel, what is
 * left of a run and the table of seen texels stay in the object.
 */
#include "engine/graphics/qoi_reader.h"

namespace zentrix {
namespace {

constexpr int kMagic = 0x716f6966;
constexpr int kRgb = 0xfe;
constexpr int kRgba = 0xff;
enum ShortCode { kSeen, kSmallStep, kLumaStep, kRun };

}  // namespace

QoiReader::QoiReader(const std::string& file) {
    if (!file_.open(file, std::ios::in | std::ios::binary) || Number() != kMagic) return;
    width_ = Number();
    height_ = Number();
    Byte();  // channels
    Byte();  // colour space
}

std::uint8_t QoiReader::Byte() {
    const int byte = file_.sbumpc();
    // At the end sbumpc gives -1. The flag then stays set, and Read reports it after filling its
    // span.
    ended_ |= byte < 0;
    return static_cast<std::uint8_t>(byte);
}

int QoiReader::Number() {
    std::uint32_t number = 0;
    // The highest byte comes first: 0, 0, 1, 2 make 258.
    for (int i = 0; i < 4; ++i) number = number << 8 | Byte();
    return static_cast<int>(number);
}

bool QoiReader::Read(std::span<Texel> texels) {
    for (Texel& texel : texels) {
        // A count of 0 becomes -1 here, which Advance replaces at once.
        if (repeats_-- == 0) Advance();
        texel = texel_;
    }
    return !ended_;
}

void QoiReader::Advance() {
    auto& [r, g, b, a] = texel_;
    const auto step = [](std::uint8_t& channel, int by) { channel = static_cast<std::uint8_t>(channel + by); };
    const int code = Byte();
    const int rest = code & 63;
    repeats_ = 0;
    // Tested first, since these two codes would otherwise pass for runs.
    if (code >= kRgb) {
        r = Byte();
        g = Byte();
        b = Byte();
        if (code == kRgba) a = Byte();
    } else if (code >> 6 == kSeen) {
        texel_ = seen_[static_cast<std::size_t>(rest)];
    } else if (code >> 6 == kSmallStep) {
        step(r, (rest >> 4) - 2);
        step(g, (rest >> 2 & 3) - 2);
        step(b, (rest & 3) - 2);
    } else if (code >> 6 == kLumaStep) {
        const int others = Byte();
        // For 0xa5 and then 0x96, green changes by 37 - 32 = 5, red by 5 + 9 - 8 = 6 and blue by 5
        // + 6 - 8 = 3.
        step(r, rest - 32 + (others >> 4) - 8);
        step(g, rest - 32);
        step(b, rest - 32 + (others & 15) - 8);
    } else {
        // The current texel is the first of the run, so a rest of 5 makes six in all.
        repeats_ = rest;
    }
    // Done after every code, since the indices in the file count on a table filled in this way.
    seen_[static_cast<std::size_t>(r * 3 + g * 5 + b * 7 + a * 11) % seen_.size()] = texel_;
}

}  // namespace zentrix
