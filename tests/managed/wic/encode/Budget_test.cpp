// The encode buffer is sized from what the chosen container writes for the bitmap, so every bitmap
// the container can store encodes: rows padded, samples widened, compression at its worst.
#include "EncodeTest.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <variant>

using namespace EncodeTesting;
using Nimbrel::Core::Graphics::DirectX::WIC::Types::PixelFormat;

namespace {

struct Size {
    std::uint32_t width;
    std::uint32_t height;
};

std::string Describe(Size size) { return std::to_string(size.width) + " x " + std::to_string(size.height); }

// Bytes no compressor can shrink, the same on every run.
void FillWithNoise(std::uint8_t* pixels, std::uint32_t stride, std::uint32_t height)
{
    std::uint32_t state = 0x2545F491u;
    for (std::size_t index = 0; index < std::size_t{stride} * height; ++index) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        pixels[index] = static_cast<std::uint8_t>(state >> 24);
    }
}

// The size libtiff finds in the file once it has read every row, or nothing.
struct TiffMemory {
    std::span<const std::uint8_t> bytes;
    toff_t position = 0;

    static tmsize_t Read(thandle_t handle, void* data, tmsize_t size)
    {
        auto& self = *static_cast<TiffMemory*>(handle);
        const std::size_t start = std::min<std::size_t>(self.position, self.bytes.size());
        const std::size_t count = std::min(self.bytes.size() - start, static_cast<std::size_t>(size));
        if (count != 0)
            std::memcpy(data, self.bytes.data() + start, count);
        self.position += count;
        return static_cast<tmsize_t>(count);
    }
    static tmsize_t Write(thandle_t, void*, tmsize_t) { return 0; }
    static toff_t Seek(thandle_t handle, toff_t offset, int whence)
    {
        auto& self = *static_cast<TiffMemory*>(handle);
        const toff_t base = whence == SEEK_CUR ? self.position : whence == SEEK_END ? self.bytes.size() : 0;
        return self.position = base + offset;
    }
    static int Close(thandle_t) { return 0; }
    static toff_t SizeOf(thandle_t handle) { return static_cast<TiffMemory*>(handle)->bytes.size(); }
    static int Map(thandle_t, void**, toff_t*) { return 0; }
    static void Unmap(thandle_t, void*, toff_t) {}
};

std::optional<Size> TiffSizeAfterReadingEveryRow(const Bytes& bytes)
{
    TiffMemory memory{bytes};
    TIFF* tiff = TIFFClientOpen("encoded", "r", &memory, TiffMemory::Read, TiffMemory::Write, TiffMemory::Seek,
                                TiffMemory::Close, TiffMemory::SizeOf, TiffMemory::Map, TiffMemory::Unmap);
    if (tiff == nullptr)
        return std::nullopt;
    Size size{};
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &size.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &size.height);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize(tiff)));
    bool whole = true;
    for (std::uint32_t y = 0; y < size.height && whole; ++y)
        whole = TIFFReadScanline(tiff, row.data(), y, 0) == 1;
    TIFFClose(tiff);
    return whole ? std::optional<Size>(size) : std::nullopt;
}

class EncodeBudget : public EncodeTest {
protected:
    System::ref<WICBitmap> NoiseBitmap(Key format, Size size)
    {
        return FilledBitmap(format, size.width, size.height,
                            [&](std::uint8_t* pixels, std::uint32_t stride) { FillWithNoise(pixels, stride, size.height); });
    }

    // The encoded bytes, or the failure's message when the encode throws.
    std::variant<Bytes, std::string> TryEncode(const System::ref<WICBitmap>& bitmap, Container container,
                                               const Configure& configure = {})
    {
        try {
            const auto encoded = context->EncodeBitmapAndExtractBuffer(bitmap, Options(container, configure));
            return Bytes(encoded->begin(), encoded->end());
        } catch (const System::InvalidOperationException& error) {
            return error.get_Message().ToUtf8();
        }
    }
};

} // namespace

// BMP pads each row of a one-pixel-wide bitmap to four bytes: four times its 8-bit pixels and 32
// times its 1-bit ones, more than twice either.
TEST_F(EncodeBudget, BmpRowsPaddedToFourBytesFit)
{
    for (const Key format : {Key::Format8bppGray, Key::Format1bppIndexed}) {
        SCOPED_TRACE(format == Key::Format8bppGray ? "8bppGray" : "1bppIndexed");
        const std::optional<Testing::Decoders::BmpFile> bmp =
            Testing::Decoders::DecodeBmp(Encode(NoiseBitmap(format, {1, 33000}), Container::BMP));
        ASSERT_TRUE(bmp.has_value());
        EXPECT_EQ(bmp->width, 1);
        EXPECT_EQ(bmp->height, 33000);
    }
}

