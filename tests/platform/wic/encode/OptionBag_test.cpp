#include "EncodeTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace EncodeTesting {
namespace {

struct PublishedOption {
    const wchar_t* name;
    VARTYPE type;
};

struct ContainerOptions {
    GUID container;
    const char* what;
    std::vector<PublishedOption> options;
};

const ContainerOptions containerOptions[] = {
    {GUID_ContainerFormatBmp, "BMP", {{L"EnableV5Header32bppBGRA", VT_BOOL}}},
    {GUID_ContainerFormatPng, "PNG", {{L"InterlaceOption", VT_BOOL}, {L"FilterOption", VT_UI1}}},
    {GUID_ContainerFormatJpeg,
     "JPEG",
     {{L"ImageQuality", VT_R4}, {L"BitmapTransform", VT_UI1}, {L"JpegYCrCbSubsampling", VT_UI1}, {L"SuppressApp0", VT_BOOL}}},
};

class OptionBagTest : public EncodeTest {
protected:
    Reference<IPropertyBag2> BagOf(REFGUID container)
    {
        m_stream = MemoryStream(m_buffer);
        m_encoder = MakeEncoder(container, m_stream.get());
        Reference<IPropertyBag2> bag;
        EXPECT_EQ(m_encoder->CreateNewFrame(m_frame.Receive(), bag.Receive()), S_OK);
        return bag;
    }

    IWICBitmapFrameEncode* Frame() const { return m_frame.get(); }

