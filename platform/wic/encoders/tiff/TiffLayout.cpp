#include "encoders/tiff/TiffLayout.h"

#include "encoders/FormatChoice.h"

#include <algorithm>
#include <array>

namespace StandIn::Wic {

namespace {

constexpr std::uint16_t NoAlpha = 0;

constexpr auto Layouts = std::to_array<TiffLayout>({
    {GUID_WICPixelFormatBlackWhite, 1, 1, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat2bppGray, 1, 2, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat4bppGray, 1, 4, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat8bppGray, 1, 8, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat16bppGray, 1, 16, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat32bppGrayFloat, 1, 32, PHOTOMETRIC_MINISBLACK, SAMPLEFORMAT_IEEEFP, NoAlpha, false},
    {GUID_WICPixelFormat1bppIndexed, 1, 1, PHOTOMETRIC_PALETTE, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat2bppIndexed, 1, 2, PHOTOMETRIC_PALETTE, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat4bppIndexed, 1, 4, PHOTOMETRIC_PALETTE, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat8bppIndexed, 1, 8, PHOTOMETRIC_PALETTE, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat24bppBGR, 3, 8, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, NoAlpha, true},
    {GUID_WICPixelFormat24bppRGB, 3, 8, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat32bppBGRA, 4, 8, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, EXTRASAMPLE_UNASSALPHA, true},
    {GUID_WICPixelFormat32bppPBGRA, 4, 8, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, EXTRASAMPLE_ASSOCALPHA, true},
    {GUID_WICPixelFormat32bppRGBA, 4, 8, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, EXTRASAMPLE_UNASSALPHA, false},
    {GUID_WICPixelFormat32bppPRGBA, 4, 8, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, EXTRASAMPLE_ASSOCALPHA, false},
    {GUID_WICPixelFormat48bppRGB, 3, 16, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat64bppRGBA, 4, 16, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, EXTRASAMPLE_UNASSALPHA, false},
    {GUID_WICPixelFormat64bppPRGBA, 4, 16, PHOTOMETRIC_RGB, SAMPLEFORMAT_UINT, EXTRASAMPLE_ASSOCALPHA, false},
    {GUID_WICPixelFormat96bppRGBFloat, 3, 32, PHOTOMETRIC_RGB, SAMPLEFORMAT_IEEEFP, NoAlpha, false},
    {GUID_WICPixelFormat128bppRGBAFloat, 4, 32, PHOTOMETRIC_RGB, SAMPLEFORMAT_IEEEFP, EXTRASAMPLE_UNASSALPHA, false},
    {GUID_WICPixelFormat128bppPRGBAFloat, 4, 32, PHOTOMETRIC_RGB, SAMPLEFORMAT_IEEEFP, EXTRASAMPLE_ASSOCALPHA, false},
    {GUID_WICPixelFormat32bppCMYK, 4, 8, PHOTOMETRIC_SEPARATED, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat40bppCMYKAlpha, 5, 8, PHOTOMETRIC_SEPARATED, SAMPLEFORMAT_UINT, EXTRASAMPLE_UNASSALPHA, false},
    {GUID_WICPixelFormat64bppCMYK, 4, 16, PHOTOMETRIC_SEPARATED, SAMPLEFORMAT_UINT, NoAlpha, false},
    {GUID_WICPixelFormat80bppCMYKAlpha, 5, 16, PHOTOMETRIC_SEPARATED, SAMPLEFORMAT_UINT, EXTRASAMPLE_UNASSALPHA, false},
});

// Formats TIFF does not store as they are; anything else unknown becomes 32bppBGRA.
constexpr auto Substitutes = std::to_array<FormatSubstitute>({
    {GUID_WICPixelFormat16bppBGR555, GUID_WICPixelFormat24bppBGR},
    {GUID_WICPixelFormat16bppBGR565, GUID_WICPixelFormat24bppBGR},
    {GUID_WICPixelFormat32bppBGR, GUID_WICPixelFormat24bppBGR},
    {GUID_WICPixelFormat32bppRGB, GUID_WICPixelFormat24bppRGB},
    {GUID_WICPixelFormat16bppBGRA5551, GUID_WICPixelFormat32bppBGRA},
    {GUID_WICPixelFormat8bppAlpha, GUID_WICPixelFormat32bppBGRA},
    {GUID_WICPixelFormat16bppGrayFixedPoint, GUID_WICPixelFormat32bppGrayFloat},
    {GUID_WICPixelFormat16bppGrayHalf, GUID_WICPixelFormat32bppGrayFloat},
    {GUID_WICPixelFormat32bppGrayFixedPoint, GUID_WICPixelFormat32bppGrayFloat},
    {GUID_WICPixelFormat32bppBGR101010, GUID_WICPixelFormat48bppRGB},
    {GUID_WICPixelFormat48bppBGR, GUID_WICPixelFormat48bppRGB},
    {GUID_WICPixelFormat64bppRGB, GUID_WICPixelFormat48bppRGB},
    {GUID_WICPixelFormat32bppRGBA1010102, GUID_WICPixelFormat64bppRGBA},
    {GUID_WICPixelFormat32bppRGBA1010102XR, GUID_WICPixelFormat64bppRGBA},
    {GUID_WICPixelFormat64bppBGRA, GUID_WICPixelFormat64bppRGBA},
    {GUID_WICPixelFormat64bppPBGRA, GUID_WICPixelFormat64bppPRGBA},
    {GUID_WICPixelFormat32bppRGBE, GUID_WICPixelFormat96bppRGBFloat},
    {GUID_WICPixelFormat48bppRGBFixedPoint, GUID_WICPixelFormat96bppRGBFloat},
    {GUID_WICPixelFormat48bppRGBHalf, GUID_WICPixelFormat96bppRGBFloat},
    {GUID_WICPixelFormat64bppRGBFixedPoint, GUID_WICPixelFormat96bppRGBFloat},
    {GUID_WICPixelFormat64bppRGBHalf, GUID_WICPixelFormat96bppRGBFloat},
    {GUID_WICPixelFormat96bppRGBFixedPoint, GUID_WICPixelFormat96bppRGBFloat},
    {GUID_WICPixelFormat128bppRGBFloat, GUID_WICPixelFormat96bppRGBFloat},
    {GUID_WICPixelFormat128bppRGBFixedPoint, GUID_WICPixelFormat96bppRGBFloat},
    {GUID_WICPixelFormat64bppRGBAFixedPoint, GUID_WICPixelFormat128bppRGBAFloat},
    {GUID_WICPixelFormat64bppRGBAHalf, GUID_WICPixelFormat128bppRGBAFloat},
    {GUID_WICPixelFormat128bppRGBAFixedPoint, GUID_WICPixelFormat128bppRGBAFloat},
});

} // namespace

const TiffLayout* FindTiffLayout(REFWICPixelFormatGUID format)
{
    const auto found = std::find_if(Layouts.begin(), Layouts.end(),
                                    [&](const TiffLayout& layout) { return layout.format == format; });
    return found == Layouts.end() ? nullptr : &*found;
}

WICPixelFormatGUID NearestTiffFormat(REFWICPixelFormatGUID requested)
{
    if (FindTiffLayout(requested) != nullptr)
        return requested;
    return SubstituteOf(requested, Substitutes, GUID_WICPixelFormat32bppBGRA);
}

} // namespace StandIn::Wic
