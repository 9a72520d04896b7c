// Every published pixel format with what IWICPixelFormatInfo reports for it.
#pragma once

#include <wincodec.h>

// One row of expectations. Rows are filled by position, so the order of the fields is part of the
// table's layout: swapping bitsPerPixel and channels would still compile, as both are UINT, and
// quietly change what is expected.
struct KnownFormat {
    // A reference to the SDK's GUID constant, not a copy, so the row depends on that object
    // outliving it, which holds for constants with static storage. The reference also makes rows
    // impossible to reassign. The same GUID is expected back both as the format GUID and as the
    // component's class ID.
    const GUID& guid;
    // The GUID constant's name without its GUID_WICPixelFormat prefix. It labels failed checks in
    // the sweep over the table and is not compared with the friendly name that WIC reports.
    const char* name;
    // Size of the whole pixel, including bits that no channel uses: 32bppBGR is 32 although its
    // three channels fill only 24. ExpectedStride takes a value of this kind: 3 pixels at 24 bits
    // are 72 bits, so 9 bytes, rounded up to a stride of 12; 9 pixels at 1 bit need 2 bytes,
    // giving 4. The product of width and bits is computed in UINT, so it has to fit in 32 bits.
    UINT bitsPerPixel;
    // Alpha counts as a channel and padding does not: 40bppCMYKAlpha has 5, 32bppBGR has 3 and
    // 64bppRGB also has 3. In the NChannelsAlpha names the number leaves alpha out, so
    // 72bpp8ChannelsAlpha has 9. An indexed pixel is a single channel, whatever its palette holds.
    UINT channels;
    // How the stored channel values are to be read. It cannot be derived from the size: the 16-bit
    // gray formats appear as unsigned, fixed and float, with the same bits and channel count in
    // each.
    WICPixelFormatNumericRepresentation numbers;
    // Cannot be worked out from the channel count: 32bppCMYK, 32bppRGBE and 32bpp4Channels have
    // four channels and no transparency, while 8bppAlpha has one channel and is transparent.
    // Indexed formats are true as well, because their palette entries can carry alpha.
    bool transparency;
};

namespace known_formats {
// These short aliases keep the rows on one line each, and their namespace keeps words as common as
// Fixed and Float out of the global scope of whatever includes this header. Indexed means that the
// pixel value is a palette position, not a colour.
constexpr auto Indexed = WICPixelFormatNumericRepresentationIndexed;
// Also used for BlackWhite and for the 10-bit formats, including 32bppRGBA1010102XR and the HDR10
// one: their special range or transfer curve does not change the representation reported.
constexpr auto Unsigned = WICPixelFormatNumericRepresentationUnsignedInteger;
// Used for the rows with FixedPoint in their names, at 16 or 32 bits per channel.
constexpr auto Fixed = WICPixelFormatNumericRepresentationFixed;
// Covers both half and full precision, so it does not tell the channel width: 16bppGrayHalf and
// 32bppGrayFloat share it. 32bppRGBE is listed here too, although its four channels take 8 bits
// each.
constexpr auto Float = WICPixelFormatNumericRepresentationFloat;
} // namespace known_formats

