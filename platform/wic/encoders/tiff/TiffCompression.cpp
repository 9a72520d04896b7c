#include "encoders/tiff/TiffCompression.h"

#include <tiff.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace StandIn::Wic {

namespace {

struct Scheme {
    WICTiffCompressionOption method;
    std::uint16_t scheme;
    bool bilevelOnly;
    bool differencing;
};

constexpr auto Schemes = std::to_array<Scheme>({
    {WICTiffCompressionNone, COMPRESSION_NONE, false, false},
    {WICTiffCompressionCCITT3, COMPRESSION_CCITTFAX3, true, false},
    {WICTiffCompressionCCITT4, COMPRESSION_CCITTFAX4, true, false},
    {WICTiffCompressionLZW, COMPRESSION_LZW, false, false},
    {WICTiffCompressionRLE, COMPRESSION_PACKBITS, true, false},
    {WICTiffCompressionZIP, COMPRESSION_ADOBE_DEFLATE, false, false},
    {WICTiffCompressionLZWHDifferencing, COMPRESSION_LZW, false, true},
});

constexpr int FastestDeflate = 1;
constexpr int SmallestDeflate = 9;
// Differencing works on whole bytes; packed samples are written without it.
constexpr std::uint16_t SmallestDifferencedSample = 8;

WICTiffCompressionOption Resolve(WICTiffCompressionOption method, const TiffLayout& layout)
{
    if (method != WICTiffCompressionDontCare)
        return method;
    return layout.IsBilevel() ? WICTiffCompressionCCITT4 : WICTiffCompressionLZW;
}

// A quality that is not a number counts as the default, 0.
int DeflateLevel(double quality)
{
    const double clamped = std::isnan(quality) ? 0.0 : std::clamp(quality, 0.0, 1.0);
    return FastestDeflate + static_cast<int>(std::lround(clamped * (SmallestDeflate - FastestDeflate)));
}

} // namespace

HRESULT TiffCompression::Choose(WICTiffCompressionOption method, double quality, const TiffLayout& layout,
                                TiffCompression& chosen)
{
    const WICTiffCompressionOption resolved = Resolve(method, layout);
    const auto found = std::find_if(Schemes.begin(), Schemes.end(),
                                    [&](const Scheme& row) { return row.method == resolved; });
    if (found == Schemes.end())
        return E_INVALIDARG;
    if (found->bilevelOnly && !layout.IsBilevel())
        return WINCODEC_ERR_UNSUPPORTEDOPERATION;
    chosen.scheme = found->scheme;
    chosen.horizontalDifferencing = found->differencing && layout.bitsPerSample >= SmallestDifferencedSample;
    chosen.deflateLevel = DeflateLevel(quality);
    return S_OK;
}

} // namespace StandIn::Wic
