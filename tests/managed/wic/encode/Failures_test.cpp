#include "EncodeTest.h"

#include <System/NullReferenceException.h>

#include <standin/Diagnostics.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace EncodeTesting;
using System::gcnew;
using System::ref;

namespace {

const std::string Prefix = "D2DGraphicsContext::EncodeBitmapAndExtractBuffer error: ";

// A native failure text followed by its code, as to_wstring writes them.
std::string WithCode(const std::string& text, HRESULT hr)
{
    char code[16];
    std::snprintf(code, sizeof code, "%x", static_cast<unsigned>(hr));
    return text + "Error code = 0x" + code;
}

class EncodeFailure : public EncodeTest {
protected:
    // The message of the InvalidOperationException the encode throws; empty, and a failed test, when
    // it returns bytes instead.
    std::string Message(const ref<WICBitmap>& bitmap, const ref<BitmapEncodingOptions>& options)
    {
        try {
            const auto encoded = context->EncodeBitmapAndExtractBuffer(bitmap, options);
            ADD_FAILURE() << "returned " << encoded->get_Length() << " bytes";
        } catch (const System::InvalidOperationException& error) {
            return error.get_Message().ToUtf8();
        }
        return {};
    }
};

} // namespace

TEST_F(EncodeFailure, AnImageTypeWithoutAContainerFailsAtTheEncodersCreation)
{
    const auto bitmap = PatternBitmap(Key::Format32bppPBGRA, 8, 8);
    const std::string expected =
        Prefix + WithCode("ImagingFactory::CreateEncoder failed", WINCODEC_ERR_COMPONENTNOTFOUND);
    EXPECT_EQ(Message(bitmap, Options(Container::Undefined)), expected);
    EXPECT_EQ(Message(bitmap, Options(static_cast<Container>(9))), expected);
    EXPECT_EQ(Message(bitmap, Options(static_cast<Container>(-1))), expected);
}

TEST_F(EncodeFailure, ATiffCompressionQualityOutsideZeroToOneIsRefusedWithTheRangeText)
{
    const auto bitmap = PatternBitmap(Key::Format24bppBGR, 8, 8);
    EXPECT_EQ(
        Message(bitmap, Options(Container::TIFF, [](BitmapEncodingOptions& o) { o.set_CompressionQuality(1.5f); })),
        Prefix + "TiffBitmapFrameEncodeOptions::setCompressionQuality - value out of range [0.0,1.0]");
}

// An integer cast to an option enumeration that is none of its members would, by its low byte,
// name another setting (257 is Rotate90, 264 FlipHorizontal, a filter of 257 None, a compression of
// 260 LZW); it is refused like the values the bag refuses.
TEST_F(EncodeFailure, AnOptionValueOutsideItsEnumerationIsRefusedWithTheSettersText)
{
    using Transform = BitmapEncodingOptions::TransformOptions;
    using Filter = BitmapEncodingOptions::PngFilterOptions;
    using Compression = BitmapEncodingOptions::TiffCompressionOptions;
    struct Case {
        Container container;
        Configure configure;
        const char* text;
        const char* what;
    };
    const auto transform = [](int value) {
        return [value](BitmapEncodingOptions& o) { o.set_Transform(static_cast<Transform>(value)); };
    };
    const char* transformText = "JpegBitmapFrameEncode::setBitmapTransform failed";
    const Case cases[] = {
        {Container::JPEG, transform(257), transformText, "transform 257"},
        {Container::JPEG, transform(264), transformText, "transform 264"},
        {Container::JPEG, transform(4), transformText, "transform 4"},
        {Container::JPEG, transform(7), transformText, "transform 7"},
        {Container::JPEG, transform(28), transformText, "transform 28"},
        {Container::JPEG, transform(-1), transformText, "transform -1"},
        {Container::PNG, [](BitmapEncodingOptions& o) { o.set_PngFilter(static_cast<Filter>(257)); },
         "PngBitmapFrameEncode::setFilterOption failed", "filter 257"},
        {Container::TIFF, [](BitmapEncodingOptions& o) { o.set_TiffCompression(static_cast<Compression>(260)); },
         "TiffBitmapFrameEncode::setCompressionMethod failed", "compression 260"},
    };
    const auto bitmap = PatternBitmap(Key::Format24bppBGR, 8, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Message(bitmap, Options(c.container, c.configure)), Prefix + WithCode(c.text, E_INVALIDARG));
    }
}

