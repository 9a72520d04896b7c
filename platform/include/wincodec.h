// Windows Imaging Component: the imaging factory, bitmaps, locks, palettes, pixel formats, streams,
// encoders, decoders and the bitmap-source transforms.
#pragma once

#include "objidl.h"
#include "ocidl.h"
#include "oleauto.h"

using WICColor = UINT32;
using WICInProcPointer = BYTE*;
using WICPixelFormatGUID = GUID;
using REFWICPixelFormatGUID = const GUID&;
using ULONG_PTR = std::uintptr_t;

// Window-system handles; the stand-in serves none of them.
struct HBITMAP__;
struct HPALETTE__;
struct HICON__;
using HBITMAP = HBITMAP__*;
using HPALETTE = HPALETTE__*;
using HICON = HICON__*;

struct WICRect {
    INT X;
    INT Y;
    INT Width;
    INT Height;
};

struct WICBitmapPattern {
    ULARGE_INTEGER Position;
    ULONG Length;
    BYTE* Pattern;
    BYTE* Mask;
    BOOL EndOfStream;
};

enum WICBitmapCreateCacheOption : DWORD {
    WICBitmapNoCache = 0,
    WICBitmapCacheOnDemand = 1,
    WICBitmapCacheOnLoad = 2,
};

enum WICDecodeOptions : DWORD {
    WICDecodeMetadataCacheOnDemand = 0,
    WICDecodeMetadataCacheOnLoad = 1,
};

enum WICBitmapEncoderCacheOption : DWORD {
    WICBitmapEncoderCacheInMemory = 0,
    WICBitmapEncoderCacheTempFile = 1,
    WICBitmapEncoderNoCache = 2,
};

enum WICComponentType : DWORD {
    WICDecoder = 0x1,
    WICEncoder = 0x2,
    WICPixelFormatConverter = 0x4,
    WICMetadataReader = 0x8,
    WICMetadataWriter = 0x10,
    WICPixelFormat = 0x20,
    WICAllComponents = 0x3f,
};

enum WICComponentSigning : DWORD {
    WICComponentSigned = 0x1,
    WICComponentUnsigned = 0x2,
    WICComponentSafe = 0x4,
    WICComponentDisabled = 0x80000000,
};

enum WICBitmapInterpolationMode : DWORD {
    WICBitmapInterpolationModeNearestNeighbor = 0,
    WICBitmapInterpolationModeLinear = 1,
    WICBitmapInterpolationModeCubic = 2,
    WICBitmapInterpolationModeFant = 3,
    WICBitmapInterpolationModeHighQualityCubic = 4,
};

enum WICBitmapPaletteType : DWORD {
    WICBitmapPaletteTypeCustom = 0,
    WICBitmapPaletteTypeMedianCut = 1,
    WICBitmapPaletteTypeFixedBW = 2,
    WICBitmapPaletteTypeFixedHalftone8 = 3,
    WICBitmapPaletteTypeFixedHalftone27 = 4,
    WICBitmapPaletteTypeFixedHalftone64 = 5,
    WICBitmapPaletteTypeFixedHalftone125 = 6,
    WICBitmapPaletteTypeFixedHalftone216 = 7,
    WICBitmapPaletteTypeFixedWebPalette = 7,
    WICBitmapPaletteTypeFixedHalftone252 = 8,
    WICBitmapPaletteTypeFixedHalftone256 = 9,
    WICBitmapPaletteTypeFixedGray4 = 10,
    WICBitmapPaletteTypeFixedGray16 = 11,
    WICBitmapPaletteTypeFixedGray256 = 12,
};

enum WICBitmapDitherType : DWORD {
    WICBitmapDitherTypeNone = 0,
    WICBitmapDitherTypeSolid = 0,
    WICBitmapDitherTypeOrdered4x4 = 1,
    WICBitmapDitherTypeOrdered8x8 = 2,
    WICBitmapDitherTypeOrdered16x16 = 3,
    WICBitmapDitherTypeSpiral4x4 = 4,
    WICBitmapDitherTypeSpiral8x8 = 5,
    WICBitmapDitherTypeDualSpiral4x4 = 6,
    WICBitmapDitherTypeDualSpiral8x8 = 7,
    WICBitmapDitherTypeErrorDiffusion = 8,
};

enum WICBitmapAlphaChannelOption : DWORD {
    WICBitmapUseAlpha = 0,
    WICBitmapUsePremultipliedAlpha = 1,
    WICBitmapIgnoreAlpha = 2,
};

enum WICBitmapTransformOptions : DWORD {
    WICBitmapTransformRotate0 = 0,
    WICBitmapTransformRotate90 = 0x1,
    WICBitmapTransformRotate180 = 0x2,
    WICBitmapTransformRotate270 = 0x3,
    WICBitmapTransformFlipHorizontal = 0x8,
    WICBitmapTransformFlipVertical = 0x10,
};

enum WICBitmapLockFlags : DWORD {
    WICBitmapLockRead = 0x1,
    WICBitmapLockWrite = 0x2,
};

enum WICBitmapDecoderCapabilities : DWORD {
    WICBitmapDecoderCapabilitySameEncoder = 0x1,
    WICBitmapDecoderCapabilityCanDecodeAllImages = 0x2,
    WICBitmapDecoderCapabilityCanDecodeSomeImages = 0x4,
    WICBitmapDecoderCapabilityCanEnumerateMetadata = 0x8,
    WICBitmapDecoderCapabilityCanDecodeThumbnail = 0x10,
};

enum WICColorContextType : DWORD {
    WICColorContextUninitialized = 0,
    WICColorContextProfile = 0x1,
    WICColorContextExifColorSpace = 0x2,
};

enum WICPixelFormatNumericRepresentation : DWORD {
    WICPixelFormatNumericRepresentationUnspecified = 0,
    WICPixelFormatNumericRepresentationIndexed = 1,
    WICPixelFormatNumericRepresentationUnsignedInteger = 2,
    WICPixelFormatNumericRepresentationSignedInteger = 3,
    WICPixelFormatNumericRepresentationFixed = 4,
    WICPixelFormatNumericRepresentationFloat = 5,
};

// Encoder options.
enum WICPngFilterOption : DWORD {
    WICPngFilterUnspecified = 0,
    WICPngFilterNone = 1,
    WICPngFilterSub = 2,
    WICPngFilterUp = 3,
    WICPngFilterAverage = 4,
    WICPngFilterPaeth = 5,
    WICPngFilterAdaptive = 6,
};

