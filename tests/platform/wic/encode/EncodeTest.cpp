#include "EncodeTest.h"

#include <wic/formats/PixelFormatTable.h>

namespace EncodeTesting {

Option BoolOption(const wchar_t* name, bool value)
{
    Option option{name, {}};
    VariantInit(&option.value);
    option.value.vt = VT_BOOL;
    option.value.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return option;
}

Option ByteOption(const wchar_t* name, BYTE value)
{
    Option option{name, {}};
    VariantInit(&option.value);
    option.value.vt = VT_UI1;
    option.value.bVal = value;
    return option;
}

Option FloatOption(const wchar_t* name, float value)
{
    Option option{name, {}};
    VariantInit(&option.value);
    option.value.vt = VT_R4;
    option.value.fltVal = value;
    return option;
}

Pixels Pattern(UINT width, UINT height, REFWICPixelFormatGUID format)
{
    const StandIn::Wic::PixelFormatDescription* description = StandIn::Wic::FindPixelFormatDescription(format);
    const auto stride = static_cast<UINT>(StandIn::Wic::DefaultStride(*description, width));
    Pixels pixels{width, height, format, stride, std::vector<BYTE>(std::size_t{stride} * height)};
    for (UINT y = 0; y < height; ++y) {
        for (UINT i = 0; i < stride; ++i)
            pixels.bytes[std::size_t{y} * stride + i] = static_cast<BYTE>(i * 7 + y * 13 + (i * y) % 5);
    }
    return pixels;
}

void EncodeTest::SetUp()
{
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    ASSERT_EQ(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                               reinterpret_cast<void**>(m_factory.Receive())),
              S_OK);
}

void EncodeTest::TearDown()
{
    m_factory = Reference<IWICImagingFactory>();
    CoUninitialize();
}

Reference<IWICBitmap> EncodeTest::MakeBitmap(const Pixels& pixels)
{
    Reference<IWICBitmap> bitmap;
    std::vector<BYTE> copy = pixels.bytes;
    EXPECT_EQ(Factory()->CreateBitmapFromMemory(pixels.width, pixels.height, pixels.format, pixels.stride,
                                                static_cast<UINT>(copy.size()), copy.data(), bitmap.Receive()),
              S_OK);
    return bitmap;
}

Reference<IWICBitmap> EncodeTest::MakeBitmap(const Pixels& pixels, const std::vector<WICColor>& palette)
{
    Reference<IWICBitmap> bitmap = MakeBitmap(pixels);
    const Reference<IWICPalette> colours = MakePalette(palette);
    EXPECT_EQ(bitmap->SetPalette(colours.get()), S_OK);
    return bitmap;
}

Reference<IWICPalette> EncodeTest::MakePalette(const std::vector<WICColor>& colours)
{
    Reference<IWICPalette> palette;
    EXPECT_EQ(Factory()->CreatePalette(palette.Receive()), S_OK);
    std::vector<WICColor> copy = colours;
    EXPECT_EQ(palette->InitializeCustom(copy.data(), static_cast<UINT>(copy.size())), S_OK);
    return palette;
}

Reference<IWICStream> EncodeTest::MemoryStream(std::vector<BYTE>& buffer)
{
    Reference<IWICStream> stream;
    EXPECT_EQ(Factory()->CreateStream(stream.Receive()), S_OK);
    EXPECT_EQ(stream->InitializeFromMemory(buffer.data(), static_cast<DWORD>(buffer.size())), S_OK);
    return stream;
}

Reference<IWICBitmapEncoder> EncodeTest::MakeEncoder(REFGUID container, IStream* stream)
{
    Reference<IWICBitmapEncoder> encoder;
    EXPECT_EQ(Factory()->CreateEncoder(container, nullptr, encoder.Receive()), S_OK);
    if (encoder && stream != nullptr) {
        EXPECT_EQ(encoder->Initialize(stream, WICBitmapEncoderNoCache), S_OK);
    }
    return encoder;
}

Encoded EncodeTest::Encode(IWICBitmapSource* source, const EncodeRequest& request, GUID* written)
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
    if (SUCCEEDED(hr))
        hr = source->GetPixelFormat(&format);
    if (request.format != nullptr)
        format = *request.format;
    if (SUCCEEDED(hr))
        hr = Factory()->CreateEncoder(request.container, nullptr, encoder.Receive());
    if (SUCCEEDED(hr))
        hr = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache);
    if (SUCCEEDED(hr))
        hr = encoder->CreateNewFrame(frame.Receive(), bag.Receive());
    for (const Option& option : request.options) {
        if (FAILED(hr))
            break;
        PROPBAG2 key{};
        key.vt = option.value.vt;
        key.pstrName = const_cast<LPOLESTR>(option.name.c_str());
        VARIANT value = option.value;
        hr = bag->Write(1, &key, &value);
    }
    if (SUCCEEDED(hr))
        hr = frame->Initialize(bag.get());
    if (SUCCEEDED(hr))
        hr = frame->SetSize(width, height);
    if (SUCCEEDED(hr) && request.dpi > 0.0)
        hr = frame->SetResolution(request.dpi, request.dpi);
    if (SUCCEEDED(hr))
        hr = frame->SetPixelFormat(&format);
    if (SUCCEEDED(hr) && written != nullptr)
        *written = format;
    if (SUCCEEDED(hr))
        hr = frame->WriteSource(source, nullptr);
    if (SUCCEEDED(hr))
        hr = frame->Commit();
    if (SUCCEEDED(hr))
        hr = encoder->Commit();
    result.hr = hr;
    if (SUCCEEDED(hr))
        result.bytes.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(Position(stream.get())));
    return result;
}

ULONGLONG Position(IStream* stream)
{
    LARGE_INTEGER none{};
    ULARGE_INTEGER position{};
    EXPECT_EQ(stream->Seek(none, STREAM_SEEK_CUR, &position), S_OK);
    return position.QuadPart;
}

} // namespace EncodeTesting
