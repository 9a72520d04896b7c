// D2DPixelFormat: the lookup from WPF's formats, its reverse, equality and the Direct2D form.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include <System.Windows.h>
#include <System/NullReferenceException.h>

#include <d2d1.h>

#include <gtest/gtest.h>

using Nimbrel::Core::Graphics::DirectX::D2D::Types::D2DPixelFormat;
using Code = D2DPixelFormat::Code;
using Alpha = D2DPixelFormat::AlphaModeOption;
using System::gcnew;
using System::ref;
using WpfFormat = System::Windows::Media::PixelFormat;
using WpfFormats = System::Windows::Media::PixelFormats;

namespace {

struct LookupCase {
    const char* name;
    const WpfFormat& format;
    Code code;
    Alpha alpha;
    // Whether the reverse lookup gives the format back: not when another format shares the pair.
    bool unique;
};

const LookupCase Lookup[] = {
    {"Bgr101010", WpfFormats::Bgr101010, Code::R10G10B10A2_UNORM, Alpha::Ignore, true},
    {"Bgr24", WpfFormats::Bgr24, Code::B8G8R8A8_TYPELESS, Alpha::Ignore, false},
    {"Bgr32", WpfFormats::Bgr32, Code::B8G8R8X8_UNORM, Alpha::Ignore, false},
    {"Bgr555", WpfFormats::Bgr555, Code::B5G5R5A1_UNORM, Alpha::Ignore, true},
    {"Bgr565", WpfFormats::Bgr565, Code::B5G6R5_UNORM, Alpha::Ignore, true},
    {"Bgra32", WpfFormats::Bgra32, Code::B8G8R8A8_UNORM, Alpha::Ignore, false},
    {"BlackWhite", WpfFormats::BlackWhite, Code::B8G8R8A8_UNORM, Alpha::Ignore, false},
    {"Cmyk32", WpfFormats::Cmyk32, Code::B8G8R8X8_UNORM, Alpha::Ignore, false},
    {"Default", WpfFormats::Default, Code::UNKNOWN, Alpha::Ignore, true},
    {"Gray16", WpfFormats::Gray16, Code::G8R8_G8B8_UNORM, Alpha::Ignore, true},
    {"Gray2", WpfFormats::Gray2, Code::BC2_UNORM, Alpha::Ignore, false},
    {"Gray32Float", WpfFormats::Gray32Float, Code::B8G8R8A8_TYPELESS, Alpha::Ignore, false},
    {"Gray4", WpfFormats::Gray4, Code::BC4_UNORM, Alpha::Ignore, false},
    {"Gray8", WpfFormats::Gray8, Code::R8G8B8A8_UNORM, Alpha::Ignore, false},
    {"Indexed1", WpfFormats::Indexed1, Code::BC1_UNORM, Alpha::Ignore, true},
    {"Indexed2", WpfFormats::Indexed2, Code::BC2_UNORM, Alpha::Ignore, false},
    {"Indexed4", WpfFormats::Indexed4, Code::BC4_UNORM, Alpha::Ignore, false},
    {"Indexed8", WpfFormats::Indexed8, Code::R8G8B8A8_TYPELESS, Alpha::Ignore, true},
    {"Pbgra32", WpfFormats::Pbgra32, Code::B8G8R8A8_UNORM, Alpha::Premultiplied, false},
    {"Prgba128Float", WpfFormats::Prgba128Float, Code::B8G8R8A8_UNORM, Alpha::Premultiplied, false},
    {"Prgba64", WpfFormats::Prgba64, Code::R16G16B16A16_UNORM, Alpha::Premultiplied, true},
    {"Rgb128Float", WpfFormats::Rgb128Float, Code::R32G32B32A32_FLOAT, Alpha::Ignore, false},
    {"Rgb24", WpfFormats::Rgb24, Code::R8G8B8A8_UNORM, Alpha::Ignore, false},
    {"Rgb48", WpfFormats::Rgb48, Code::R16G16B16A16_UNORM, Alpha::Ignore, false},
    {"Rgba128Float", WpfFormats::Rgba128Float, Code::R32G32B32A32_FLOAT, Alpha::Ignore, false},
    {"Rgba64", WpfFormats::Rgba64, Code::R16G16B16A16_UNORM, Alpha::Ignore, false},
};

void ExpectFormat(const D2DPixelFormat& format, Code code, Alpha alpha)
{
    EXPECT_EQ(format.get_FormatCode(), code);
    EXPECT_EQ(format.get_AlphaMode(), alpha);
}

TEST(D2DPixelFormat, WpfFormatsByTheLookupTable)
{
    for (const LookupCase& c : Lookup) {
        SCOPED_TRACE(c.name);
        ExpectFormat(*D2DPixelFormat::FromSystemFormat(c.format), c.code, c.alpha);
        ExpectFormat(*gcnew<D2DPixelFormat>(c.format), c.code, c.alpha);
        const auto set = gcnew<D2DPixelFormat>(Code::BC7_UNORM_SRGB, Alpha::Straight);
        set->set_SystemPixelFormat(c.format);
        ExpectFormat(*set, c.code, c.alpha);
    }
    ExpectFormat(*D2DPixelFormat::FromSystemFormat(WpfFormat()), Code::UNKNOWN, Alpha::Ignore);
}

TEST(D2DPixelFormat, ReverseLookupAnswersOnlyWhereOneFormatDoes)
{
    for (const LookupCase& c : Lookup) {
        SCOPED_TRACE(c.name);
        const auto format = gcnew<D2DPixelFormat>(c.code, c.alpha);
        const WpfFormat expected = c.unique ? c.format : WpfFormat();
        EXPECT_EQ(format->ToSystemFormat(), expected);
        EXPECT_EQ(format->get_SystemPixelFormat(), expected);
    }
    EXPECT_EQ(gcnew<D2DPixelFormat>(Code::B8G8R8A8_UNORM, Alpha::Straight)->ToSystemFormat(), WpfFormat());
    EXPECT_EQ(gcnew<D2DPixelFormat>(Code::R8_UNORM)->ToSystemFormat(), WpfFormat());
}

TEST(D2DPixelFormat, PbgraEqualsTheDefaultAndBgraDoesNot)
{
    const auto byDefault = gcnew<D2DPixelFormat>();
    ExpectFormat(*byDefault, Code::B8G8R8A8_UNORM, Alpha::Premultiplied);
    EXPECT_TRUE(D2DPixelFormat::FromSystemFormat(WpfFormats::Pbgra32) == byDefault);
    EXPECT_FALSE(D2DPixelFormat::FromSystemFormat(WpfFormats::Pbgra32) != byDefault);
    EXPECT_FALSE(D2DPixelFormat::FromSystemFormat(WpfFormats::Bgra32) == byDefault);
    EXPECT_TRUE(D2DPixelFormat::FromSystemFormat(WpfFormats::Bgra32) != byDefault);
    EXPECT_TRUE(gcnew<D2DPixelFormat>(Code::B8G8R8A8_UNORM, Alpha::Ignore) !=
                gcnew<D2DPixelFormat>(Code::B8G8R8X8_UNORM, Alpha::Ignore));
    const ref<D2DPixelFormat> none;
    EXPECT_THROW((void)(none == byDefault), System::NullReferenceException);
    EXPECT_THROW((void)(byDefault != none), System::NullReferenceException);
}

TEST(D2DPixelFormat, CopiesAndAssignmentsTakeBothFields)
{
    const auto source = gcnew<D2DPixelFormat>(Code::R8G8B8A8_UNORM, Alpha::Straight);
    const auto byHandle = gcnew<D2DPixelFormat>(source);
    const auto byReference = gcnew<D2DPixelFormat>(*source);
    EXPECT_FALSE(System::Object::ReferenceEquals(byHandle, source));
    ExpectFormat(*byHandle, Code::R8G8B8A8_UNORM, Alpha::Straight);
    ExpectFormat(*byReference, Code::R8G8B8A8_UNORM, Alpha::Straight);

    const auto target = gcnew<D2DPixelFormat>(Code::A8_UNORM);
    ExpectFormat(*target, Code::A8_UNORM, Alpha::Premultiplied);
    *target = source;
    ExpectFormat(*target, Code::R8G8B8A8_UNORM, Alpha::Straight);
    *target = *gcnew<D2DPixelFormat>();
    ExpectFormat(*target, Code::B8G8R8A8_UNORM, Alpha::Premultiplied);
    EXPECT_THROW(*target = ref<D2DPixelFormat>(), System::NullReferenceException);
    EXPECT_THROW(gcnew<D2DPixelFormat>(ref<D2DPixelFormat>()), System::NullReferenceException);
}

TEST(D2DPixelFormat, DirectTwoDForm)
{
    const D2D1_PIXEL_FORMAT native = gcnew<D2DPixelFormat>(Code::BC7_UNORM_SRGB, Alpha::Ignore)->get_D2D1PixelFormat();
    EXPECT_EQ(native.format, 99u);
    EXPECT_EQ(native.alphaMode, D2D1_ALPHA_MODE_IGNORE);
    const auto back = gcnew<D2DPixelFormat>(D2D1_PIXEL_FORMAT{DXGI_FORMAT_B8G8R8X8_UNORM, D2D1_ALPHA_MODE_STRAIGHT});
    ExpectFormat(*back, Code::B8G8R8X8_UNORM, Alpha::Straight);
}

} // namespace
