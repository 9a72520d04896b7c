#include "EncodeTest.h"

#include "native/wic/Bitmap.h"
#include "native/wic/BitmapLock.h"
#include "native/wic/ImagingFactory.h"

#include <wincodec.h>

#include <algorithm>
#include <cstdlib>

namespace EncodeTesting {

using System::gcnew;
using System::ref;
using namespace Nimbrel::Core::Graphics::DirectX;

namespace {

constexpr std::uint32_t BlockSize = 16;

// The pattern's colours, red, green, blue.
constexpr std::array<std::array<std::uint8_t, 3>, 16> Colours{{
    {0, 0, 0},
    {255, 255, 255},
    {200, 30, 30},
    {30, 200, 30},
    {30, 30, 200},
    {220, 220, 40},
    {40, 220, 220},
    {220, 40, 220},
    {128, 64, 0},
    {0, 128, 64},
    {64, 0, 128},
    {128, 128, 128},
    {96, 160, 200},
    {200, 160, 96},
    {160, 96, 200},
    {60, 60, 60},
}};

std::size_t ColourIndex(std::uint32_t x, std::uint32_t y)
{
    return (x / BlockSize + 5 * (y / BlockSize)) % Colours.size();
}

std::uint8_t GrayLevel(std::size_t index) { return static_cast<std::uint8_t>(index * 16 + 8); }

struct FormatRow {
    Key key;
    const char* name;
    // Writes the pattern's pixel at x into the row.
    void (*write)(std::uint8_t* row, std::uint32_t x, std::size_t index);
};

const FormatRow Formats[] = {
    {Key::Format32bppPBGRA, "32bppPBGRA",
     [](std::uint8_t* row, std::uint32_t x, std::size_t i) {
         const auto& c = Colours[i];
         std::uint8_t* p = row + x * 4;
         p[0] = c[2], p[1] = c[1], p[2] = c[0], p[3] = 255;
     }},
    // The fourth byte is not alpha; zero shows whether anyone reads it as such.
    {Key::Format32bppBGR, "32bppBGR",
     [](std::uint8_t* row, std::uint32_t x, std::size_t i) {
         const auto& c = Colours[i];
         std::uint8_t* p = row + x * 4;
         p[0] = c[2], p[1] = c[1], p[2] = c[0], p[3] = 0;
     }},
    {Key::Format24bppBGR, "24bppBGR",
     [](std::uint8_t* row, std::uint32_t x, std::size_t i) {
         const auto& c = Colours[i];
         std::uint8_t* p = row + x * 3;
         p[0] = c[2], p[1] = c[1], p[2] = c[0];
     }},
    {Key::Format8bppGray, "8bppGray", [](std::uint8_t* row, std::uint32_t x, std::size_t i) { row[x] = GrayLevel(i); }},
    {Key::Format8bppIndexed, "8bppIndexed",
     [](std::uint8_t* row, std::uint32_t x, std::size_t i) { row[x] = static_cast<std::uint8_t>(i); }},
};

const FormatRow& RowOf(Key format)
{
    const auto found =
        std::find_if(std::begin(Formats), std::end(Formats), [&](const FormatRow& r) { return r.key == format; });
    if (found == std::end(Formats))
        throw std::logic_error("no pattern for the format");
    return *found;
}

struct ContainerRow {
    Container container;
    const char* name;
    bool lossless;
    std::optional<RgbaImage> (*decode)(const Bytes& bytes);
    // Whether the bytes end where the file's own structure says it ends.
    bool (*endsAtFileEnd)(const Bytes& bytes);
};

bool EndsWith(const Bytes& bytes, std::initializer_list<std::uint8_t> trailer)
{
    return bytes.size() >= trailer.size() && std::equal(trailer.begin(), trailer.end(), bytes.end() - trailer.size());
}

template <class File>
std::optional<RgbaImage> ImageOf(const std::optional<File>& file)
{
    return file ? std::optional<RgbaImage>(file->image) : std::nullopt;
}

const ContainerRow ContainerRows[] = {
    {Container::BMP, "BMP", true, [](const Bytes& b) { return ImageOf(Testing::Decoders::DecodeBmp(b)); },
     [](const Bytes& b) {
         const auto bmp = Testing::Decoders::DecodeBmp(b);
         return bmp && bmp->fileSize == b.size();
     }},
    {Container::PNG, "PNG", true, [](const Bytes& b) { return ImageOf(Testing::Decoders::DecodePng(b)); },
     [](const Bytes& b) {
         return EndsWith(b, {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
     }},
    {Container::JPEG, "JPEG", false, [](const Bytes& b) { return ImageOf(Testing::Decoders::DecodeJpeg(b)); },
     [](const Bytes& b) {
         return EndsWith(b, {0xFF, 0xD9});
     }},
    {Container::GIF, "GIF", true, [](const Bytes& b) { return ImageOf(Testing::Decoders::DecodeGif(b)); },
     [](const Bytes& b) { return EndsWith(b, {0x3B}); }},
    {Container::TIFF, "TIFF", true, [](const Bytes& b) { return ImageOf(Testing::Decoders::DecodeTiff(b)); },
     [](const Bytes& b) { return Testing::Decoders::TiffFileEnd(b) == b.size(); }},
    {Container::JXR, "JXR", false, [](const Bytes& b) { return ImageOf(Testing::Decoders::DecodeJxr(b)); },
     [](const Bytes& b) { return Testing::Decoders::JxrFileEnd(b) == b.size(); }},
};

const ContainerRow& RowOf(Container container)
{
    const auto found = std::find_if(std::begin(ContainerRows), std::end(ContainerRows),
                                    [&](const ContainerRow& r) { return r.container == container; });
    if (found == std::end(ContainerRows))
        throw std::logic_error("no decoder for the container");
    return *found;
}

// The pattern's colours as an indexed bitmap's palette.
void GivePalette(D2DGraphicsContext& context, WICBitmap& bitmap)
{
    std::array<WICColor, Colours.size()> colours{};
    for (std::size_t i = 0; i < Colours.size(); ++i)
        colours[i] = 0xFF000000u | WICColor{Colours[i][0]} << 16 | WICColor{Colours[i][1]} << 8 | Colours[i][2];
    Implementation::COM::Interface<IWICPalette> palette = context.get_ImagingFactoryHandle().CreatePalette();
    ASSERT_GE(palette->InitializeCustom(colours.data(), static_cast<UINT>(colours.size())), 0);
    bitmap.get_BitmapHandle().SetPalette(palette);
}

} // namespace

std::string Name(Container container) { return RowOf(container).name; }

std::string Name(Key format) { return RowOf(format).name; }

bool IsLossless(Container container) { return RowOf(container).lossless; }

std::array<std::uint8_t, 4> PatternPixel(Key format, std::uint32_t x, std::uint32_t y)
{
    const std::size_t index = ColourIndex(x, y);
    if (format == Key::Format8bppGray) {
        const std::uint8_t level = GrayLevel(index);
        return {level, level, level, 255};
    }
    return {Colours[index][0], Colours[index][1], Colours[index][2], 255};
}

std::optional<RgbaImage> Decode(Container container, const Bytes& bytes) { return RowOf(container).decode(bytes); }

bool EndsAtFileEnd(Container container, const Bytes& bytes) { return RowOf(container).endsAtFileEnd(bytes); }

Difference CompareWithPattern(const RgbaImage& image, Key format)
{
    Difference difference;
    long long total = 0;
    for (std::uint32_t y = 0; y < image.height; ++y) {
        for (std::uint32_t x = 0; x < image.width; ++x) {
            const auto decoded = image.At(x, y);
            const auto expected = PatternPixel(format, x, y);
            for (std::size_t c = 0; c < 4; ++c) {
                const int channel = std::abs(int{decoded[c]} - int{expected[c]});
                difference.largest = std::max(difference.largest, channel);
                total += channel;
            }
        }
    }
    const double samples = 4.0 * image.width * image.height;
    difference.mean = samples > 0 ? static_cast<double>(total) / samples : 0;
    return difference;
}

void EncodeTest::SetUp() { context->InitializeContext(gcnew<Types::ExecutionControlContext>()); }

void EncodeTest::TearDown() { context->Dispose(); }

ref<WICBitmap> EncodeTest::FilledBitmap(Key format, std::uint32_t width, std::uint32_t height,
                                        const std::function<void(std::uint8_t*, std::uint32_t)>& fill)
{
    auto bitmap = context->CreateWICBitmap(
        gcnew<WIC::Types::BitmapProperties>(width, height, WIC::Types::PixelFormat::Format(format)));
    auto lock = bitmap->WriteLock(
        WICBitmap::LockRegion(0, 0, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)));
    fill(static_cast<std::uint8_t*>(lock->Address.ToPointer()), bitmap->get_BitmapLockHandle().GetStride());
    bitmap->ReleaseLock(lock);
    return bitmap;
}

ref<WICBitmap> EncodeTest::PatternBitmap(Key format, std::uint32_t width, std::uint32_t height)
{
    const FormatRow& row = RowOf(format);
    auto bitmap = FilledBitmap(format, width, height, [&](std::uint8_t* pixels, std::uint32_t stride) {
        for (std::uint32_t y = 0; y < height; ++y)
            for (std::uint32_t x = 0; x < width; ++x)
                row.write(pixels + std::size_t{y} * stride, x, ColourIndex(x, y));
    });
    if (format == Key::Format8bppIndexed)
        GivePalette(*context, *bitmap);
    return bitmap;
}

ref<BitmapEncodingOptions> EncodeTest::Options(Container container, const Configure& configure)
{
    auto options = gcnew<BitmapEncodingOptions>();
    options->set_ImageType(container);
    if (configure)
        configure(*options);
    return options;
}

Bytes EncodeTest::Encode(const ref<WICBitmap>& bitmap, Container container, const Configure& configure)
{
    try {
        auto encoded = context->EncodeBitmapAndExtractBuffer(bitmap, Options(container, configure));
        return Bytes(encoded->begin(), encoded->end());
    } catch (const System::Exception& error) {
        ADD_FAILURE() << error.get_Message().ToUtf8();
        return {};
    }
}

} // namespace EncodeTesting
