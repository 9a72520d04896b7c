// What SetOptions writes into the frame's property bag, container by container.
#include "OptionSettings.h"
#include "RecordingPropertyBag.h"

#include "native/wic/BitmapFrameEncodeOptionsFactory.h"

#include "support/ComFailure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using Implementation::WIC::BitmapFrameEncodeOptionsFactory;
using Testing::AllImageTypes;
using Testing::AllSettings;
using Testing::BagWrite;
using Testing::ExpectComFailure;
using Testing::ExpectStandardFailure;
using Testing::ImageType;
using Testing::NoSettings;
using Testing::RecordingPropertyBag;
using Testing::Share;
using Testing::Written;
using Data = Implementation::WIC::BitmapFrameEncodeOptionData;

namespace {

const BagWrite JpegQuality = Written(L"ImageQuality", VT_R4, 0.75);
const BagWrite JpegRotate90 = Written(L"BitmapTransform", VT_UI1, 1);
const BagWrite PngInterlaced = Written(L"InterlaceOption", VT_BOOL, VARIANT_TRUE);
const BagWrite PngPaeth = Written(L"FilterOption", VT_UI1, 5);
const BagWrite TiffHalfQuality = Written(L"CompressionQuality", VT_R4, 0.5);
const BagWrite TiffZip = Written(L"TiffCompressionMethod", VT_UI1, 6);
const BagWrite BmpV5 = Written(L"EnableV5Header32bppBGRA", VT_BOOL, VARIANT_TRUE);

// Runs SetOptions of the factory's option object over a fresh bag; the bag's writes, or the error.
struct Outcome {
    std::vector<BagWrite> writes;
    std::vector<ULONG> writeCalls;
};

Outcome SetOptions(const Data& data, RecordingPropertyBag& bag)
{
    {
        auto options = BitmapFrameEncodeOptionsFactory::CreateInstance(Share(bag), data);
        options->SetOptions(data);
    }
    EXPECT_EQ(bag.references, 1);
    return Outcome{bag.writes, bag.writeCalls};
}

std::vector<BagWrite> WritesOf(const Data& data)
{
    RecordingPropertyBag bag;
    return SetOptions(data, bag).writes;
}

Data With(ImageType type, const std::function<void(Data&)>& set)
{
    Data data = NoSettings(type);
    set(data);
    return data;
}

template <class T>
boost::shared_ptr<T> Value(T value)
{
    return boost::make_shared<T>(value);
}

} // namespace

// Each container takes exactly its own settings from a record that has all twelve set.
TEST(OptionWrites, EachContainerWritesOnlyItsOwnSettingsInOrder)
{
    const struct {
        ImageType type;
        std::vector<BagWrite> expected;
    } cases[] = {
        {ImageType::Undefined, {}},
        {ImageType::LowQualityJPEG, {JpegQuality, JpegRotate90}},
        {ImageType::HighQualityJPEG, {JpegQuality, JpegRotate90}},
        {ImageType::BMP, {BmpV5}},
        {ImageType::PNG, {PngInterlaced, PngPaeth}},
        {ImageType::JPEG, {JpegQuality, JpegRotate90}},
        {ImageType::GIF, {}},
        {ImageType::TIFF, {TiffHalfQuality, TiffZip}},
        {ImageType::JXR, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Testing::NameOf(c.type));
        RecordingPropertyBag bag;
        const Outcome outcome = SetOptions(AllSettings(c.type), bag);
        EXPECT_EQ(outcome.writes, c.expected);
        // One property per Write.
        EXPECT_EQ(outcome.writeCalls, std::vector<ULONG>(c.expected.size(), 1));
    }
}

TEST(OptionWrites, NothingSetWritesNothing)
{
    for (const ImageType type : AllImageTypes) {
        SCOPED_TRACE(Testing::NameOf(type));
        EXPECT_TRUE(WritesOf(NoSettings(type)).empty());
    }
}

