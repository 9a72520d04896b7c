// Reading the settings back through the getters and GetOptions.
#include "OptionSettings.h"
#include "RecordingPropertyBag.h"

#include "native/wic/BitmapFrameEncodeOptionsFactory.h"
#include "native/wic/BmpBitmapFrameEncodeOptions.h"
#include "native/wic/JpegBitmapFrameEncodeOptions.h"
#include "native/wic/PngBitmapFrameEncodeOptions.h"
#include "native/wic/TiffBitmapFrameEncodeOptions.h"

#include "support/ComFailure.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

using Implementation::COM::Interface;
using Implementation::WIC::BitmapFrameEncodeOptionsFactory;
using Implementation::WIC::BmpBitmapFrameEncodeOptions;
using Implementation::WIC::JPegBitmapFrameEncodeOptions;
using Implementation::WIC::PngBitmapFrameEncodeOptions;
using Implementation::WIC::TiffBitmapFrameEncodeOptions;
using Testing::AllSettings;
using Testing::BagRead;
using Testing::ExpectComFailure;
using Testing::ImageType;
using Testing::NoSettings;
using Testing::RecordingPropertyBag;
using Testing::Share;
using Data = Implementation::WIC::BitmapFrameEncodeOptionData;

namespace {

// Writes the record's settings, then reads them back into a fresh record of the same type.
Data RoundTrip(const Data& written, RecordingPropertyBag& bag)
{
    Data read = NoSettings(written.m_imageType);
    auto options = BitmapFrameEncodeOptionsFactory::CreateInstance(Share(bag), written);
    options->SetOptions(written);
    options->GetOptions(read);
    return read;
}

BagRead Read(const std::wstring& name, VARTYPE vt)
{
    return BagRead{name, vt, false};
}

// The names of the record's fields that are set, in declaration order.
std::vector<std::string> SetFields(const Data& data)
{
    const std::pair<const char*, bool> fields[] = {
        {"m_imageQuality", bool(data.m_imageQuality)},
        {"m_compressionQuality", bool(data.m_compressionQuality)},
        {"m_losslessCompression", bool(data.m_losslessCompression)},
        {"m_bitmapTransform", bool(data.m_bitmapTransform)},
        {"m_pngInterlace", bool(data.m_pngInterlace)},
        {"m_pngFilter", bool(data.m_pngFilter)},
        {"m_tiffCompression", bool(data.m_tiffCompression)},
        {"m_jpegLuminance", bool(data.m_jpegLuminance)},
        {"m_jpegChrominance", bool(data.m_jpegChrominance)},
        {"m_jpegSubsampling", bool(data.m_jpegSubsampling)},
        {"m_jpegSuppressApp0", bool(data.m_jpegSuppressApp0)},
        {"m_bmpEnableV5Header32bppBGRA", bool(data.m_bmpEnableV5Header32bppBGRA)},
    };
    std::vector<std::string> set;
    for (const auto& [name, isSet] : fields)
        if (isSet)
            set.push_back(name);
    return set;
}

} // namespace

