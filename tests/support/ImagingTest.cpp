#include "ImagingTest.h"

#include <oleauto.h>

#include <utility>

namespace Testing {
namespace {

// An option of the variant type whose value fill sets.
template <class Fill>
EncodeOption MakeOption(const wchar_t* name, VARTYPE type, Fill fill)
{
    EncodeOption option{name, {}};
    VariantInit(&option.value);
    option.value.vt = type;
    fill(option.value);
    return option;
}

} // namespace

EncodeOption BoolOption(const wchar_t* name, bool value)
{
    return MakeOption(name, VT_BOOL, [&](VARIANT& v) { v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; });
}

EncodeOption ByteOption(const wchar_t* name, BYTE value)
{
    return MakeOption(name, VT_UI1, [&](VARIANT& v) { v.bVal = value; });
}

EncodeOption FloatOption(const wchar_t* name, float value)
{
    return MakeOption(name, VT_R4, [&](VARIANT& v) { v.fltVal = value; });
}

HRESULT WriteOption(IPropertyBag2* bag, EncodeOption option)
{
    PROPBAG2 key{};
    key.vt = option.value.vt;
    key.pstrName = option.name.data();
    return bag->Write(1, &key, &option.value);
}

std::vector<WICColor> ColoursOf(IWICPalette* palette)
{
    UINT count = 0;
    EXPECT_EQ(palette->GetColorCount(&count), S_OK);
    std::vector<WICColor> colours(count);
    UINT actual = 0;
    if (count != 0) {
        EXPECT_EQ(palette->GetColors(count, colours.data(), &actual), S_OK);
    }
    colours.resize(actual);
    return colours;
}

ULONGLONG Position(IStream* stream)
{
    LARGE_INTEGER none{};
    ULARGE_INTEGER position{};
    EXPECT_EQ(stream->Seek(none, STREAM_SEEK_CUR, &position), S_OK);
    return position.QuadPart;
}

void ImagingTest::SetUp()
{
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    ASSERT_EQ(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                               reinterpret_cast<void**>(m_factory.Receive())),
              S_OK);
}

void ImagingTest::TearDown()
{
    m_factory = Reference<IWICImagingFactory>();
    CoUninitialize();
}

Reference<IWICBitmap> ImagingTest::MakeBitmap(const Pixels& pixels)
{
    Reference<IWICBitmap> bitmap;
    std::vector<BYTE> copy = pixels.bytes;
    EXPECT_EQ(Factory()->CreateBitmapFromMemory(pixels.width, pixels.height, pixels.format, pixels.stride,
                                                static_cast<UINT>(copy.size()), copy.data(), bitmap.Receive()),
              S_OK);
    return bitmap;
}

Reference<IWICBitmap> ImagingTest::MakeBitmap(const Pixels& pixels, std::vector<WICColor> palette)
{
    Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    const Reference<IWICPalette> colours = MakePalette(std::move(palette));
    EXPECT_EQ(bitmap->SetPalette(colours.get()), S_OK);
    return bitmap;
}

Reference<IWICPalette> ImagingTest::MakePalette(std::vector<WICColor> colours)
{
    const Reference<IWICPalette> palette = Create(&IWICImagingFactory::CreatePalette);
    EXPECT_EQ(palette->InitializeCustom(colours.data(), static_cast<UINT>(colours.size())), S_OK);
    return palette;
}

Reference<IWICStream> ImagingTest::MemoryStream(std::vector<BYTE>& buffer)
{
    const Reference<IWICStream> stream = Create(&IWICImagingFactory::CreateStream);
    EXPECT_EQ(stream->InitializeFromMemory(buffer.data(), static_cast<DWORD>(buffer.size())), S_OK);
    return stream;
}

Reference<IWICBitmapEncoder> ImagingTest::MakeEncoder(REFGUID container, IStream* stream)
{
    Reference<IWICBitmapEncoder> encoder;
    EXPECT_EQ(Factory()->CreateEncoder(container, nullptr, encoder.Receive()), S_OK);
    if (encoder && stream != nullptr) {
        EXPECT_EQ(encoder->Initialize(stream, WICBitmapEncoderNoCache), S_OK);
    }
    return encoder;
}

Encoded ImagingTest::Encode(IWICBitmapSource* source, const EncodeRequest& request, GUID* written)
{
    Encoded result;
    std::vector<BYTE> buffer(request.bufferSize);
    const Reference<IWICStream> stream = MemoryStream(buffer);
    Reference<IWICBitmapEncoder> encoder;
    Reference<IWICBitmapFrameEncode> frame;
    Reference<IPropertyBag2> bag;
    UINT width = 0;
    UINT height = 0;
    GUID format{};
    HRESULT hr = source->GetSize(&width, &height);
    if (hr == S_OK)
        hr = source->GetPixelFormat(&format);
    if (request.format != nullptr)
        format = *request.format;
    if (hr == S_OK)
        hr = Factory()->CreateEncoder(request.container, nullptr, encoder.Receive());
    if (hr == S_OK)
        hr = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache);
    if (hr == S_OK)
        hr = encoder->CreateNewFrame(frame.Receive(), bag.Receive());
    for (const EncodeOption& option : request.options) {
        if (hr != S_OK)
            break;
        hr = WriteOption(bag.get(), option);
    }
    if (hr == S_OK)
        hr = frame->Initialize(bag.get());
    if (hr == S_OK)
        hr = frame->SetSize(width, height);
    if (hr == S_OK && request.dpi > 0.0)
        hr = frame->SetResolution(request.dpi, request.dpi);
    if (hr == S_OK)
        hr = frame->SetPixelFormat(&format);
    if (hr == S_OK && written != nullptr)
        *written = format;
    if (hr == S_OK)
        hr = frame->WriteSource(source, nullptr);
    if (hr == S_OK)
        hr = frame->Commit();
    if (hr == S_OK)
        hr = encoder->Commit();
    result.hr = hr;
    if (hr == S_OK)
        result.bytes.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(Position(stream.get())));
    return result;
}

} // namespace Testing