TEST(OptionWrites, ValuesAreConvertedToTheirVariantTypes)
{
    const struct {
        const char* description;
        Data data;
        std::vector<BagWrite> expected;
    } cases[] = {
        {"JPEG quality only",
         With(ImageType::JPEG, [](Data& d) { d.m_imageQuality = Value(0.0f); }),
         {Written(L"ImageQuality", VT_R4, 0.0)}},
        {"JPEG quality has no range test",
         With(ImageType::JPEG, [](Data& d) { d.m_imageQuality = Value(1.5f); }),
         {Written(L"ImageQuality", VT_R4, 1.5)}},
        {"JPEG transform only",
         With(ImageType::JPEG, [](Data& d) { d.m_bitmapTransform = Value(WICBitmapTransformRotate270); }),
         {Written(L"BitmapTransform", VT_UI1, 3)}},
        {"flip horizontal",
         With(ImageType::LowQualityJPEG,
              [](Data& d) { d.m_bitmapTransform = Value(WICBitmapTransformFlipHorizontal); }),
         {Written(L"BitmapTransform", VT_UI1, 8)}},
        {"flip vertical",
         With(ImageType::HighQualityJPEG, [](Data& d) { d.m_bitmapTransform = Value(WICBitmapTransformFlipVertical); }),
         {Written(L"BitmapTransform", VT_UI1, 16)}},
        {"a rotation with both flips",
         With(ImageType::JPEG,
              [](Data& d) {
                  d.m_bitmapTransform = Value(static_cast<WICBitmapTransformOptions>(
                      WICBitmapTransformRotate90 | WICBitmapTransformFlipHorizontal | WICBitmapTransformFlipVertical));
              }),
         {Written(L"BitmapTransform", VT_UI1, 25)}},
        {"PNG not interlaced",
         With(ImageType::PNG, [](Data& d) { d.m_pngInterlace = Value(false); }),
         {Written(L"InterlaceOption", VT_BOOL, VARIANT_FALSE)}},
        {"PNG adaptive filter",
         With(ImageType::PNG, [](Data& d) { d.m_pngFilter = Value<std::int32_t>(WICPngFilterAdaptive); }),
         {Written(L"FilterOption", VT_UI1, 6)}},
        {"TIFF quality 0.0 is in range",
         With(ImageType::TIFF, [](Data& d) { d.m_compressionQuality = Value(0.0f); }),
         {Written(L"CompressionQuality", VT_R4, 0.0)}},
        {"TIFF quality 1.0 is in range",
         With(ImageType::TIFF, [](Data& d) { d.m_compressionQuality = Value(1.0f); }),
         {Written(L"CompressionQuality", VT_R4, 1.0)}},
        {"TIFF method only",
         With(ImageType::TIFF, [](Data& d) { d.m_tiffCompression = Value(WICTiffCompressionLZWHDifferencing); }),
         {Written(L"TiffCompressionMethod", VT_UI1, 7)}},
        {"BMP without V5 header",
         With(ImageType::BMP, [](Data& d) { d.m_bmpEnableV5Header32bppBGRA = Value(false); }),
         {Written(L"EnableV5Header32bppBGRA", VT_BOOL, VARIANT_FALSE)}},
        {"PNG setting with JPEG",
         With(ImageType::JPEG, [](Data& d) { d.m_pngInterlace = Value(true); }),
         {}},
        {"JPEG quality with TIFF",
         With(ImageType::TIFF, [](Data& d) { d.m_imageQuality = Value(0.5f); }),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(WritesOf(c.data), c.expected);
    }
}

TEST(OptionWrites, TiffQualityNotANumberIsWrittenUnchanged)
{
    const auto writes = WritesOf(With(
        ImageType::TIFF, [](Data& d) { d.m_compressionQuality = Value(std::numeric_limits<float>::quiet_NaN()); }));
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].name, L"CompressionQuality");
    EXPECT_EQ(writes[0].valueType, VT_R4);
    EXPECT_TRUE(std::isnan(writes[0].value));
}

