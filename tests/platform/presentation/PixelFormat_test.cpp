// System::Windows::Media::PixelFormat and PixelFormats: the 26 named formats and their equality.
#include <System.Windows.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using System::Windows::Media::PixelFormat;
using System::Windows::Media::PixelFormats;

struct NamedFormat {
    const char* name;
    const PixelFormat& format;
    std::int32_t bitsPerPixel;
};

const NamedFormat NamedFormats[] = {
    {"Default", PixelFormats::Default, 0},
    {"Indexed1", PixelFormats::Indexed1, 1},
    {"Indexed2", PixelFormats::Indexed2, 2},
    {"Indexed4", PixelFormats::Indexed4, 4},
    {"Indexed8", PixelFormats::Indexed8, 8},
    {"BlackWhite", PixelFormats::BlackWhite, 1},
    {"Gray2", PixelFormats::Gray2, 2},
    {"Gray4", PixelFormats::Gray4, 4},
    {"Gray8", PixelFormats::Gray8, 8},
    {"Bgr555", PixelFormats::Bgr555, 16},
    {"Bgr565", PixelFormats::Bgr565, 16},
    {"Rgb128Float", PixelFormats::Rgb128Float, 128},
    {"Bgr24", PixelFormats::Bgr24, 24},
    {"Rgb24", PixelFormats::Rgb24, 24},
    {"Bgr101010", PixelFormats::Bgr101010, 32},
    {"Bgr32", PixelFormats::Bgr32, 32},
    {"Bgra32", PixelFormats::Bgra32, 32},
    {"Pbgra32", PixelFormats::Pbgra32, 32},
    {"Rgb48", PixelFormats::Rgb48, 48},
    {"Rgba64", PixelFormats::Rgba64, 64},
    {"Prgba64", PixelFormats::Prgba64, 64},
    {"Gray16", PixelFormats::Gray16, 16},
    {"Gray32Float", PixelFormats::Gray32Float, 32},
    {"Rgba128Float", PixelFormats::Rgba128Float, 128},
    {"Prgba128Float", PixelFormats::Prgba128Float, 128},
    {"Cmyk32", PixelFormats::Cmyk32, 32},
};

// The bits per pixel WPF publishes for each named format.
TEST(PixelFormats, EachFormatHasItsPublishedBitsPerPixel)
{
    for (const auto& named : NamedFormats) {
        SCOPED_TRACE(named.name);
        EXPECT_EQ(named.format.get_BitsPerPixel(), named.bitsPerPixel);
    }
}

// Each format equals itself (and its copies) and no other, even one with the same bits per pixel.
TEST(PixelFormats, EachFormatEqualsOnlyItself)
{
    for (const auto& left : NamedFormats) {
        const PixelFormat copy = left.format;
        EXPECT_TRUE(copy == left.format) << left.name;
        for (const auto& right : NamedFormats) {
            const bool same = &left == &right;
            EXPECT_EQ(left.format == right.format, same) << left.name << " == " << right.name;
            EXPECT_EQ(left.format != right.format, !same) << left.name << " != " << right.name;
        }
    }
}

// A default instance holds zeros and denotes no format, not even PixelFormats::Default.
TEST(PixelFormats, DefaultInstanceIsNoNamedFormat)
{
    const PixelFormat none;
    EXPECT_EQ(none.get_BitsPerPixel(), 0);
    EXPECT_EQ(none, PixelFormat());
    for (const auto& named : NamedFormats) {
        EXPECT_NE(none, named.format) << named.name;
    }
}

} // namespace
