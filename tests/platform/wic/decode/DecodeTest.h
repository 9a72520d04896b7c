// The fixture of the decoding tests: the shared imaging fixture with decoders, converters, clippers
// and pixel reads of any bitmap source.
#pragma once

#include "support/ImagingTest.h"

#include <wincodec.h>

#include <vector>

namespace DecodeTesting {

using Testing::BoolOption;
using Testing::ColoursOf;
using Testing::Encoded;
using Testing::EncodeOption;
using Testing::Pixels;
using Testing::Position;
using Testing::Reference;
using Testing::Unset;

// Bytes in one row of width pixels of the format, and WIC's stride for it.
UINT RowBytes(REFWICPixelFormatGUID format, UINT width);
UINT DefaultStride(REFWICPixelFormatGUID format, UINT width);

// A pattern that varies in every byte of every row; the bytes past each row's pixels are zero.
Pixels Pattern(UINT width, UINT height, REFWICPixelFormatGUID format);

// The whole source, copied at the default stride (an empty result, and a test failure, when it fails).
Pixels ReadPixels(IWICBitmapSource* source);

// The row's pixel bytes, without the padding.
std::vector<BYTE> Row(const Pixels& pixels, UINT y);

class DecodeTest : public Testing::ImagingTest {
protected:
    // The decoder the factory picks for the stream from where it stands; the creation's result must
    // be expected.
    Reference<IWICBitmapDecoder> DecodeStream(IStream* stream, HRESULT expected = S_OK);
    // The decoder the factory picks for the bytes; the creation's result must be expected.
    Reference<IWICBitmapDecoder> Decode(std::vector<BYTE> bytes, HRESULT expected = S_OK);
    Reference<IWICBitmapFrameDecode> Frame(IWICBitmapDecoder* decoder, UINT index = 0);
    // The first frame's pixels.
    Pixels DecodePixels(std::vector<BYTE> bytes);
    // The first frame's palette.
    std::vector<WICColor> DecodePalette(std::vector<BYTE> bytes);

    Reference<IWICBitmapClipper> MakeClipper() const { return Create(&IWICImagingFactory::CreateBitmapClipper); }
    Reference<IWICFormatConverter> MakeConverter() const { return Create(&IWICImagingFactory::CreateFormatConverter); }
    Reference<IWICColorContext> MakeColorContext() const { return Create(&IWICImagingFactory::CreateColorContext); }
    std::vector<WICColor> PaletteOf(IWICBitmapSource* source);

    // A converter over the source; its initialisation must succeed.
    Reference<IWICFormatConverter> Convert(IWICBitmapSource* source, REFWICPixelFormatGUID format,
                                           IWICPalette* palette = nullptr,
                                           WICBitmapPaletteType paletteType = WICBitmapPaletteTypeCustom);
};

} // namespace DecodeTesting