// JPEG XR pads a one-row bitmap to a 16-row macroblock.
TEST_F(EncodeBudget, JpegXrMacroblocksFit)
{
    const std::optional<Testing::Decoders::JxrPixels> jxr =
        Testing::Decoders::DecodeJxrPixels(Encode(NoiseBitmap(Key::Format24bppBGR, {7000, 1}), Container::JXR));
    ASSERT_TRUE(jxr.has_value());
    EXPECT_EQ(jxr->width, 7000u);
    EXPECT_EQ(jxr->height, 1u);
}

// TIFF holds 32bppRGBE as three floats, twelve bytes a pixel against four.
TEST_F(EncodeBudget, TiffSamplesWidenedToFloatsFit)
{
    const Configure uncompressed = [](BitmapEncodingOptions& o) {
        o.set_TiffCompression(BitmapEncodingOptions::TiffCompressionOptions::None);
    };
    for (const Size size : {Size{181, 181}, Size{200, 200}}) {
        SCOPED_TRACE(Describe(size));
        const Bytes encoded = Encode(NoiseBitmap(Key::Format32bppRGBE, size), Container::TIFF, uncompressed);
        ASSERT_GT(encoded.size(), std::size_t{size.width} * size.height * 12);
        const std::optional<Size> read = TiffSizeAfterReadingEveryRow(encoded);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->width, size.width);
        EXPECT_EQ(read->height, size.height);
    }
}

// A container with the settings under test: its defaults, or those that make its files largest.
struct Setting {
    Container container;
    const char* name;
    Configure configure;
};

const Setting Settings[] = {
    {Container::BMP, "BMP", {}},
    {Container::PNG, "PNG", {}},
    {Container::PNG, "PNG_Interlaced",
     [](BitmapEncodingOptions& o) {
         o.set_PngInterlace(true);
         o.set_PngFilter(BitmapEncodingOptions::PngFilterOptions::None);
     }},
    {Container::JPEG, "JPEG", {}},
    {Container::JPEG, "JPEG_BestQuality", [](BitmapEncodingOptions& o) { o.set_ImageQuality(1.0f); }},
    {Container::GIF, "GIF", {}},
    {Container::TIFF, "TIFF", {}},
    {Container::TIFF, "TIFF_Uncompressed",
     [](BitmapEncodingOptions& o) { o.set_TiffCompression(BitmapEncodingOptions::TiffCompressionOptions::None); }},
    {Container::JXR, "JXR", {}},
};

// Every format of the catalogue, long, wide and square, filled with noise, encodes: none of these
// sizes passes a container's own limit, and none may fail for want of room (STG_E_MEDIUMFULL). GIF
// writes 8-bit indices whatever the source, at their largest from indexed noise; other sources are
// left blank for it, sparing the quantiser tens of thousands of colours that change nothing in the
// file's size.
class EveryFormatFits : public EncodeBudget, public testing::WithParamInterface<Setting> {
protected:
    System::ref<WICBitmap> Source(Container container, Key format, Size size)
    {
        const bool indexed = format == Key::Format1bppIndexed || format == Key::Format2bppIndexed ||
                             format == Key::Format4bppIndexed || format == Key::Format8bppIndexed;
        if (container == Container::GIF && !indexed)
            return FilledBitmap(format, size.width, size.height, [](std::uint8_t*, std::uint32_t) {});
        return NoiseBitmap(format, size);
    }
};

TEST_P(EveryFormatFits, InTheBufferOfItsContainer)
{
    const Setting& setting = GetParam();
    const Size sizes[] = {{1, 33000}, {33000, 1}, {181, 181}};
    for (int value = static_cast<int>(Key::FormatDontCare) + 1; value <= static_cast<int>(Key::FormatBlackWhite);
         ++value) {
        const Key format = static_cast<Key>(value);
        if (PixelFormat::Format(format)->get_ID() != format)
            continue;
        for (const Size size : sizes) {
            SCOPED_TRACE("format " + std::to_string(value) + " at " + Describe(size));
            const auto outcome = TryEncode(Source(setting.container, format, size), setting.container, setting.configure);
            const std::string* failure = std::get_if<std::string>(&outcome);
            EXPECT_EQ(failure, nullptr) << *failure;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachContainer, EveryFormatFits, testing::ValuesIn(Settings),
                         [](const testing::TestParamInfo<Setting>& param) { return std::string(param.param.name); });