enum WICTiffCompressionOption : DWORD {
    WICTiffCompressionDontCare = 0,
    WICTiffCompressionNone = 1,
    WICTiffCompressionCCITT3 = 2,
    WICTiffCompressionCCITT4 = 3,
    WICTiffCompressionLZW = 4,
    WICTiffCompressionRLE = 5,
    WICTiffCompressionZIP = 6,
    WICTiffCompressionLZWHDifferencing = 7,
};

enum WICJpegYCrCbSubsamplingOption : DWORD {
    WICJpegYCrCbSubsamplingDefault = 0,
    WICJpegYCrCbSubsampling420 = 0x1,
    WICJpegYCrCbSubsampling422 = 0x2,
    WICJpegYCrCbSubsampling444 = 0x3,
    WICJpegYCrCbSubsampling440 = 0x4,
};

// Classes.
inline constexpr CLSID CLSID_WICImagingFactory{0xcacaf262, 0x9370, 0x4615, {0xa1, 0x3b, 0x9f, 0x55, 0x39, 0xda, 0x4c, 0x0a}};
inline constexpr CLSID CLSID_WICImagingFactory1 = CLSID_WICImagingFactory;
inline constexpr CLSID CLSID_WICImagingFactory2{0x317d06e8, 0x5f24, 0x433d, {0xbd, 0xf7, 0x79, 0xce, 0x68, 0xd8, 0xab, 0xc2}};

inline constexpr CLSID CLSID_WICBmpDecoder{0x6b462062, 0x7cbf, 0x400d, {0x9f, 0xdb, 0x81, 0x3d, 0xd1, 0x0f, 0x27, 0x78}};
inline constexpr CLSID CLSID_WICPngDecoder{0x389ea17b, 0x5078, 0x4cde, {0xb6, 0xef, 0x25, 0xc1, 0x51, 0x75, 0xc7, 0x51}};
inline constexpr CLSID CLSID_WICJpegDecoder{0x9456a480, 0xe88b, 0x43ea, {0x9e, 0x73, 0x0b, 0x2d, 0x9b, 0x71, 0xb1, 0xca}};
inline constexpr CLSID CLSID_WICGifDecoder{0x381dda3c, 0x9ce9, 0x4834, {0xa2, 0x3e, 0x1f, 0x98, 0xf8, 0xfc, 0x52, 0xbe}};
inline constexpr CLSID CLSID_WICTiffDecoder{0xb54e85d9, 0xfe23, 0x499f, {0x8b, 0x88, 0x6a, 0xce, 0xa7, 0x13, 0x75, 0x2b}};
inline constexpr CLSID CLSID_WICWmpDecoder{0xa26cec36, 0x234c, 0x4950, {0xae, 0x16, 0xe3, 0x4a, 0xac, 0xe7, 0x1d, 0x0d}};

inline constexpr CLSID CLSID_WICBmpEncoder{0x69be8bb4, 0xd66d, 0x47c8, {0x86, 0x5a, 0xed, 0x15, 0x89, 0x43, 0x37, 0x82}};
inline constexpr CLSID CLSID_WICPngEncoder{0x27949969, 0x876a, 0x41d7, {0x94, 0x47, 0x56, 0x8f, 0x6a, 0x35, 0xa4, 0xdc}};
inline constexpr CLSID CLSID_WICJpegEncoder{0x1a34f5c1, 0x4a5a, 0x46dc, {0xb6, 0x44, 0x1f, 0x45, 0x67, 0xe7, 0xa6, 0x76}};
inline constexpr CLSID CLSID_WICGifEncoder{0x114f5598, 0x0b22, 0x40a0, {0x86, 0xa1, 0xc8, 0x3e, 0xa4, 0x95, 0xad, 0xbd}};
inline constexpr CLSID CLSID_WICTiffEncoder{0x0131be10, 0x2001, 0x4c5f, {0xa9, 0xb0, 0xcc, 0x88, 0xfa, 0xb6, 0x4c, 0xe8}};
inline constexpr CLSID CLSID_WICWmpEncoder{0xac4ce3cb, 0xe1c1, 0x44cd, {0x82, 0x15, 0x5a, 0x16, 0x65, 0x50, 0x9e, 0xc2}};

// Vendors.
inline constexpr GUID GUID_VendorMicrosoft{0xf0e749ca, 0xedef, 0x4589, {0xa7, 0x3a, 0xee, 0x0e, 0x62, 0x6a, 0x2a, 0x2b}};

// Container formats.
inline constexpr GUID GUID_ContainerFormatBmp{0x0af1d87e, 0xfcfe, 0x4188, {0xbd, 0xeb, 0xa7, 0x90, 0x64, 0x71, 0xcb, 0xe3}};
inline constexpr GUID GUID_ContainerFormatPng{0x1b7cfaf4, 0x713f, 0x473c, {0xbb, 0xcd, 0x61, 0x37, 0x42, 0x5f, 0xae, 0xaf}};
inline constexpr GUID GUID_ContainerFormatIco{0xa3a860c4, 0x338f, 0x4c17, {0x91, 0x9a, 0xfb, 0xa4, 0xb5, 0x62, 0x8f, 0x21}};
inline constexpr GUID GUID_ContainerFormatJpeg{0x19e4a5aa, 0x5662, 0x4fc5, {0xa0, 0xc0, 0x17, 0x58, 0x02, 0x8e, 0x10, 0x57}};
inline constexpr GUID GUID_ContainerFormatTiff{0x163bcc30, 0xe2e9, 0x4f0b, {0x96, 0x1d, 0xa3, 0xe9, 0xfd, 0xb7, 0x88, 0xa3}};
inline constexpr GUID GUID_ContainerFormatGif{0x1f8a5601, 0x7d4d, 0x4cbd, {0x9c, 0x82, 0x1b, 0xc8, 0xd4, 0xee, 0xb9, 0xa5}};
inline constexpr GUID GUID_ContainerFormatWmp{0x57a37caa, 0x367a, 0x4540, {0x91, 0x6b, 0xf1, 0x83, 0xc5, 0x09, 0x3a, 0x4b}};
inline constexpr GUID GUID_ContainerFormatDds{0x9967cb95, 0x2e85, 0x4ac8, {0x8c, 0xa2, 0x83, 0xd7, 0xcc, 0xd4, 0x25, 0xc9}};