TEST(OptionReads, GetOptionsReadsBackWhatSetOptionsWrote)
{
    const struct {
        ImageType type;
        std::vector<BagRead> reads;
        std::vector<std::string> setFields;
        std::function<void(const Data&)> checkValues;
    } cases[] = {
        {ImageType::JPEG,
         {Read(L"ImageQuality", VT_R4), Read(L"BitmapTransform", VT_UI1)},
         {"m_imageQuality", "m_bitmapTransform"},
         [](const Data& d) {
             EXPECT_EQ(*d.m_imageQuality, 0.75f);
             EXPECT_EQ(*d.m_bitmapTransform, WICBitmapTransformRotate90);
         }},
        {ImageType::PNG,
         {Read(L"InterlaceOption", VT_BOOL), Read(L"FilterOption", VT_UI1)},
         {"m_pngInterlace", "m_pngFilter"},
         [](const Data& d) {
             EXPECT_TRUE(*d.m_pngInterlace);
             EXPECT_EQ(*d.m_pngFilter, WICPngFilterPaeth);
         }},
        {ImageType::TIFF,
         {Read(L"TiffCompressionMethod", VT_UI1), Read(L"CompressionQuality", VT_R4)},
         {"m_compressionQuality", "m_tiffCompression"},
         [](const Data& d) {
             EXPECT_EQ(*d.m_tiffCompression, WICTiffCompressionZIP);
             EXPECT_EQ(*d.m_compressionQuality, 0.5f);
         }},
        {ImageType::BMP,
         {Read(L"EnableV5Header32bppBGRA", VT_BOOL)},
         {"m_bmpEnableV5Header32bppBGRA"},
         [](const Data& d) { EXPECT_TRUE(*d.m_bmpEnableV5Header32bppBGRA); }},
        {ImageType::GIF, {}, {}, [](const Data&) {}},
        {ImageType::JXR, {}, {}, [](const Data&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Testing::NameOf(c.type));
        RecordingPropertyBag bag;
        {
            const Data read = RoundTrip(AllSettings(c.type), bag);
            ASSERT_EQ(SetFields(read), c.setFields);
            c.checkValues(read);
        }
        EXPECT_EQ(bag.reads, c.reads);
        EXPECT_EQ(bag.references, 1);
    }
}

TEST(OptionReads, AnEnumerationComesBackAsTheByteThatWasWritten)
{
    Data written = NoSettings(ImageType::JPEG);
    written.m_bitmapTransform = boost::make_shared<WICBitmapTransformOptions>(
        static_cast<WICBitmapTransformOptions>(WICBitmapTransformRotate90 | WICBitmapTransformFlipVertical));
    written.m_imageQuality = boost::make_shared<float>(0.25f);
    RecordingPropertyBag bag;
    const Data read = RoundTrip(written, bag);
    ASSERT_TRUE(read.m_bitmapTransform);
    EXPECT_EQ(*read.m_bitmapTransform, WICBitmapTransformRotate90 | WICBitmapTransformFlipVertical);
}

// Each read value is a new one: a copy made before still shares the old value, unchanged.
TEST(OptionReads, GetOptionsReplacesTheRecordsValues)
{
    RecordingPropertyBag bag;
    PngBitmapFrameEncodeOptions options(Share(bag));
    options.setInterlaceOption(true);
    options.setFilterOption(PngBitmapFrameEncodeOptions::FilterOption::Sub);

    Data data = NoSettings(ImageType::PNG);
    data.m_pngInterlace = boost::make_shared<bool>(false);
    data.m_pngFilter = boost::make_shared<std::int32_t>(WICPngFilterUp);
    const Data copy = data;
    options.GetOptions(data);

    EXPECT_NE(data.m_pngInterlace, copy.m_pngInterlace);
    EXPECT_TRUE(*data.m_pngInterlace);
    EXPECT_EQ(*data.m_pngFilter, WICPngFilterSub);
    EXPECT_FALSE(*copy.m_pngInterlace);
    EXPECT_EQ(*copy.m_pngFilter, WICPngFilterUp);
}

TEST(OptionReads, EachGetterNamesItsFailure)
{
    const HRESULT callFailure = E_FAIL;
    const HRESULT propertyFailure = WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE;
    using Getter = std::function<void(const Interface<IPropertyBag2>&)>;
    const struct {
        const char* getter;
        Getter read;
        std::wstring stem;
    } cases[] = {
        {"JPEG imageQuality", [](const auto& bag) { JPegBitmapFrameEncodeOptions(bag).imageQuality(); },
         L"JpegBitmapFrameEncode::get_imageQuality"},
        {"JPEG bitmapTransform", [](const auto& bag) { JPegBitmapFrameEncodeOptions(bag).bitmapTransform(); },
         L"JpegBitmapFrameEncode::get_bitmapTransform"},
        {"PNG interlaceOption", [](const auto& bag) { PngBitmapFrameEncodeOptions(bag).interlaceOption(); },
         L"PngBitmapFrameEncode::get_interlaceOption"},
        {"PNG filterOption", [](const auto& bag) { PngBitmapFrameEncodeOptions(bag).filterOption(); },
         L"PngBitmapFrameEncode::get_filterOption"},
        {"TIFF compressionQuality", [](const auto& bag) { TiffBitmapFrameEncodeOptions(bag).compressionQuality(); },
         L"TiffBitmapFrameEncode::get_compressionQuality"},
        {"TIFF compressionMethod", [](const auto& bag) { TiffBitmapFrameEncodeOptions(bag).compressionMethod(); },
         L"TiffBitmapFrameEncode::get_compressionMethod"},
        {"BMP enableV5Header32bppBGRAOption",
         [](const auto& bag) { BmpBitmapFrameEncodeOptions(bag).enableV5Header32bppBGRAOption(); },
         L"BmpBitmapFrameEncode::get_enableV5Header32bppBGRAOption"},
    };
    const struct {
        const char* kind;
        HRESULT readResult;
        HRESULT propertyResult;
        const wchar_t* suffix;
        HRESULT code;
    } failures[] = {
        {"failed call", callFailure, S_OK, L".ReadProperty failed", callFailure},
        // The call's failure wins over the property's.
        {"failed call and property", callFailure, propertyFailure, L".ReadProperty failed", callFailure},
        {"failed property", S_OK, propertyFailure, L" failed to read property", propertyFailure},
        {"property never written", S_OK, S_OK, L" failed to read property", WINCODEC_ERR_PROPERTYNOTFOUND},
    };
    for (const auto& c : cases) {
        for (const auto& f : failures) {
            SCOPED_TRACE(std::string(c.getter) + ", " + f.kind);
            RecordingPropertyBag bag;
            bag.readResult = f.readResult;
            bag.propertyResult = f.propertyResult;
            ExpectComFailure([&] { c.read(Share(bag)); }, c.stem + f.suffix, f.code);
            EXPECT_EQ(bag.reads.size(), 1u);
            EXPECT_EQ(bag.references, 1);
        }
    }
}
