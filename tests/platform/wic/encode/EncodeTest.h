// The fixture of the encoding tests: an apartment, the imaging factory, bitmaps, memory streams
// and one-call encodes through the factory's objects.
#pragma once

#include <wic/Reference.h>

#include <objbase.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EncodeTesting {

using StandIn::Wic::Reference;

// One encoder option as a caller writes it into the frame's bag.
struct Option {
    std::wstring name;
    VARIANT value;
};

Option BoolOption(const wchar_t* name, bool value);
Option ByteOption(const wchar_t* name, BYTE value);
Option FloatOption(const wchar_t* name, float value);

// What an encode gave: the first failure (S_OK when none) and the bytes written.
struct Encoded {
    HRESULT hr = S_OK;
    std::vector<BYTE> bytes;
};

// Settings of one encode. format: what SetPixelFormat asks for (the source's when null).
struct EncodeRequest {
    GUID container;
    std::vector<Option> options;
    const GUID* format = nullptr;
    std::size_t bufferSize = 1 << 22;
    double dpi = 0.0; // SetResolution when positive
};

// Pixels of a test image: rows of stride bytes.
struct Pixels {
    UINT width;
    UINT height;
    GUID format;
    UINT stride;
    std::vector<BYTE> bytes;
};

// A pattern that varies in every channel and row: byte i of row y is a fixed function of (i, y).
Pixels Pattern(UINT width, UINT height, REFWICPixelFormatGUID format);

class EncodeTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    IWICImagingFactory* Factory() const { return m_factory.get(); }

    Reference<IWICBitmap> MakeBitmap(const Pixels& pixels);
    Reference<IWICBitmap> MakeBitmap(const Pixels& pixels, const std::vector<WICColor>& palette);
    Reference<IWICPalette> MakePalette(const std::vector<WICColor>& colours);
    Reference<IWICStream> MemoryStream(std::vector<BYTE>& buffer);
    Reference<IWICBitmapEncoder> MakeEncoder(REFGUID container, IStream* stream);

    // CreateEncoder, Initialize, CreateNewFrame, the options, frame Initialize, SetSize,
    // SetPixelFormat, WriteSource of the whole source, both Commits; stops at the first failure.
    Encoded Encode(IWICBitmapSource* source, const EncodeRequest& request, GUID* written = nullptr);

private:
    Reference<IWICImagingFactory> m_factory;
};

// The stream's position: the bytes an encoder wrote into a fresh stream.
ULONGLONG Position(IStream* stream);

} // namespace EncodeTesting