// Pixel formats. Most share one published prefix and differ in the last byte.
namespace wic_detail {
constexpr GUID standard_format(std::uint8_t last) noexcept
{
    return GUID{0x6fddc324, 0x4e03, 0x4bfe, {0xb1, 0x85, 0x3d, 0x77, 0x76, 0x8d, 0xc9, last}};
}
} // namespace wic_detail

inline constexpr WICPixelFormatGUID GUID_WICPixelFormatDontCare = wic_detail::standard_format(0x00);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat1bppIndexed = wic_detail::standard_format(0x01);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat2bppIndexed = wic_detail::standard_format(0x02);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat4bppIndexed = wic_detail::standard_format(0x03);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat8bppIndexed = wic_detail::standard_format(0x04);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormatBlackWhite = wic_detail::standard_format(0x05);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat2bppGray = wic_detail::standard_format(0x06);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat4bppGray = wic_detail::standard_format(0x07);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat8bppGray = wic_detail::standard_format(0x08);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat16bppBGR555 = wic_detail::standard_format(0x09);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat16bppBGR565 = wic_detail::standard_format(0x0a);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat16bppGray = wic_detail::standard_format(0x0b);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat24bppBGR = wic_detail::standard_format(0x0c);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat24bppRGB = wic_detail::standard_format(0x0d);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppBGR = wic_detail::standard_format(0x0e);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppBGRA = wic_detail::standard_format(0x0f);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppPBGRA = wic_detail::standard_format(0x10);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppGrayFloat = wic_detail::standard_format(0x11);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat48bppRGBFixedPoint = wic_detail::standard_format(0x12);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat16bppGrayFixedPoint = wic_detail::standard_format(0x13);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppBGR101010 = wic_detail::standard_format(0x14);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat48bppRGB = wic_detail::standard_format(0x15);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bppRGBA = wic_detail::standard_format(0x16);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bppPRGBA = wic_detail::standard_format(0x17);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat96bppRGBFixedPoint = wic_detail::standard_format(0x18);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat128bppRGBAFloat = wic_detail::standard_format(0x19);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat128bppPRGBAFloat = wic_detail::standard_format(0x1a);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat128bppRGBFloat = wic_detail::standard_format(0x1b);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppCMYK = wic_detail::standard_format(0x1c);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bppRGBAFixedPoint = wic_detail::standard_format(0x1d);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat128bppRGBAFixedPoint = wic_detail::standard_format(0x1e);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bppCMYK = wic_detail::standard_format(0x1f);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat24bpp3Channels = wic_detail::standard_format(0x20);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bpp4Channels = wic_detail::standard_format(0x21);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat40bpp5Channels = wic_detail::standard_format(0x22);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat48bpp6Channels = wic_detail::standard_format(0x23);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat56bpp7Channels = wic_detail::standard_format(0x24);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bpp8Channels = wic_detail::standard_format(0x25);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat48bpp3Channels = wic_detail::standard_format(0x26);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bpp4Channels = wic_detail::standard_format(0x27);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat80bpp5Channels = wic_detail::standard_format(0x28);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat96bpp6Channels = wic_detail::standard_format(0x29);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat112bpp7Channels = wic_detail::standard_format(0x2a);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat128bpp8Channels = wic_detail::standard_format(0x2b);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat40bppCMYKAlpha = wic_detail::standard_format(0x2c);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat80bppCMYKAlpha = wic_detail::standard_format(0x2d);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bpp3ChannelsAlpha = wic_detail::standard_format(0x2e);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat40bpp4ChannelsAlpha = wic_detail::standard_format(0x2f);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat48bpp5ChannelsAlpha = wic_detail::standard_format(0x30);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat56bpp6ChannelsAlpha = wic_detail::standard_format(0x31);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bpp7ChannelsAlpha = wic_detail::standard_format(0x32);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat72bpp8ChannelsAlpha = wic_detail::standard_format(0x33);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bpp3ChannelsAlpha = wic_detail::standard_format(0x34);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat80bpp4ChannelsAlpha = wic_detail::standard_format(0x35);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat96bpp5ChannelsAlpha = wic_detail::standard_format(0x36);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat112bpp6ChannelsAlpha = wic_detail::standard_format(0x37);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat128bpp7ChannelsAlpha = wic_detail::standard_format(0x38);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat144bpp8ChannelsAlpha = wic_detail::standard_format(0x39);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bppRGBAHalf = wic_detail::standard_format(0x3a);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat48bppRGBHalf = wic_detail::standard_format(0x3b);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppRGBE = wic_detail::standard_format(0x3d);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat16bppGrayHalf = wic_detail::standard_format(0x3e);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppGrayFixedPoint = wic_detail::standard_format(0x3f);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bppRGBFixedPoint = wic_detail::standard_format(0x40);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat128bppRGBFixedPoint = wic_detail::standard_format(0x41);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bppRGBHalf = wic_detail::standard_format(0x42);
inline constexpr WICPixelFormatGUID GUID_WICPixelFormatUndefined = GUID_WICPixelFormatDontCare;
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppRGBA{0xf5c7ad2d, 0x6a8d, 0x43dd, {0xa7, 0xa8, 0xa2, 0x99, 0x35, 0x26, 0x1a, 0xe9}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppPRGBA{0x3cc4a650, 0xa527, 0x4d37, {0xa9, 0x16, 0x31, 0x42, 0xc7, 0xeb, 0xed, 0xba}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppRGB{0xd98c6b95, 0x3efe, 0x47d6, {0xbb, 0x25, 0xeb, 0x17, 0x48, 0xab, 0x0c, 0xf1}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat48bppBGR{0xe605a384, 0xb468, 0x46ce, {0xbb, 0x2e, 0x36, 0xf1, 0x80, 0xe6, 0x43, 0x13}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bppBGRA{0x1562ff7c, 0xd352, 0x46f9, {0x97, 0x9e, 0x42, 0x97, 0x6b, 0x79, 0x22, 0x46}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bppPBGRA{0x8c518e8e, 0xa4ec, 0x468b, {0xae, 0x70, 0xc9, 0xa3, 0x5a, 0x9c, 0x55, 0x30}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bppRGB{0xa1182111, 0x186d, 0x4d42, {0xbc, 0x6a, 0x9c, 0x83, 0x03, 0xa8, 0xdf, 0xf9}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat96bppRGBFloat{0xe3fed78f, 0xe8db, 0x4acf, {0x84, 0xc1, 0xe9, 0x7f, 0x61, 0x36, 0xb3, 0x27}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat8bppAlpha{0xe6cd0116, 0xeeba, 0x4161, {0xaa, 0x85, 0x27, 0xdd, 0x9f, 0xb3, 0xa8, 0x95}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat16bppBGRA5551{0x05ec7c2b, 0xf1e6, 0x4961, {0xad, 0x46, 0xe1, 0xcc, 0x81, 0x0a, 0x87, 0xd2}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppRGBA1010102{0x25238d72, 0xfcf9, 0x4522, {0xb5, 0x14, 0x55, 0x78, 0xe5, 0xad, 0x55, 0xe0}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppRGBA1010102XR{0x00de6b9a, 0xc101, 0x434b, {0xb5, 0x02, 0xd0, 0x16, 0x5e, 0xe1, 0x12, 0x2c}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppR10G10B10A2{0x604e1bb5, 0x8a3c, 0x4b65, {0xb1, 0x1c, 0xbc, 0x0b, 0x8d, 0xd7, 0x5b, 0x7f}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppR10G10B10A2HDR10{0x9c215c5d, 0x1acc, 0x4f0e, {0xa4, 0xbc, 0x70, 0xfb, 0x3a, 0xe8, 0xfd, 0x28}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat48bppBGRFixedPoint{0x49ca140e, 0xcab6, 0x493b, {0x9d, 0xdf, 0x60, 0x18, 0x7c, 0x37, 0x53, 0x2a}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bppBGRAFixedPoint{0x356de33c, 0x54d2, 0x4a23, {0xbb, 0x04, 0x9b, 0x7b, 0xf9, 0xb1, 0xd4, 0x2d}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat64bppPRGBAHalf{0x58ad26c2, 0xc623, 0x4d9d, {0xb3, 0x20, 0x38, 0x7e, 0x49, 0xf8, 0xc4, 0x42}};

// Interfaces.
inline constexpr IID IID_IWICImagingFactory{0xec5ec8a9, 0xc395, 0x4314, {0x9c, 0x77, 0x54, 0xd7, 0xa9, 0x35, 0xff, 0x70}};
inline constexpr IID IID_IWICPalette{0x00000040, 0xa8f2, 0x4877, {0xba, 0x0a, 0xfd, 0x2b, 0x66, 0x45, 0xfb, 0x94}};
inline constexpr IID IID_IWICBitmapSource{0x00000120, 0xa8f2, 0x4877, {0xba, 0x0a, 0xfd, 0x2b, 0x66, 0x45, 0xfb, 0x94}};
inline constexpr IID IID_IWICBitmap{0x00000121, 0xa8f2, 0x4877, {0xba, 0x0a, 0xfd, 0x2b, 0x66, 0x45, 0xfb, 0x94}};
inline constexpr IID IID_IWICBitmapLock{0x00000123, 0xa8f2, 0x4877, {0xba, 0x0a, 0xfd, 0x2b, 0x66, 0x45, 0xfb, 0x94}};
inline constexpr IID IID_IWICBitmapEncoder{0x00000103, 0xa8f2, 0x4877, {0xba, 0x0a, 0xfd, 0x2b, 0x66, 0x45, 0xfb, 0x94}};
inline constexpr IID IID_IWICBitmapFrameEncode{0x00000105, 0xa8f2, 0x4877, {0xba, 0x0a, 0xfd, 0x2b, 0x66, 0x45, 0xfb, 0x94}};
inline constexpr IID IID_IWICFormatConverter{0x00000301, 0xa8f2, 0x4877, {0xba, 0x0a, 0xfd, 0x2b, 0x66, 0x45, 0xfb, 0x94}};
inline constexpr IID IID_IWICBitmapScaler{0x00000302, 0xa8f2, 0x4877, {0xba, 0x0a, 0xfd, 0x2b, 0x66, 0x45, 0xfb, 0x94}};
inline constexpr IID IID_IWICBitmapDecoder{0x9edde9e7, 0x8dee, 0x47ea, {0x99, 0xdf, 0xe6, 0xfa, 0xf2, 0xed, 0x44, 0xbf}};
inline constexpr IID IID_IWICBitmapFrameDecode{0x3b16811b, 0x6a43, 0x4ec9, {0xa8, 0x13, 0x3d, 0x93, 0x0c, 0x13, 0xb9, 0x40}};
inline constexpr IID IID_IWICStream{0x135ff860, 0x22b7, 0x4ddf, {0xb0, 0xf6, 0x21, 0x8f, 0x4f, 0x29, 0x9a, 0x43}};
inline constexpr IID IID_IWICComponentInfo{0x23bc3f0a, 0x698b, 0x4357, {0x88, 0x6b, 0xf2, 0x4d, 0x50, 0x67, 0x13, 0x34}};
inline constexpr IID IID_IWICFormatConverterInfo{0x9f34fb65, 0x13f4, 0x4f15, {0xbc, 0x57, 0x37, 0x26, 0xb5, 0xe5, 0x3d, 0x9f}};
inline constexpr IID IID_IWICBitmapCodecInfo{0xe87a44c4, 0xb76e, 0x4c47, {0x8b, 0x09, 0x29, 0x8e, 0xb1, 0x2a, 0x27, 0x14}};
inline constexpr IID IID_IWICBitmapEncoderInfo{0x94c9b4ee, 0xa09f, 0x4f92, {0x8a, 0x1e, 0x4a, 0x9b, 0xce, 0x7e, 0x76, 0xfb}};
inline constexpr IID IID_IWICBitmapDecoderInfo{0xd8cd007f, 0xd08f, 0x4191, {0x9b, 0xfc, 0x23, 0x6e, 0xa7, 0xf0, 0xe4, 0xb5}};
inline constexpr IID IID_IWICPixelFormatInfo{0xe8eda601, 0x3d48, 0x431a, {0xab, 0x44, 0x69, 0x05, 0x9b, 0xe8, 0x8b, 0xbe}};
inline constexpr IID IID_IWICPixelFormatInfo2{0xa9db33a2, 0xaf5f, 0x43c7, {0xb6, 0x79, 0x74, 0xf5, 0x98, 0x4b, 0x5a, 0xa4}};
inline constexpr IID IID_IWICBitmapClipper{0xe4fbcf03, 0x223d, 0x4e81, {0x93, 0x33, 0xd6, 0x35, 0x55, 0x6d, 0xd1, 0xb5}};
inline constexpr IID IID_IWICBitmapFlipRotator{0x5009834f, 0x2d6a, 0x41ce, {0x9e, 0x1b, 0x17, 0xc5, 0xaf, 0xf7, 0xa7, 0x82}};
inline constexpr IID IID_IWICColorContext{0x3c613a02, 0x34b2, 0x44ea, {0x9a, 0x7c, 0x45, 0xae, 0xa9, 0xc6, 0xfd, 0x6d}};
inline constexpr IID IID_IWICColorTransform{0xb66f034f, 0xd0e2, 0x40ab, {0xb4, 0x36, 0x6d, 0xe3, 0x9e, 0x32, 0x1a, 0x94}};
inline constexpr IID IID_IWICFastMetadataEncoder{0xb84e2c09, 0x78c9, 0x4ac4, {0x8b, 0xd3, 0x52, 0x4a, 0xe1, 0x66, 0x3a, 0x2f}};
inline constexpr IID IID_IWICMetadataQueryReader{0x30989668, 0xe1c9, 0x4597, {0xb3, 0x95, 0x45, 0x8e, 0xed, 0xb8, 0x08, 0xdf}};
inline constexpr IID IID_IWICMetadataQueryWriter{0xa721791a, 0x0def, 0x4d06, {0xbd, 0x91, 0x21, 0x18, 0xbf, 0x1d, 0xb1, 0x0a}};

struct IWICBitmapSource;
struct IWICBitmapEncoderInfo;
struct IWICBitmapDecoderInfo;
struct IWICBitmapFrameEncode;
struct IWICBitmapFrameDecode;

struct IWICPalette : IUnknown {
    virtual HRESULT InitializePredefined(WICBitmapPaletteType ePaletteType, BOOL fAddTransparentColor) = 0;
    virtual HRESULT InitializeCustom(WICColor* pColors, UINT cCount) = 0;
    virtual HRESULT InitializeFromBitmap(IWICBitmapSource* pISurface, UINT cCount, BOOL fAddTransparentColor) = 0;
    virtual HRESULT InitializeFromPalette(IWICPalette* pIPalette) = 0;
    virtual HRESULT GetType(WICBitmapPaletteType* pePaletteType) = 0;
    virtual HRESULT GetColorCount(UINT* pcCount) = 0;
    virtual HRESULT GetColors(UINT cCount, WICColor* pColors, UINT* pcActualColors) = 0;
    virtual HRESULT IsBlackWhite(BOOL* pfIsBlackWhite) = 0;
    virtual HRESULT IsGrayscale(BOOL* pfIsGrayscale) = 0;
    virtual HRESULT HasAlpha(BOOL* pfHasAlpha) = 0;

protected:
    ~IWICPalette() = default;
};
template <> struct InterfaceTraits<IWICPalette> : InterfaceTraitsOf<IUnknown, IID_IWICPalette> {};

struct IWICBitmapSource : IUnknown {
    virtual HRESULT GetSize(UINT* puiWidth, UINT* puiHeight) = 0;
    virtual HRESULT GetPixelFormat(WICPixelFormatGUID* pPixelFormat) = 0;
    virtual HRESULT GetResolution(double* pDpiX, double* pDpiY) = 0;
    virtual HRESULT CopyPalette(IWICPalette* pIPalette) = 0;
    virtual HRESULT CopyPixels(const WICRect* prc, UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer) = 0;

protected:
    ~IWICBitmapSource() = default;
};
template <> struct InterfaceTraits<IWICBitmapSource> : InterfaceTraitsOf<IUnknown, IID_IWICBitmapSource> {};

struct IWICFormatConverter : IWICBitmapSource {
    virtual HRESULT Initialize(IWICBitmapSource* pISource, REFWICPixelFormatGUID dstFormat, WICBitmapDitherType dither,
                               IWICPalette* pIPalette, double alphaThresholdPercent,
                               WICBitmapPaletteType paletteTranslate) = 0;
    virtual HRESULT CanConvert(REFWICPixelFormatGUID srcPixelFormat, REFWICPixelFormatGUID dstPixelFormat,
                               BOOL* pfCanConvert) = 0;

protected:
    ~IWICFormatConverter() = default;
};
template <> struct InterfaceTraits<IWICFormatConverter> : InterfaceTraitsOf<IWICBitmapSource, IID_IWICFormatConverter> {};

struct IWICBitmapScaler : IWICBitmapSource {
    virtual HRESULT Initialize(IWICBitmapSource* pISource, UINT uiWidth, UINT uiHeight,
                               WICBitmapInterpolationMode mode) = 0;

protected:
    ~IWICBitmapScaler() = default;
};
template <> struct InterfaceTraits<IWICBitmapScaler> : InterfaceTraitsOf<IWICBitmapSource, IID_IWICBitmapScaler> {};

struct IWICBitmapClipper : IWICBitmapSource {
    virtual HRESULT Initialize(IWICBitmapSource* pISource, const WICRect* prc) = 0;

protected:
    ~IWICBitmapClipper() = default;
};
template <> struct InterfaceTraits<IWICBitmapClipper> : InterfaceTraitsOf<IWICBitmapSource, IID_IWICBitmapClipper> {};

struct IWICBitmapFlipRotator : IWICBitmapSource {
    virtual HRESULT Initialize(IWICBitmapSource* pISource, WICBitmapTransformOptions options) = 0;

protected:
    ~IWICBitmapFlipRotator() = default;
};
template <> struct InterfaceTraits<IWICBitmapFlipRotator> : InterfaceTraitsOf<IWICBitmapSource, IID_IWICBitmapFlipRotator> {};

struct IWICBitmapLock : IUnknown {
    virtual HRESULT GetSize(UINT* puiWidth, UINT* puiHeight) = 0;
    virtual HRESULT GetStride(UINT* pcbStride) = 0;
    virtual HRESULT GetDataPointer(UINT* pcbBufferSize, WICInProcPointer* ppbData) = 0;
    virtual HRESULT GetPixelFormat(WICPixelFormatGUID* pPixelFormat) = 0;

protected:
    ~IWICBitmapLock() = default;
};
template <> struct InterfaceTraits<IWICBitmapLock> : InterfaceTraitsOf<IUnknown, IID_IWICBitmapLock> {};

struct IWICBitmap : IWICBitmapSource {
    virtual HRESULT Lock(const WICRect* prcLock, DWORD flags, IWICBitmapLock** ppILock) = 0;
    virtual HRESULT SetPalette(IWICPalette* pIPalette) = 0;
    virtual HRESULT SetResolution(double dpiX, double dpiY) = 0;

protected:
    ~IWICBitmap() = default;
};
template <> struct InterfaceTraits<IWICBitmap> : InterfaceTraitsOf<IWICBitmapSource, IID_IWICBitmap> {};

struct IWICColorContext : IUnknown {
    virtual HRESULT InitializeFromFilename(LPCWSTR wzFilename) = 0;
    virtual HRESULT InitializeFromMemory(const BYTE* pbBuffer, UINT cbBufferSize) = 0;
    virtual HRESULT InitializeFromExifColorSpace(UINT value) = 0;
    virtual HRESULT GetType(WICColorContextType* pType) = 0;
    virtual HRESULT GetProfileBytes(UINT cbBuffer, BYTE* pbBuffer, UINT* pcbActual) = 0;
    virtual HRESULT GetExifColorSpace(UINT* pValue) = 0;

protected:
    ~IWICColorContext() = default;
};
template <> struct InterfaceTraits<IWICColorContext> : InterfaceTraitsOf<IUnknown, IID_IWICColorContext> {};

struct IWICColorTransform : IWICBitmapSource {
    virtual HRESULT Initialize(IWICBitmapSource* pIBitmapSource, IWICColorContext* pIContextSource,
                               IWICColorContext* pIContextDest, REFWICPixelFormatGUID pixelFmtDest) = 0;

protected:
    ~IWICColorTransform() = default;
};
template <> struct InterfaceTraits<IWICColorTransform> : InterfaceTraitsOf<IWICBitmapSource, IID_IWICColorTransform> {};

struct IWICMetadataQueryReader : IUnknown {
    virtual HRESULT GetContainerFormat(GUID* pguidContainerFormat) = 0;
    virtual HRESULT GetLocation(UINT cchMaxLength, WCHAR* wzNamespace, UINT* pcchActualLength) = 0;
    virtual HRESULT GetMetadataByName(LPCWSTR wzName, PROPVARIANT* pvarValue) = 0;
    virtual HRESULT GetEnumerator(IEnumString** ppIEnumString) = 0;

protected:
    ~IWICMetadataQueryReader() = default;
};
template <> struct InterfaceTraits<IWICMetadataQueryReader> : InterfaceTraitsOf<IUnknown, IID_IWICMetadataQueryReader> {};

struct IWICMetadataQueryWriter : IWICMetadataQueryReader {
    virtual HRESULT SetMetadataByName(LPCWSTR wzName, const PROPVARIANT* pvarValue) = 0;
    virtual HRESULT RemoveMetadataByName(LPCWSTR wzName) = 0;

protected:
    ~IWICMetadataQueryWriter() = default;
};
template <> struct InterfaceTraits<IWICMetadataQueryWriter> : InterfaceTraitsOf<IWICMetadataQueryReader, IID_IWICMetadataQueryWriter> {};

struct IWICFastMetadataEncoder : IUnknown {
    virtual HRESULT Commit() = 0;
    virtual HRESULT GetMetadataQueryWriter(IWICMetadataQueryWriter** ppIMetadataQueryWriter) = 0;

protected:
    ~IWICFastMetadataEncoder() = default;
};
template <> struct InterfaceTraits<IWICFastMetadataEncoder> : InterfaceTraitsOf<IUnknown, IID_IWICFastMetadataEncoder> {};

struct IWICBitmapEncoder : IUnknown {
    virtual HRESULT Initialize(IStream* pIStream, WICBitmapEncoderCacheOption cacheOption) = 0;
    virtual HRESULT GetContainerFormat(GUID* pguidContainerFormat) = 0;
    virtual HRESULT GetEncoderInfo(IWICBitmapEncoderInfo** ppIEncoderInfo) = 0;
    virtual HRESULT SetColorContexts(UINT cCount, IWICColorContext** ppIColorContext) = 0;
    virtual HRESULT SetPalette(IWICPalette* pIPalette) = 0;
    virtual HRESULT SetThumbnail(IWICBitmapSource* pIThumbnail) = 0;
    virtual HRESULT SetPreview(IWICBitmapSource* pIPreview) = 0;
    virtual HRESULT CreateNewFrame(IWICBitmapFrameEncode** ppIFrameEncode, IPropertyBag2** ppIEncoderOptions) = 0;
    virtual HRESULT Commit() = 0;
    virtual HRESULT GetMetadataQueryWriter(IWICMetadataQueryWriter** ppIMetadataQueryWriter) = 0;

protected:
    ~IWICBitmapEncoder() = default;
};
template <> struct InterfaceTraits<IWICBitmapEncoder> : InterfaceTraitsOf<IUnknown, IID_IWICBitmapEncoder> {};

struct IWICBitmapFrameEncode : IUnknown {
    virtual HRESULT Initialize(IPropertyBag2* pIEncoderOptions) = 0;
    virtual HRESULT SetSize(UINT uiWidth, UINT uiHeight) = 0;
    virtual HRESULT SetResolution(double dpiX, double dpiY) = 0;
    virtual HRESULT SetPixelFormat(WICPixelFormatGUID* pPixelFormat) = 0;
    virtual HRESULT SetColorContexts(UINT cCount, IWICColorContext** ppIColorContext) = 0;
    virtual HRESULT SetPalette(IWICPalette* pIPalette) = 0;
    virtual HRESULT SetThumbnail(IWICBitmapSource* pIThumbnail) = 0;
    virtual HRESULT WritePixels(UINT lineCount, UINT cbStride, UINT cbBufferSize, BYTE* pbPixels) = 0;
    virtual HRESULT WriteSource(IWICBitmapSource* pIBitmapSource, WICRect* prc) = 0;
    virtual HRESULT Commit() = 0;
    virtual HRESULT GetMetadataQueryWriter(IWICMetadataQueryWriter** ppIMetadataQueryWriter) = 0;

protected:
    ~IWICBitmapFrameEncode() = default;
};
template <> struct InterfaceTraits<IWICBitmapFrameEncode> : InterfaceTraitsOf<IUnknown, IID_IWICBitmapFrameEncode> {};

struct IWICBitmapDecoder : IUnknown {
    virtual HRESULT QueryCapability(IStream* pIStream, DWORD* pdwCapability) = 0;
    virtual HRESULT Initialize(IStream* pIStream, WICDecodeOptions cacheOptions) = 0;
    virtual HRESULT GetContainerFormat(GUID* pguidContainerFormat) = 0;
    virtual HRESULT GetDecoderInfo(IWICBitmapDecoderInfo** ppIDecoderInfo) = 0;
    virtual HRESULT CopyPalette(IWICPalette* pIPalette) = 0;
    virtual HRESULT GetMetadataQueryReader(IWICMetadataQueryReader** ppIMetadataQueryReader) = 0;
    virtual HRESULT GetPreview(IWICBitmapSource** ppIBitmapSource) = 0;
    virtual HRESULT GetColorContexts(UINT cCount, IWICColorContext** ppIColorContexts, UINT* pcActualCount) = 0;
    virtual HRESULT GetThumbnail(IWICBitmapSource** ppIThumbnail) = 0;
    virtual HRESULT GetFrameCount(UINT* pCount) = 0;
    virtual HRESULT GetFrame(UINT index, IWICBitmapFrameDecode** ppIBitmapFrame) = 0;

protected:
    ~IWICBitmapDecoder() = default;
};
template <> struct InterfaceTraits<IWICBitmapDecoder> : InterfaceTraitsOf<IUnknown, IID_IWICBitmapDecoder> {};

struct IWICBitmapFrameDecode : IWICBitmapSource {
    virtual HRESULT GetMetadataQueryReader(IWICMetadataQueryReader** ppIMetadataQueryReader) = 0;
    virtual HRESULT GetColorContexts(UINT cCount, IWICColorContext** ppIColorContexts, UINT* pcActualCount) = 0;
    virtual HRESULT GetThumbnail(IWICBitmapSource** ppIThumbnail) = 0;

protected:
    ~IWICBitmapFrameDecode() = default;
};
template <> struct InterfaceTraits<IWICBitmapFrameDecode> : InterfaceTraitsOf<IWICBitmapSource, IID_IWICBitmapFrameDecode> {};

struct IWICComponentInfo : IUnknown {
    virtual HRESULT GetComponentType(WICComponentType* pType) = 0;
    virtual HRESULT GetCLSID(CLSID* pclsid) = 0;
    virtual HRESULT GetSigningStatus(DWORD* pStatus) = 0;
    virtual HRESULT GetAuthor(UINT cchAuthor, WCHAR* wzAuthor, UINT* pcchActual) = 0;
    virtual HRESULT GetVendorGUID(GUID* pguidVendor) = 0;
    virtual HRESULT GetVersion(UINT cchVersion, WCHAR* wzVersion, UINT* pcchActual) = 0;
    virtual HRESULT GetSpecVersion(UINT cchSpecVersion, WCHAR* wzSpecVersion, UINT* pcchActual) = 0;
    virtual HRESULT GetFriendlyName(UINT cchFriendlyName, WCHAR* wzFriendlyName, UINT* pcchActual) = 0;

protected:
    ~IWICComponentInfo() = default;
};
template <> struct InterfaceTraits<IWICComponentInfo> : InterfaceTraitsOf<IUnknown, IID_IWICComponentInfo> {};

struct IWICFormatConverterInfo : IWICComponentInfo {
    virtual HRESULT GetPixelFormats(UINT cFormats, WICPixelFormatGUID* pPixelFormatGUIDs, UINT* pcActual) = 0;
    virtual HRESULT CreateInstance(IWICFormatConverter** ppIConverter) = 0;

protected:
    ~IWICFormatConverterInfo() = default;
};
template <> struct InterfaceTraits<IWICFormatConverterInfo> : InterfaceTraitsOf<IWICComponentInfo, IID_IWICFormatConverterInfo> {};

struct IWICBitmapCodecInfo : IWICComponentInfo {
    virtual HRESULT GetContainerFormat(GUID* pguidContainerFormat) = 0;
    virtual HRESULT GetPixelFormats(UINT cFormats, GUID* pguidPixelFormats, UINT* pcActual) = 0;
    virtual HRESULT GetColorManagementVersion(UINT cchColorManagementVersion, WCHAR* wzColorManagementVersion,
                                              UINT* pcchActual) = 0;
    virtual HRESULT GetDeviceManufacturer(UINT cchDeviceManufacturer, WCHAR* wzDeviceManufacturer, UINT* pcchActual) = 0;
    virtual HRESULT GetDeviceModels(UINT cchDeviceModels, WCHAR* wzDeviceModels, UINT* pcchActual) = 0;
    virtual HRESULT GetMimeTypes(UINT cchMimeTypes, WCHAR* wzMimeTypes, UINT* pcchActual) = 0;
    virtual HRESULT GetFileExtensions(UINT cchFileExtensions, WCHAR* wzFileExtensions, UINT* pcchActual) = 0;
    virtual HRESULT DoesSupportAnimation(BOOL* pfSupportAnimation) = 0;
    virtual HRESULT DoesSupportChromakey(BOOL* pfSupportChromakey) = 0;
    virtual HRESULT DoesSupportLossless(BOOL* pfSupportLossless) = 0;
    virtual HRESULT DoesSupportMultiframe(BOOL* pfSupportMultiframe) = 0;
    virtual HRESULT MatchesMimeType(LPCWSTR wzMimeType, BOOL* pfMatches) = 0;

protected:
    ~IWICBitmapCodecInfo() = default;
};
template <> struct InterfaceTraits<IWICBitmapCodecInfo> : InterfaceTraitsOf<IWICComponentInfo, IID_IWICBitmapCodecInfo> {};

struct IWICBitmapEncoderInfo : IWICBitmapCodecInfo {
    virtual HRESULT CreateInstance(IWICBitmapEncoder** ppIBitmapEncoder) = 0;

protected:
    ~IWICBitmapEncoderInfo() = default;
};
template <> struct InterfaceTraits<IWICBitmapEncoderInfo> : InterfaceTraitsOf<IWICBitmapCodecInfo, IID_IWICBitmapEncoderInfo> {};

struct IWICBitmapDecoderInfo : IWICBitmapCodecInfo {
    virtual HRESULT GetPatterns(UINT cbSizePatterns, WICBitmapPattern* pPatterns, UINT* pcPatterns,
                                UINT* pcbPatternsActual) = 0;
    virtual HRESULT MatchesPattern(IStream* pIStream, BOOL* pfMatches) = 0;
    virtual HRESULT CreateInstance(IWICBitmapDecoder** ppIBitmapDecoder) = 0;

protected:
    ~IWICBitmapDecoderInfo() = default;
};
template <> struct InterfaceTraits<IWICBitmapDecoderInfo> : InterfaceTraitsOf<IWICBitmapCodecInfo, IID_IWICBitmapDecoderInfo> {};

struct IWICPixelFormatInfo : IWICComponentInfo {
    virtual HRESULT GetFormatGUID(GUID* pFormat) = 0;
    virtual HRESULT GetColorContext(IWICColorContext** ppIColorContext) = 0;
    virtual HRESULT GetBitsPerPixel(UINT* puiBitsPerPixel) = 0;
    virtual HRESULT GetChannelCount(UINT* puiChannelCount) = 0;
    virtual HRESULT GetChannelMask(UINT uiChannelIndex, UINT cbMaskBuffer, BYTE* pbMaskBuffer, UINT* pcbActual) = 0;

protected:
    ~IWICPixelFormatInfo() = default;
};
template <> struct InterfaceTraits<IWICPixelFormatInfo> : InterfaceTraitsOf<IWICComponentInfo, IID_IWICPixelFormatInfo> {};

struct IWICPixelFormatInfo2 : IWICPixelFormatInfo {
    virtual HRESULT SupportsTransparency(BOOL* pfSupportsTransparency) = 0;
    virtual HRESULT GetNumericRepresentation(WICPixelFormatNumericRepresentation* pNumericRepresentation) = 0;

protected:
    ~IWICPixelFormatInfo2() = default;
};
template <> struct InterfaceTraits<IWICPixelFormatInfo2> : InterfaceTraitsOf<IWICPixelFormatInfo, IID_IWICPixelFormatInfo2> {};

struct IWICStream : IStream {
    virtual HRESULT InitializeFromIStream(IStream* pIStream) = 0;
    virtual HRESULT InitializeFromFilename(LPCWSTR wzFileName, DWORD dwDesiredAccess) = 0;
    virtual HRESULT InitializeFromMemory(WICInProcPointer pbBuffer, DWORD cbBufferSize) = 0;
    virtual HRESULT InitializeFromIStreamRegion(IStream* pIStream, ULARGE_INTEGER ulOffset, ULARGE_INTEGER ulMaxSize) = 0;

protected:
    ~IWICStream() = default;
};
template <> struct InterfaceTraits<IWICStream> : InterfaceTraitsOf<IStream, IID_IWICStream> {};

struct IWICImagingFactory : IUnknown {
    virtual HRESULT CreateDecoderFromFilename(LPCWSTR wzFilename, const GUID* pguidVendor, DWORD dwDesiredAccess,
                                              WICDecodeOptions metadataOptions, IWICBitmapDecoder** ppIDecoder) = 0;
    virtual HRESULT CreateDecoderFromStream(IStream* pIStream, const GUID* pguidVendor, WICDecodeOptions metadataOptions,
                                            IWICBitmapDecoder** ppIDecoder) = 0;
    virtual HRESULT CreateDecoderFromFileHandle(ULONG_PTR hFile, const GUID* pguidVendor,
                                                WICDecodeOptions metadataOptions, IWICBitmapDecoder** ppIDecoder) = 0;
    virtual HRESULT CreateComponentInfo(REFCLSID clsidComponent, IWICComponentInfo** ppIInfo) = 0;
    virtual HRESULT CreateDecoder(REFGUID guidContainerFormat, const GUID* pguidVendor,
                                  IWICBitmapDecoder** ppIDecoder) = 0;
    virtual HRESULT CreateEncoder(REFGUID guidContainerFormat, const GUID* pguidVendor,
                                  IWICBitmapEncoder** ppIEncoder) = 0;
    virtual HRESULT CreatePalette(IWICPalette** ppIPalette) = 0;
    virtual HRESULT CreateFormatConverter(IWICFormatConverter** ppIFormatConverter) = 0;
    virtual HRESULT CreateBitmapScaler(IWICBitmapScaler** ppIBitmapScaler) = 0;
    virtual HRESULT CreateBitmapClipper(IWICBitmapClipper** ppIBitmapClipper) = 0;
    virtual HRESULT CreateBitmapFlipRotator(IWICBitmapFlipRotator** ppIBitmapFlipRotator) = 0;
    virtual HRESULT CreateStream(IWICStream** ppIWICStream) = 0;
    virtual HRESULT CreateColorContext(IWICColorContext** ppIWICColorContext) = 0;
    virtual HRESULT CreateColorTransformer(IWICColorTransform** ppIWICColorTransform) = 0;
    virtual HRESULT CreateBitmap(UINT uiWidth, UINT uiHeight, REFWICPixelFormatGUID pixelFormat,
                                 WICBitmapCreateCacheOption option, IWICBitmap** ppIBitmap) = 0;
    virtual HRESULT CreateBitmapFromSource(IWICBitmapSource* pIBitmapSource, WICBitmapCreateCacheOption option,
                                           IWICBitmap** ppIBitmap) = 0;
    virtual HRESULT CreateBitmapFromSourceRect(IWICBitmapSource* pIBitmapSource, UINT x, UINT y, UINT width,
                                               UINT height, IWICBitmap** ppIBitmap) = 0;
    virtual HRESULT CreateBitmapFromMemory(UINT uiWidth, UINT uiHeight, REFWICPixelFormatGUID pixelFormat,
                                           UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer,
                                           IWICBitmap** ppIBitmap) = 0;
    virtual HRESULT CreateBitmapFromHBITMAP(HBITMAP hBitmap, HPALETTE hPalette, WICBitmapAlphaChannelOption options,
                                            IWICBitmap** ppIBitmap) = 0;
    virtual HRESULT CreateBitmapFromHICON(HICON hIcon, IWICBitmap** ppIBitmap) = 0;
    virtual HRESULT CreateComponentEnumerator(DWORD componentTypes, DWORD options, IEnumUnknown** ppIEnumUnknown) = 0;
    virtual HRESULT CreateFastMetadataEncoderFromDecoder(IWICBitmapDecoder* pIDecoder,
                                                         IWICFastMetadataEncoder** ppIFastEncoder) = 0;
    virtual HRESULT CreateFastMetadataEncoderFromFrameDecode(IWICBitmapFrameDecode* pIFrameDecoder,
                                                             IWICFastMetadataEncoder** ppIFastEncoder) = 0;
    virtual HRESULT CreateQueryWriter(REFGUID guidMetadataFormat, const GUID* pguidVendor,
                                      IWICMetadataQueryWriter** ppIQueryWriter) = 0;
    virtual HRESULT CreateQueryWriterFromReader(IWICMetadataQueryReader* pIQueryReader, const GUID* pguidVendor,
                                                IWICMetadataQueryWriter** ppIQueryWriter) = 0;

protected:
    ~IWICImagingFactory() = default;
};
template <> struct InterfaceTraits<IWICImagingFactory> : InterfaceTraitsOf<IUnknown, IID_IWICImagingFactory> {};