// The buffer holds whatever the container can write, so only a stream that runs out of room on
// its own (here by the fault hook) makes the encode fail for want of room; it fails rather than
// return the bytes written so far.
TEST_F(EncodeFailure, AStreamThatRunsOutOfRoomFailsTheEncodeAndNeverComesBackCutOff)
{
    const auto bitmap = PatternBitmap(Key::Format24bppBGR, 64, 64);
    StandIn::Diagnostics::FailNext("IStream::Write", STG_E_MEDIUMFULL);
    EXPECT_EQ(Message(bitmap, Options(Container::BMP)),
              Prefix + WithCode("AbstractBitmapEncoder::Commit failed", STG_E_MEDIUMFULL));
}

// A new indexed bitmap has the gray ramp of its index range as its palette, so one made and filled
// through the public operations alone encodes in every container and reads back as those grays.
TEST_F(EncodeTest, AnIndexedBitmapMadeThroughThePublicApiEncodesAsTheGrayRampOfItsIndices)
{
    constexpr std::uint32_t Side = 64;
    constexpr std::uint32_t Block = 16;
    struct Case {
        Key format;
        std::uint32_t bits;
    };
    const Case cases[] = {
        {Key::Format1bppIndexed, 1},
        {Key::Format2bppIndexed, 2},
        {Key::Format4bppIndexed, 4},
        {Key::Format8bppIndexed, 8},
    };
    for (const Case& c : cases) {
        const std::uint32_t largest = (1u << c.bits) - 1;
        // Sixteen blocks whose indices spread over the whole range, both ends included.
        const auto index = [&](std::uint32_t x, std::uint32_t y) {
            const std::uint32_t block = x / Block + Side / Block * (y / Block);
            return (block * largest + 7) / 15;
        };
        const auto bitmap = FilledBitmap(c.format, Side, Side, [&](std::uint8_t* pixels, std::uint32_t stride) {
            for (std::uint32_t y = 0; y < Side; ++y)
                for (std::uint32_t x = 0; x < Side; ++x) {
                    const std::uint32_t bit = x * c.bits;
                    pixels[std::size_t{y} * stride + bit / 8] |=
                        static_cast<std::uint8_t>(index(x, y) << (8 - c.bits - bit % 8));
                }
        });
        for (const Container container : Containers) {
            SCOPED_TRACE(Name(container) + " of " + std::to_string(c.bits) + "bppIndexed");
            const std::optional<RgbaImage> image = Decode(container, Encode(bitmap, container));
            ASSERT_TRUE(image.has_value());
            ASSERT_EQ(image->width, Side);
            ASSERT_EQ(image->height, Side);
            int worst = 0;
            for (std::uint32_t y = 0; y < Side; ++y)
                for (std::uint32_t x = 0; x < Side; ++x) {
                    const int gray = static_cast<int>(index(x, y) * 255 / largest);
                    const auto pixel = image->At(x, y);
                    for (std::size_t channel = 0; channel < 3; ++channel)
                        worst = std::max(worst, std::abs(pixel[channel] - gray));
                    EXPECT_EQ(pixel[3], 255);
                }
            EXPECT_LE(worst, IsLossless(container) ? 0 : 16);
        }
    }
}

TEST_F(EncodeFailure, AMissingBitmapOptionsOrFactoryIsANullReferenceNotATranslatedFailure)
{
    const auto bitmap = PatternBitmap(Key::Format32bppPBGRA, 4, 4);
    EXPECT_THROW(context->EncodeBitmapAndExtractBuffer(nullptr, Options(Container::PNG)),
                 System::NullReferenceException);
    EXPECT_THROW(context->EncodeBitmapAndExtractBuffer(bitmap, nullptr), System::NullReferenceException);

    const auto disposed = PatternBitmap(Key::Format32bppPBGRA, 4, 4);
    disposed->Dispose();
    EXPECT_THROW(context->EncodeBitmapAndExtractBuffer(disposed, Options(Container::PNG)),
                 System::NullReferenceException);

    const auto uninitialised = gcnew<D2DGraphicsContext>();
    EXPECT_THROW(uninitialised->EncodeBitmapAndExtractBuffer(bitmap, Options(Container::PNG)),
                 System::NullReferenceException);
}
