#include "codecs/FormatChoice.h"

#include "formats/PixelFormatTable.h"

#include <algorithm>
#include <limits>

namespace StandIn::Wic {
namespace {

enum class Kind { Indexed, Gray, Colour, Cmyk };

// What a format holds, for comparing formats.
struct Traits {
    Kind kind;
    bool alpha;
    int precision; // bits per channel worth keeping
    int bitsPerPixel;
};

// Penalty for holding a request of one kind (row) in a format of another (column).
constexpr int kindPenalty[4][4] = {
    //  Indexed  Gray  Colour  Cmyk
    {0, 1000, 20, 400},    // Indexed
    {500, 0, 10, 600},     // Gray
    {400, 1000, 0, 300},   // Colour
    {1000, 1000, 50, 0},   // Cmyk
};

constexpr int lostAlpha = 200;
constexpr int addedAlpha = 5;
constexpr int lostBit = 8;
constexpr int addedBit = 1;

Kind KindOf(ChannelLayout layout)
{
    switch (layout) {
    case ChannelLayout::Indexed:
        return Kind::Indexed;
    case ChannelLayout::Gray:
        return Kind::Gray;
    case ChannelLayout::CMYK:
    case ChannelLayout::CMYKA:
        return Kind::Cmyk;
    default:
        return Kind::Colour;
    }
}

int PrecisionOf(const PixelFormatDescription& format)
{
    if (format.layout == ChannelLayout::Indexed)
        return static_cast<int>(format.bitsPerPixel);
    if (format.encoding != ChannelEncoding::Packed)
        return static_cast<int>(format.bitsPerChannel);
    const int packed = static_cast<int>(format.bitsPerPixel / std::max(format.channelCount, 1u));
    return format.layout == ChannelLayout::RGBE ? 16 : packed;
}

Traits TraitsOf(const PixelFormatDescription& format)
{
    return Traits{KindOf(format.layout), format.hasAlpha, PrecisionOf(format), static_cast<int>(format.bitsPerPixel)};
}

int Penalty(const Traits& wanted, const Traits& offered)
{
    int penalty = kindPenalty[static_cast<int>(wanted.kind)][static_cast<int>(offered.kind)];
    if (wanted.alpha != offered.alpha)
        penalty += wanted.alpha ? lostAlpha : addedAlpha;
    const int bits = offered.precision - wanted.precision;
    penalty += bits < 0 ? -bits * lostBit : bits * addedBit;
    return penalty;
}

} // namespace

WICPixelFormatGUID NearestOf(REFWICPixelFormatGUID requested, std::span<const WICPixelFormatGUID> writable,
                             REFWICPixelFormatGUID fallback)
{
    if (std::find(writable.begin(), writable.end(), requested) != writable.end())
        return requested;
    const PixelFormatDescription* format = FindPixelFormatDescription(requested);
    if (format == nullptr || format->bitsPerPixel == 0)
        return fallback;
    const Traits wanted = TraitsOf(*format);
    WICPixelFormatGUID best = fallback;
    auto bestScore = std::make_pair(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    for (const WICPixelFormatGUID& candidate : writable) {
        const PixelFormatDescription* offered = FindPixelFormatDescription(candidate);
        if (offered == nullptr)
            continue;
        const Traits traits = TraitsOf(*offered);
        const auto score = std::make_pair(Penalty(wanted, traits), std::abs(traits.bitsPerPixel - wanted.bitsPerPixel));
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

} // namespace StandIn::Wic
