// Encoding through the managed API against the real imaging stand-in: a graphics context, bitmaps
// holding a known pattern, and the codec libraries' decoders over the results.
#pragma once

#include <Nimbrel.Core.Graphics.DirectX.h>

#include "wic/types/BitmapEncodingOptions.h"

#include "support/ComApartment.h"
#include "support/Decoders.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace EncodeTesting {

using Nimbrel::Core::Graphics::DirectX::D2DGraphicsContext;
using Nimbrel::Core::Graphics::DirectX::WIC::WICBitmap;
using Nimbrel::Core::Graphics::DirectX::WIC::Types::BitmapEncodingOptions;
using Container = BitmapEncodingOptions::ImageTypeOption;
using Key = Nimbrel::Core::Graphics::DirectX::WIC::Types::PixelFormat::Key;
using Testing::Decoders::RgbaImage;

using Bytes = std::vector<std::uint8_t>;
using Configure = std::function<void(BitmapEncodingOptions&)>;

// The six containers and the source formats the round trips cover.
inline constexpr Container Containers[] = {Container::BMP, Container::PNG,  Container::JPEG,
                                           Container::GIF, Container::TIFF, Container::JXR};
inline constexpr Key SourceFormats[] = {Key::Format32bppPBGRA, Key::Format32bppBGR, Key::Format24bppBGR,
                                        Key::Format8bppGray, Key::Format8bppIndexed};

std::string Name(Container container);
std::string Name(Key format);

// Whether the container stores pixels exactly.
bool IsLossless(Container container);

// The colour the pattern has at (x, y) in a source of the given format, as a decoder reports it:
// 16 colours (16 gray levels for gray) in 16 x 16 blocks, opaque.
std::array<std::uint8_t, 4> PatternPixel(Key format, std::uint32_t x, std::uint32_t y);

// The container's own decoder; nullopt when it cannot read the bytes.
std::optional<RgbaImage> Decode(Container container, const Bytes& bytes);
// Whether the bytes end exactly where the file's structure ends (BMP's size field, PNG's IEND
// chunk, JPEG's end-of-image marker, GIF's trailer, the end of TIFF's and JPEG XR's directories and
// the data they point at).
bool EndsAtFileEnd(Container container, const Bytes& bytes);

// The largest per-channel difference between the image and the pattern, and the mean one.
struct Difference {
    int largest = 0;
    double mean = 0;
};
Difference CompareWithPattern(const RgbaImage& image, Key format);

class EncodeTest : public Testing::ComTest {
protected:
    System::ref<D2DGraphicsContext> context = System::gcnew<D2DGraphicsContext>();

    void SetUp() override;
    void TearDown() override;

    // A bitmap of the format holding the pattern, written through a write lock; an indexed bitmap
    // gets the pattern's 16 colours as its palette.
    System::ref<WICBitmap> PatternBitmap(Key format, std::uint32_t width, std::uint32_t height);
    // A bitmap of the format whose pixel bytes come from fill(first byte, bytes per row), through a
    // write lock over the whole bitmap.
    System::ref<WICBitmap> FilledBitmap(Key format, std::uint32_t width, std::uint32_t height,
                                        const std::function<void(std::uint8_t*, std::uint32_t)>& fill);

    // The encoded bytes; a failed encode is a test failure with its message, and gives no bytes.
    Bytes Encode(const System::ref<WICBitmap>& bitmap, Container container, const Configure& configure = {});
    static System::ref<BitmapEncodingOptions> Options(Container container, const Configure& configure = {});
};

} // namespace EncodeTesting
