#include "encoders/FormatChoice.h"

#include "formats/PixelFormatTable.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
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

struct LayoutKind {
    ChannelLayout layout;
    Kind kind;
};

// Every other layout holds colour.
constexpr LayoutKind layoutKinds[] = {
    {ChannelLayout::Indexed, Kind::Indexed},
    {ChannelLayout::Gray, Kind::Gray},
    {ChannelLayout::CMYK, Kind::Cmyk},
    {ChannelLayout::CMYKA, Kind::Cmyk},
};

Kind KindOf(ChannelLayout layout)
{
    const auto found = std::find_if(std::begin(layoutKinds), std::end(layoutKinds),
                                    [layout](const LayoutKind& row) { return row.layout == layout; });
    return found != std::end(layoutKinds) ? found->kind : Kind::Colour;
}

struct PackedPrecision {
    ChannelLayout layout;
    int bits;
};

// The colour precision of the packed layouts (RGBE's shared exponent is worth 16-bit channels).
constexpr PackedPrecision packedPrecisions[] = {
    {ChannelLayout::BGR555, 5},     {ChannelLayout::BGR565, 5},       {ChannelLayout::BGRA5551, 5},
    {ChannelLayout::BGR101010, 10}, {ChannelLayout::RGBA1010102, 10}, {ChannelLayout::RGBE, 16},
};

int PrecisionOf(const PixelFormatDescription& format)
{
    if (IsIndexed(format))
        return static_cast<int>(format.bitsPerPixel);
    const auto packed = std::find_if(std::begin(packedPrecisions), std::end(packedPrecisions),
                                     [&](const PackedPrecision& row) { return row.layout == format.layout; });
    return packed != std::end(packedPrecisions) ? packed->bits : static_cast<int>(format.bitsPerChannel);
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

WICPixelFormatGUID SubstituteOf(REFWICPixelFormatGUID requested, std::span<const FormatSubstitute> substitutes,
                                REFWICPixelFormatGUID fallback)
{
    const auto found = std::find_if(substitutes.begin(), substitutes.end(),
                                    [&](const FormatSubstitute& row) { return row.requested == requested; });
    return found != substitutes.end() ? found->written : fallback;
}

} // namespace StandIn::Wic
