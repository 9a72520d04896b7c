// The fixture of the decoding tests: an apartment, the imaging factory, memory streams, bitmaps,
// encodes through the stand-in's encoders and pixel reads of any bitmap source.
#pragma once

#include "support/ComApartment.h"

#include <wic/Reference.h>

#include <wincodec.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace DecodeTesting {

using StandIn::Wic::Reference;

// Stands in for an out pointer the callee has not touched yet.
template <class T>
T* Unset()
{
    return reinterpret_cast<T*>(std::uintptr_t{0x1});
}

// A source's pixels: rows of WIC's default stride for the format.
struct Pixels {
    UINT width = 0;
    UINT height = 0;
    GUID format{};
    UINT stride = 0;
    std::vector<BYTE> bytes{};
};

// Bytes in one row of width pixels of the format, and WIC's stride for it.
UINT RowBytes(REFWICPixelFormatGUID format, UINT width);
UINT DefaultStride(REFWICPixelFormatGUID format, UINT width);

// A pattern that varies in every byte of every row; the bytes past each row's pixels are zero.
Pixels Pattern(UINT width, UINT height, REFWICPixelFormatGUID format);

// The whole source, copied at the default stride (an empty result, and a test failure, when it fails).
Pixels ReadPixels(IWICBitmapSource* source);

// The row's pixel bytes, without the padding.
std::vector<BYTE> Row(const Pixels& pixels, UINT y);

// Where the stream stands.
ULONGLONG Position(IStream* stream);

// One encoder option as a caller writes it into the frame's bag.
struct EncodeOption {
    const wchar_t* name;
    VARIANT value;
};

EncodeOption BoolOption(const wchar_t* name, bool value);

class DecodeTest : public Testing::ComTest {
protected:
    void SetUp() override;
    void TearDown() override;

    IWICImagingFactory* Factory() const { return m_factory.get(); }

    // An object the factory makes with one of its argument-free creators; the creation must succeed.
    template <class Interface>
    Reference<Interface> Create(HRESULT (IWICImagingFactory::*creator)(Interface**)) const
    {
        Reference<Interface> created;
        EXPECT_EQ((Factory()->*creator)(created.Receive()), S_OK);
        return created;
    }

    Reference<IWICStream> MemoryStream(std::vector<BYTE>& bytes);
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

    Reference<IWICBitmap> MakeBitmap(const Pixels& pixels);
    Reference<IWICPalette> MakePalette(std::vector<WICColor> colours);
    Reference<IWICBitmapClipper> MakeClipper() const { return Create(&IWICImagingFactory::CreateBitmapClipper); }
    Reference<IWICFormatConverter> MakeConverter() const { return Create(&IWICImagingFactory::CreateFormatConverter); }
    Reference<IWICColorContext> MakeColorContext() const { return Create(&IWICImagingFactory::CreateColorContext); }
    std::vector<WICColor> ColoursOf(IWICPalette* palette);
    std::vector<WICColor> PaletteOf(IWICBitmapSource* source);

    // The source encoded as one frame in the container's nearest format to the source's, with the
    // options; written receives that format.
    std::vector<BYTE> Encode(REFGUID container, IWICBitmapSource* source, const std::vector<EncodeOption>& options = {},
                             GUID* written = nullptr);

    // A converter over the source; its initialisation must succeed.
    Reference<IWICFormatConverter> Convert(IWICBitmapSource* source, REFWICPixelFormatGUID format,
                                           IWICPalette* palette = nullptr,
                                           WICBitmapPaletteType paletteType = WICBitmapPaletteTypeCustom);

private:
    Reference<IWICImagingFactory> m_factory;
};

} // namespace DecodeTesting