// The quality is tested before the method, so nothing at all reaches the bag.
TEST(OptionWrites, TiffQualityOutOfRangeFailsBeforeAnyWrite)
{
    const float outOfRange[] = {1.01f, -0.5f, std::nextafter(1.0f, 2.0f), std::nextafter(0.0f, -1.0f),
                                std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (const float quality : outOfRange) {
        SCOPED_TRACE(quality);
        Data data = AllSettings(ImageType::TIFF);
        data.m_compressionQuality = Value(quality);
        RecordingPropertyBag bag;
        ExpectStandardFailure([&] { SetOptions(data, bag); },
                              "TiffBitmapFrameEncodeOptions::setCompressionQuality - value out of range [0.0,1.0]");
        EXPECT_TRUE(bag.writes.empty());
        EXPECT_EQ(bag.references, 1);
    }
}

// A value that is no member of its enumeration (for the transform, no rotation with flips) would
// name another setting by its low byte, so it is refused as the bag refuses a value out of range,
// and nothing reaches the bag.
TEST(OptionWrites, AValueOutsideItsEnumerationIsRefusedUnwritten)
{
    const struct {
        const char* description;
        Data data;
        const wchar_t* text;
    } cases[] = {
        {"transform 257, whose low byte is Rotate90",
         With(ImageType::JPEG, [](Data& d) { d.m_bitmapTransform = Value(static_cast<WICBitmapTransformOptions>(257)); }),
         L"JpegBitmapFrameEncode::setBitmapTransform failed"},
        {"transform 264, whose low byte is FlipHorizontal",
         With(ImageType::JPEG, [](Data& d) { d.m_bitmapTransform = Value(static_cast<WICBitmapTransformOptions>(264)); }),
         L"JpegBitmapFrameEncode::setBitmapTransform failed"},
        {"transform 4",
         With(ImageType::LowQualityJPEG,
              [](Data& d) { d.m_bitmapTransform = Value(static_cast<WICBitmapTransformOptions>(4)); }),
         L"JpegBitmapFrameEncode::setBitmapTransform failed"},
        {"transform 7",
         With(ImageType::HighQualityJPEG,
              [](Data& d) { d.m_bitmapTransform = Value(static_cast<WICBitmapTransformOptions>(7)); }),
         L"JpegBitmapFrameEncode::setBitmapTransform failed"},
        {"transform 28",
         With(ImageType::JPEG, [](Data& d) { d.m_bitmapTransform = Value(static_cast<WICBitmapTransformOptions>(28)); }),
         L"JpegBitmapFrameEncode::setBitmapTransform failed"},
        {"PNG filter 257, whose low byte is None",
         With(ImageType::PNG, [](Data& d) { d.m_pngFilter = Value<std::int32_t>(257); }),
         L"PngBitmapFrameEncode::setFilterOption failed"},
        {"PNG filter 7", With(ImageType::PNG, [](Data& d) { d.m_pngFilter = Value<std::int32_t>(7); }),
         L"PngBitmapFrameEncode::setFilterOption failed"},
        {"PNG filter -1", With(ImageType::PNG, [](Data& d) { d.m_pngFilter = Value<std::int32_t>(-1); }),
         L"PngBitmapFrameEncode::setFilterOption failed"},
        {"TIFF method 260, whose low byte is LZW",
         With(ImageType::TIFF,
              [](Data& d) { d.m_tiffCompression = Value(static_cast<WICTiffCompressionOption>(260)); }),
         L"TiffBitmapFrameEncode::setCompressionMethod failed"},
        {"TIFF method 8",
         With(ImageType::TIFF, [](Data& d) { d.m_tiffCompression = Value(static_cast<WICTiffCompressionOption>(8)); }),
         L"TiffBitmapFrameEncode::setCompressionMethod failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        RecordingPropertyBag bag;
        ExpectComFailure([&] { SetOptions(c.data, bag); }, c.text, E_INVALIDARG);
        EXPECT_TRUE(bag.writeCalls.empty());
        EXPECT_EQ(bag.references, 1);
    }
}

// A failed write raises the setter's text with the bag's code; the options after it are not written.
TEST(OptionWrites, AFailedWriteRaisesTheSettersTextAndStops)
{
    const HRESULT code = WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE;
    const struct {
        ImageType type;
        std::size_t failingWrite;
        const wchar_t* text;
    } cases[] = {
        {ImageType::JPEG, 0, L"JpegBitmapFrameEncode::setImageQuality failed"},
        {ImageType::JPEG, 1, L"JpegBitmapFrameEncode::setBitmapTransform failed"},
        {ImageType::PNG, 0, L"PngBitmapFrameEncode::setInterlaceOption failed"},
        {ImageType::PNG, 1, L"PngBitmapFrameEncode::setFilterOption failed"},
        {ImageType::TIFF, 0, L"TiffBitmapFrameEncode::setCompressionQuality failed"},
        {ImageType::TIFF, 1, L"TiffBitmapFrameEncode::setCompressionMethod failed"},
        {ImageType::BMP, 0, L"BmpBitmapFrameEncode::setEnableV5Header32bppBGRAOption failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Testing::NameOf(c.type) + " write " + std::to_string(c.failingWrite));
        RecordingPropertyBag bag;
        bag.failingWrite = c.failingWrite;
        bag.writeFailure = code;
        ExpectComFailure([&] { SetOptions(AllSettings(c.type), bag); }, c.text, code);
        EXPECT_EQ(bag.writeCalls.size(), c.failingWrite + 1);
        EXPECT_EQ(bag.references, 1);
    }
}

// Only a negative result is a failure: a positive success code lets the options continue.
TEST(OptionWrites, APositiveResultIsNoFailure)
{
    RecordingPropertyBag bag;
    bag.failingWrite = 0;
    bag.writeFailure = S_FALSE;
    EXPECT_EQ(SetOptions(AllSettings(ImageType::PNG), bag).writes, (std::vector<BagWrite>{PngInterlaced, PngPaeth}));
}