    void TearDown() override
    {
        m_frame = Reference<IWICBitmapFrameEncode>();
        m_encoder = Reference<IWICBitmapEncoder>();
        m_stream = Reference<IWICStream>();
        EncodeTest::TearDown();
    }

private:
    std::vector<BYTE> m_buffer = std::vector<BYTE>(64);
    Reference<IWICStream> m_stream;
    Reference<IWICBitmapEncoder> m_encoder;
    Reference<IWICBitmapFrameEncode> m_frame;
};

// The value read back under name, with the call's and the property's results.
struct ReadBack {
    HRESULT call;
    HRESULT property;
    VARIANT value;
};

ReadBack ReadOne(IPropertyBag2* bag, const wchar_t* name)
{
    std::wstring copy = name;
    PROPBAG2 key{};
    key.pstrName = copy.data();
    ReadBack read{};
    read.call = bag->Read(1, &key, nullptr, &read.value, &read.property);
    return read;
}

TEST_F(OptionBagTest, EachContainerPublishesItsOptionsInOrder)
{
    for (const ContainerOptions& expected : containerOptions) {
        const Reference<IPropertyBag2> bag = BagOf(expected.container);
        ULONG count = 0;
        ASSERT_EQ(bag->CountProperties(&count), S_OK);
        ASSERT_EQ(count, expected.options.size()) << expected.what;
        std::vector<PROPBAG2> infos(count);
        ULONG delivered = 0;
        ASSERT_EQ(bag->GetPropertyInfo(0, count, infos.data(), &delivered), S_OK);
        ASSERT_EQ(delivered, count);
        for (ULONG index = 0; index < count; ++index) {
            EXPECT_EQ(std::wstring(infos[index].pstrName), expected.options[index].name) << expected.what;
            EXPECT_EQ(infos[index].vt, expected.options[index].type) << expected.what;
            EXPECT_EQ(infos[index].dwType, DWORD{PROPBAG2_TYPE_DATA});
            CoTaskMemFree(infos[index].pstrName);
        }
    }
}

TEST_F(OptionBagTest, PropertyInfoFromAnIndexDeliversWhatIsLeft)
{
    const Reference<IPropertyBag2> bag = BagOf(GUID_ContainerFormatJpeg);
    std::vector<PROPBAG2> infos(8);
    ULONG delivered = 0;
    ASSERT_EQ(bag->GetPropertyInfo(2, 8, infos.data(), &delivered), S_OK);
    ASSERT_EQ(delivered, 2u);
    EXPECT_EQ(std::wstring(infos[0].pstrName), L"JpegYCrCbSubsampling");
    for (ULONG index = 0; index < delivered; ++index)
        CoTaskMemFree(infos[index].pstrName);
    EXPECT_EQ(bag->GetPropertyInfo(4, 1, infos.data(), &delivered), E_INVALIDARG);
    EXPECT_EQ(delivered, 0u);
}

TEST_F(OptionBagTest, DefaultsAreThePublishedOnes)
{
    const Reference<IPropertyBag2> jpeg = BagOf(GUID_ContainerFormatJpeg);
    ReadBack quality = ReadOne(jpeg.get(), L"ImageQuality");
    ASSERT_EQ(quality.call, S_OK);
    EXPECT_EQ(quality.property, S_OK);
    EXPECT_EQ(quality.value.vt, VT_R4);
    EXPECT_FLOAT_EQ(quality.value.fltVal, 0.9f);
    ReadBack app0 = ReadOne(jpeg.get(), L"SuppressApp0");
    EXPECT_EQ(app0.value.vt, VT_BOOL);
    EXPECT_EQ(app0.value.boolVal, VARIANT_FALSE);
    const Reference<IPropertyBag2> png = BagOf(GUID_ContainerFormatPng);
    ReadBack filter = ReadOne(png.get(), L"FilterOption");
    EXPECT_EQ(filter.value.vt, VT_UI1);
    EXPECT_EQ(filter.value.bVal, BYTE{WICPngFilterUnspecified});
}

TEST_F(OptionBagTest, WrittenValuesAreReadBack)
{
    const Reference<IPropertyBag2> bag = BagOf(GUID_ContainerFormatPng);
    ASSERT_EQ(WriteOption(bag.get(), BoolOption(L"InterlaceOption", true)), S_OK);
    ASSERT_EQ(WriteOption(bag.get(), ByteOption(L"FilterOption", WICPngFilterPaeth)), S_OK);
    ReadBack interlace = ReadOne(bag.get(), L"InterlaceOption");
    EXPECT_EQ(interlace.value.vt, VT_BOOL);
    EXPECT_EQ(interlace.value.boolVal, VARIANT_TRUE);
    EXPECT_EQ(ReadOne(bag.get(), L"FilterOption").value.bVal, BYTE{WICPngFilterPaeth});
}

struct BadWrite {
    GUID container;
    EncodeOption option;
    HRESULT hr;
    const char* what;
};

TEST_F(OptionBagTest, BadWritesFailAndChangeNothing)
{
    VARIANT wide{};
    VariantInit(&wide);
    wide.vt = VT_R8;
    wide.dblVal = 0.5;
    const BadWrite cases[] = {
        {GUID_ContainerFormatPng, ByteOption(L"Interlace", 1), WINCODEC_ERR_PROPERTYNOTSUPPORTED, "unknown name"},
        {GUID_ContainerFormatPng, ByteOption(L"interlaceoption", 1), WINCODEC_ERR_PROPERTYNOTSUPPORTED, "names are exact"},
        {GUID_ContainerFormatPng, ByteOption(L"InterlaceOption", 1), WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE, "byte for a boolean"},
        {GUID_ContainerFormatPng, ByteOption(L"FilterOption", 7), E_INVALIDARG, "filter past Adaptive"},
        {GUID_ContainerFormatPng, BoolOption(L"FilterOption", true), WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE, "boolean for a byte"},
        {GUID_ContainerFormatJpeg, FloatOption(L"ImageQuality", 1.5f), E_INVALIDARG, "quality above 1"},
        {GUID_ContainerFormatJpeg, FloatOption(L"ImageQuality", -0.1f), E_INVALIDARG, "quality below 0"},
        {GUID_ContainerFormatJpeg, FloatOption(L"ImageQuality", std::nanf("")), E_INVALIDARG, "quality not a number"},
        {GUID_ContainerFormatJpeg, EncodeOption{L"ImageQuality", wide}, WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE, "double for a float"},
        {GUID_ContainerFormatJpeg, ByteOption(L"JpegYCrCbSubsampling", 5), E_INVALIDARG, "subsampling past 4:4:0"},
        {GUID_ContainerFormatJpeg, ByteOption(L"BitmapTransform", 4), E_INVALIDARG, "transform 4 is no rotation"},
        {GUID_ContainerFormatJpeg, ByteOption(L"BitmapTransform", 7), E_INVALIDARG, "transform 7 is no rotation"},
        {GUID_ContainerFormatJpeg, ByteOption(L"BitmapTransform", 12), E_INVALIDARG, "transform 12 is no rotation"},
        {GUID_ContainerFormatJpeg, ByteOption(L"BitmapTransform", 28), E_INVALIDARG, "transform past both flips"},
        {GUID_ContainerFormatJpeg, ByteOption(L"InterlaceOption", 1), WINCODEC_ERR_PROPERTYNOTSUPPORTED, "another container's"},
        {GUID_ContainerFormatBmp, FloatOption(L"EnableV5Header32bppBGRA", 1.0f), WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE, "float for a boolean"},
    };
    for (const BadWrite& c : cases) {
        const Reference<IPropertyBag2> bag = BagOf(c.container);
        EXPECT_EQ(WriteOption(bag.get(), c.option), c.hr) << c.what;
    }
    const Reference<IPropertyBag2> jpeg = BagOf(GUID_ContainerFormatJpeg);
    // Every rotation combines with either flip or both.
    for (const BYTE transform : {0, 3, 8, 11, 16, 19, 24, 27})
        EXPECT_EQ(WriteOption(jpeg.get(), ByteOption(L"BitmapTransform", transform)), S_OK) << int{transform};
    EXPECT_EQ(WriteOption(jpeg.get(), FloatOption(L"ImageQuality", 2.0f)), E_INVALIDARG);
    EXPECT_FLOAT_EQ(ReadOne(jpeg.get(), L"ImageQuality").value.fltVal, 0.9f);
}

TEST_F(OptionBagTest, AWriteOfSeveralPropertiesIsAllOrNothing)
{
    const Reference<IPropertyBag2> bag = BagOf(GUID_ContainerFormatPng);
    EncodeOption good = BoolOption(L"InterlaceOption", true);
    EncodeOption bad = ByteOption(L"FilterOption", 9);
    PROPBAG2 keys[2]{};
    keys[0].pstrName = good.name.data();
    keys[1].pstrName = bad.name.data();
    VARIANT values[2] = {good.value, bad.value};
    EXPECT_EQ(bag->Write(2, keys, values), E_INVALIDARG);
    EXPECT_EQ(ReadOne(bag.get(), L"InterlaceOption").value.boolVal, VARIANT_FALSE);
}

TEST_F(OptionBagTest, ReadingAnUnknownNameFailsForThatProperty)
{
    const Reference<IPropertyBag2> bag = BagOf(GUID_ContainerFormatBmp);
    std::wstring known = L"EnableV5Header32bppBGRA";
    std::wstring unknown = L"Lossless";
    PROPBAG2 keys[2]{};
    keys[0].pstrName = known.data();
    keys[1].pstrName = unknown.data();
    VARIANT values[2];
    HRESULT results[2] = {};
    EXPECT_EQ(bag->Read(2, keys, nullptr, values, results), E_FAIL);
    EXPECT_EQ(results[0], S_OK);
    EXPECT_EQ(values[0].vt, VT_BOOL);
    EXPECT_EQ(results[1], WINCODEC_ERR_PROPERTYNOTSUPPORTED);
    EXPECT_EQ(values[1].vt, VT_EMPTY);
    EXPECT_EQ(bag->LoadObject(L"x", 0, nullptr, nullptr), E_NOTIMPL);
}

TEST_F(OptionBagTest, TheFrameTakesTheBagsValuesAtInitialize)
{
    // A value in the bag chooses the format the frame answers; a later write changes nothing.
    const Reference<IPropertyBag2> bag = BagOf(GUID_ContainerFormatBmp);
    ASSERT_EQ(WriteOption(bag.get(), BoolOption(L"EnableV5Header32bppBGRA", true)), S_OK);
    ASSERT_EQ(Frame()->Initialize(bag.get()), S_OK);
    ASSERT_EQ(WriteOption(bag.get(), BoolOption(L"EnableV5Header32bppBGRA", false)), S_OK);
    GUID format = GUID_WICPixelFormat32bppBGRA;
    ASSERT_EQ(Frame()->SetPixelFormat(&format), S_OK);
    EXPECT_EQ(format, GUID_WICPixelFormat32bppBGRA);
}

} // namespace
} // namespace EncodeTesting