// Being inline, the table can be included by several source files and remain one object. Its
// length follows from the rows, and the component info test loops over all of them, so a new row
// is checked without further changes. GUID_WICPixelFormatDontCare has no row; its size of 0 bits
// is tested on its own. Names that differ only in channel order, such as 24bppBGR and 24bppRGB,
// have equal numbers here, and it takes the channel masks to tell them apart.
inline const KnownFormat knownFormats[] = {
    {GUID_WICPixelFormat1bppIndexed, "1bppIndexed", 1, 1, known_formats::Indexed, true},
    {GUID_WICPixelFormat2bppIndexed, "2bppIndexed", 2, 1, known_formats::Indexed, true},
    {GUID_WICPixelFormat4bppIndexed, "4bppIndexed", 4, 1, known_formats::Indexed, true},
    {GUID_WICPixelFormat8bppIndexed, "8bppIndexed", 8, 1, known_formats::Indexed, true},
    {GUID_WICPixelFormatBlackWhite, "BlackWhite", 1, 1, known_formats::Unsigned, false},
    {GUID_WICPixelFormat2bppGray, "2bppGray", 2, 1, known_formats::Unsigned, false},
    {GUID_WICPixelFormat4bppGray, "4bppGray", 4, 1, known_formats::Unsigned, false},
    {GUID_WICPixelFormat8bppGray, "8bppGray", 8, 1, known_formats::Unsigned, false},
    {GUID_WICPixelFormat8bppAlpha, "8bppAlpha", 8, 1, known_formats::Unsigned, true},
    {GUID_WICPixelFormat16bppBGR555, "16bppBGR555", 16, 3, known_formats::Unsigned, false},
    {GUID_WICPixelFormat16bppBGR565, "16bppBGR565", 16, 3, known_formats::Unsigned, false},
    {GUID_WICPixelFormat16bppBGRA5551, "16bppBGRA5551", 16, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat16bppGray, "16bppGray", 16, 1, known_formats::Unsigned, false},
    {GUID_WICPixelFormat16bppGrayFixedPoint, "16bppGrayFixedPoint", 16, 1, known_formats::Fixed, false},
    {GUID_WICPixelFormat16bppGrayHalf, "16bppGrayHalf", 16, 1, known_formats::Float, false},
    {GUID_WICPixelFormat24bppBGR, "24bppBGR", 24, 3, known_formats::Unsigned, false},
    {GUID_WICPixelFormat24bppRGB, "24bppRGB", 24, 3, known_formats::Unsigned, false},
    {GUID_WICPixelFormat32bppBGR, "32bppBGR", 32, 3, known_formats::Unsigned, false},
    {GUID_WICPixelFormat32bppBGRA, "32bppBGRA", 32, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat32bppPBGRA, "32bppPBGRA", 32, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat32bppRGB, "32bppRGB", 32, 3, known_formats::Unsigned, false},
    {GUID_WICPixelFormat32bppRGBA, "32bppRGBA", 32, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat32bppPRGBA, "32bppPRGBA", 32, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat32bppGrayFloat, "32bppGrayFloat", 32, 1, known_formats::Float, false},
    {GUID_WICPixelFormat32bppGrayFixedPoint, "32bppGrayFixedPoint", 32, 1, known_formats::Fixed, false},
    {GUID_WICPixelFormat32bppBGR101010, "32bppBGR101010", 32, 3, known_formats::Unsigned, false},
    {GUID_WICPixelFormat32bppRGBA1010102, "32bppRGBA1010102", 32, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat32bppRGBA1010102XR, "32bppRGBA1010102XR", 32, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat32bppR10G10B10A2, "32bppR10G10B10A2", 32, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat32bppR10G10B10A2HDR10, "32bppR10G10B10A2HDR10", 32, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat32bppRGBE, "32bppRGBE", 32, 4, known_formats::Float, false},
    {GUID_WICPixelFormat32bppCMYK, "32bppCMYK", 32, 4, known_formats::Unsigned, false},
    {GUID_WICPixelFormat40bppCMYKAlpha, "40bppCMYKAlpha", 40, 5, known_formats::Unsigned, true},
    {GUID_WICPixelFormat48bppRGB, "48bppRGB", 48, 3, known_formats::Unsigned, false},
    {GUID_WICPixelFormat48bppBGR, "48bppBGR", 48, 3, known_formats::Unsigned, false},
    {GUID_WICPixelFormat48bppRGBFixedPoint, "48bppRGBFixedPoint", 48, 3, known_formats::Fixed, false},
    {GUID_WICPixelFormat48bppBGRFixedPoint, "48bppBGRFixedPoint", 48, 3, known_formats::Fixed, false},
    {GUID_WICPixelFormat48bppRGBHalf, "48bppRGBHalf", 48, 3, known_formats::Float, false},
    {GUID_WICPixelFormat64bppRGBA, "64bppRGBA", 64, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat64bppBGRA, "64bppBGRA", 64, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat64bppPRGBA, "64bppPRGBA", 64, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat64bppPBGRA, "64bppPBGRA", 64, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat64bppRGB, "64bppRGB", 64, 3, known_formats::Unsigned, false},
    {GUID_WICPixelFormat64bppRGBAFixedPoint, "64bppRGBAFixedPoint", 64, 4, known_formats::Fixed, true},
    {GUID_WICPixelFormat64bppBGRAFixedPoint, "64bppBGRAFixedPoint", 64, 4, known_formats::Fixed, true},
    {GUID_WICPixelFormat64bppRGBFixedPoint, "64bppRGBFixedPoint", 64, 3, known_formats::Fixed, false},
    {GUID_WICPixelFormat64bppRGBAHalf, "64bppRGBAHalf", 64, 4, known_formats::Float, true},
    {GUID_WICPixelFormat64bppPRGBAHalf, "64bppPRGBAHalf", 64, 4, known_formats::Float, true},
    {GUID_WICPixelFormat64bppRGBHalf, "64bppRGBHalf", 64, 3, known_formats::Float, false},
    {GUID_WICPixelFormat64bppCMYK, "64bppCMYK", 64, 4, known_formats::Unsigned, false},
    {GUID_WICPixelFormat80bppCMYKAlpha, "80bppCMYKAlpha", 80, 5, known_formats::Unsigned, true},
    {GUID_WICPixelFormat96bppRGBFixedPoint, "96bppRGBFixedPoint", 96, 3, known_formats::Fixed, false},
    {GUID_WICPixelFormat96bppRGBFloat, "96bppRGBFloat", 96, 3, known_formats::Float, false},
    {GUID_WICPixelFormat128bppRGBAFloat, "128bppRGBAFloat", 128, 4, known_formats::Float, true},
    {GUID_WICPixelFormat128bppPRGBAFloat, "128bppPRGBAFloat", 128, 4, known_formats::Float, true},
    {GUID_WICPixelFormat128bppRGBFloat, "128bppRGBFloat", 128, 3, known_formats::Float, false},
    {GUID_WICPixelFormat128bppRGBAFixedPoint, "128bppRGBAFixedPoint", 128, 4, known_formats::Fixed, true},
    {GUID_WICPixelFormat128bppRGBFixedPoint, "128bppRGBFixedPoint", 128, 3, known_formats::Fixed, false},
    {GUID_WICPixelFormat24bpp3Channels, "24bpp3Channels", 24, 3, known_formats::Unsigned, false},
    {GUID_WICPixelFormat32bpp4Channels, "32bpp4Channels", 32, 4, known_formats::Unsigned, false},
    {GUID_WICPixelFormat40bpp5Channels, "40bpp5Channels", 40, 5, known_formats::Unsigned, false},
    {GUID_WICPixelFormat48bpp6Channels, "48bpp6Channels", 48, 6, known_formats::Unsigned, false},
    {GUID_WICPixelFormat56bpp7Channels, "56bpp7Channels", 56, 7, known_formats::Unsigned, false},
    {GUID_WICPixelFormat64bpp8Channels, "64bpp8Channels", 64, 8, known_formats::Unsigned, false},
    {GUID_WICPixelFormat48bpp3Channels, "48bpp3Channels", 48, 3, known_formats::Unsigned, false},
    {GUID_WICPixelFormat64bpp4Channels, "64bpp4Channels", 64, 4, known_formats::Unsigned, false},
    {GUID_WICPixelFormat80bpp5Channels, "80bpp5Channels", 80, 5, known_formats::Unsigned, false},
    {GUID_WICPixelFormat96bpp6Channels, "96bpp6Channels", 96, 6, known_formats::Unsigned, false},
    {GUID_WICPixelFormat112bpp7Channels, "112bpp7Channels", 112, 7, known_formats::Unsigned, false},
    {GUID_WICPixelFormat128bpp8Channels, "128bpp8Channels", 128, 8, known_formats::Unsigned, false},
    {GUID_WICPixelFormat32bpp3ChannelsAlpha, "32bpp3ChannelsAlpha", 32, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat40bpp4ChannelsAlpha, "40bpp4ChannelsAlpha", 40, 5, known_formats::Unsigned, true},
    {GUID_WICPixelFormat48bpp5ChannelsAlpha, "48bpp5ChannelsAlpha", 48, 6, known_formats::Unsigned, true},
    {GUID_WICPixelFormat56bpp6ChannelsAlpha, "56bpp6ChannelsAlpha", 56, 7, known_formats::Unsigned, true},
    {GUID_WICPixelFormat64bpp7ChannelsAlpha, "64bpp7ChannelsAlpha", 64, 8, known_formats::Unsigned, true},
    {GUID_WICPixelFormat72bpp8ChannelsAlpha, "72bpp8ChannelsAlpha", 72, 9, known_formats::Unsigned, true},
    {GUID_WICPixelFormat64bpp3ChannelsAlpha, "64bpp3ChannelsAlpha", 64, 4, known_formats::Unsigned, true},
    {GUID_WICPixelFormat80bpp4ChannelsAlpha, "80bpp4ChannelsAlpha", 80, 5, known_formats::Unsigned, true},
    {GUID_WICPixelFormat96bpp5ChannelsAlpha, "96bpp5ChannelsAlpha", 96, 6, known_formats::Unsigned, true},
    {GUID_WICPixelFormat112bpp6ChannelsAlpha, "112bpp6ChannelsAlpha", 112, 7, known_formats::Unsigned, true},
    {GUID_WICPixelFormat128bpp7ChannelsAlpha, "128bpp7ChannelsAlpha", 128, 8, known_formats::Unsigned, true},
    {GUID_WICPixelFormat144bpp8ChannelsAlpha, "144bpp8ChannelsAlpha", 144, 9, known_formats::Unsigned, true},
};

// WIC's stride for a row of width pixels: whole bytes, rounded up to a multiple of 4.
inline UINT ExpectedStride(UINT bitsPerPixel, UINT width) { return ((width * bitsPerPixel + 7) / 8 + 3) / 4 * 4; }
