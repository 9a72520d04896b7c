// The fixture of the tests against the imaging stand-in: an apartment, the imaging factory,
// bitmaps, palettes, memory streams and one-call encodes through the factory's objects.
#pragma once

#include <standin/Reference.h>

#include <objbase.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

using StandIn::Reference;

// Stands in for an out pointer the callee has not touched yet.
template <class T>
T* Unset()
{
    return reinterpret_cast<T*>(std::uintptr_t{0x1});
}

// Pixels of a test image: rows of stride bytes.
struct Pixels {
    UINT width = 0;
    UINT height = 0;
    GUID format{};
    UINT stride = 0;
    std::vector<BYTE> bytes{};
};

// One encoder option as a caller writes it into the frame's bag.
struct EncodeOption {
    std::wstring name;
    VARIANT value;
};

EncodeOption BoolOption(const wchar_t* name, bool value);
EncodeOption ByteOption(const wchar_t* name, BYTE value);
EncodeOption FloatOption(const wchar_t* name, float value);

// Writes the one option into the bag; the bag's answer.
HRESULT WriteOption(IPropertyBag2* bag, EncodeOption option);

// Settings of one encode. format: what SetPixelFormat asks for (the source's when null).
struct EncodeRequest {
    GUID container;
    std::vector<EncodeOption> options;
    const GUID* format = nullptr;
    std::size_t bufferSize = 1 << 22;
    double dpi = 0.0; // SetResolution when positive
};

// What an encode gave: the first result other than S_OK (S_OK when none) and the bytes written.
struct Encoded {
    HRESULT hr = S_OK;
    std::vector<BYTE> bytes;
};

// The palette's colours (none, and a test failure, when it cannot tell them).
std::vector<WICColor> ColoursOf(IWICPalette* palette);

// The stream's position: the bytes an encoder wrote into a fresh stream.
ULONGLONG Position(IStream* stream);

class ImagingTest : public testing::Test {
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

    Reference<IWICBitmap> MakeBitmap(const Pixels& pixels);
    Reference<IWICBitmap> MakeBitmap(const Pixels& pixels, std::vector<WICColor> palette);
    Reference<IWICPalette> MakePalette(std::vector<WICColor> colours);
    Reference<IWICStream> MemoryStream(std::vector<BYTE>& buffer);
    // The factory's encoder for the container, initialised on the stream unless it is null.
    Reference<IWICBitmapEncoder> MakeEncoder(REFGUID container, IStream* stream);

    // CreateEncoder, Initialize, CreateNewFrame, the options, frame Initialize, SetSize,
    // SetResolution, SetPixelFormat, WriteSource of the whole source, both Commits; stops at the
    // first result other than S_OK. written receives the format SetPixelFormat answered.
    Encoded Encode(IWICBitmapSource* source, const EncodeRequest& request, GUID* written = nullptr);

private:
    Reference<IWICImagingFactory> m_factory;
};

} // namespace Testing
