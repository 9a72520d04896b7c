// The render-target and stroke-style property sets and their Direct2D forms; the clip options.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include <System/NullReferenceException.h>

#include <d2d1.h>

#include <gtest/gtest.h>

using namespace Nimbrel::Core::Graphics::DirectX::D2D::Types;
using System::gcnew;
using System::ref;
using Target = D2DRenderTargetProperties;

namespace {

void ExpectNative(const D2D1_RENDER_TARGET_PROPERTIES& native, const D2D1_RENDER_TARGET_PROPERTIES& expected)
{
    EXPECT_EQ(native.type, expected.type);
    EXPECT_EQ(native.pixelFormat.format, expected.pixelFormat.format);
    EXPECT_EQ(native.pixelFormat.alphaMode, expected.pixelFormat.alphaMode);
    EXPECT_EQ(native.dpiX, expected.dpiX);
    EXPECT_EQ(native.dpiY, expected.dpiY);
    EXPECT_EQ(native.usage, expected.usage);
    EXPECT_EQ(native.minLevel, expected.minLevel);
}

TEST(D2DRenderTargetProperties, ConstructorsAndTheirDirectTwoDForm)
{
    const auto format =
        gcnew<D2DPixelFormat>(D2DPixelFormat::Code::R8G8B8A8_UNORM, D2DPixelFormat::AlphaModeOption::Ignore);
    const auto resolution = gcnew<Target::ResolutionDPI>(192.0f, 96.0f);
    const D2D1_PIXEL_FORMAT defaultFormat{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED};
    const D2D1_PIXEL_FORMAT givenFormat{DXGI_FORMAT_R8G8B8A8_UNORM, D2D1_ALPHA_MODE_IGNORE};
    struct Case {
        const char* name;
        ref<Target> properties;
        D2D1_RENDER_TARGET_PROPERTIES expected;
    };
    const Case cases[] = {
        {"()", gcnew<Target>(), D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT, defaultFormat)},
        {"(format)", gcnew<Target>(format), D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT, givenFormat)},
        {"(type, usage, level, format)",
         gcnew<Target>(Target::TargetTypeOption::Software, Target::TargetUsageOption::GDI_COMPATIBLE,
                       Target::FeatureLevelOption::LEVEL_10, format),
         D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_SOFTWARE, givenFormat, 0, 0,
                                      D2D1_RENDER_TARGET_USAGE_GDI_COMPATIBLE, D2D1_FEATURE_LEVEL_10)},
        {"(type, usage, level, resolution, format)",
         gcnew<Target>(Target::TargetTypeOption::Hardware, Target::TargetUsageOption::FORCE_BITMAP_REMOTING,
                       Target::FeatureLevelOption::LEVEL_9, resolution, format),
         D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_HARDWARE, givenFormat, 192, 96,
                                      D2D1_RENDER_TARGET_USAGE_FORCE_BITMAP_REMOTING, D2D1_FEATURE_LEVEL_9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNative(c.properties->get_D2D1_RenderTargetProperties(), c.expected);
    }
    EXPECT_TRUE(System::Object::ReferenceEquals(cases[3].properties->get_Resolution(), resolution));
    EXPECT_TRUE(System::Object::ReferenceEquals(cases[1].properties->get_PixelFormatType(), format));
}

TEST(D2DRenderTargetProperties, StoredObjectsAreReadAtConversion)
{
    const auto properties = gcnew<Target>();
    properties->get_Resolution()->set_X(144);
    properties->get_PixelFormatType()->set_AlphaMode(D2DPixelFormat::AlphaModeOption::Straight);
    properties->set_TargetType(Target::TargetTypeOption::Software);
    const D2D1_RENDER_TARGET_PROPERTIES native = properties->get_D2D1_RenderTargetProperties();
    EXPECT_EQ(native.dpiX, 144.0f);
    EXPECT_EQ(native.dpiY, 0.0f);
    EXPECT_EQ(native.pixelFormat.alphaMode, D2D1_ALPHA_MODE_STRAIGHT);
    EXPECT_EQ(native.type, D2D1_RENDER_TARGET_TYPE_SOFTWARE);

    properties->set_Resolution(nullptr);
    EXPECT_THROW(properties->get_D2D1_RenderTargetProperties(), System::NullReferenceException);
    properties->set_Resolution(gcnew<Target::ResolutionDPI>(0.0f, 0.0f));
    properties->set_PixelFormatType(nullptr);
    EXPECT_THROW(properties->get_D2D1_RenderTargetProperties(), System::NullReferenceException);
}

// Direct2D's structure holds the dash style before the dash offset.
TEST(D2DStrokeStyleProperties, DefaultsAndTheDirectTwoDOrder)
{
    const auto properties = gcnew<D2DStrokeStyleProperties>();
    D2D1_STROKE_STYLE_PROPERTIES native = properties->get_D2D1_StrokeStyleProperties();
    EXPECT_EQ(native.startCap, D2D1_CAP_STYLE_FLAT);
    EXPECT_EQ(native.endCap, D2D1_CAP_STYLE_FLAT);
    EXPECT_EQ(native.dashCap, D2D1_CAP_STYLE_FLAT);
    EXPECT_EQ(native.lineJoin, D2D1_LINE_JOIN_MITER);
    EXPECT_EQ(native.miterLimit, 10.0f);
    EXPECT_EQ(native.dashStyle, D2D1_DASH_STYLE_SOLID);
    EXPECT_EQ(native.dashOffset, 0.0f);

    using Cap = D2DStrokeStyleProperties::CapStyle;
    properties->set_StartCapStyle(Cap::Square);
    properties->set_EndCapStyle(Cap::Round);
    properties->set_DashCapStyle(Cap::Triangle);
    properties->set_LineJoinStyle(D2DStrokeStyleProperties::LineJoin::MiterOrBevel);
    properties->set_MiterLimit(4);
    properties->set_DashOffset(1.5f);
    properties->set_DashStyle(D2DStrokeStyleProperties::DashStyleType::Custom);
    native = properties->get_D2D1_StrokeStyleProperties();
    EXPECT_EQ(native.startCap, D2D1_CAP_STYLE_SQUARE);
    EXPECT_EQ(native.endCap, D2D1_CAP_STYLE_ROUND);
    EXPECT_EQ(native.dashCap, D2D1_CAP_STYLE_TRIANGLE);
    EXPECT_EQ(native.lineJoin, D2D1_LINE_JOIN_MITER_OR_BEVEL);
    EXPECT_EQ(native.miterLimit, 4.0f);
    EXPECT_EQ(native.dashStyle, D2D1_DASH_STYLE_CUSTOM);
    EXPECT_EQ(native.dashOffset, 1.5f);
}

TEST(D2DGraphicsClipOptions, DefaultsToNeither)
{
    const auto options = gcnew<D2DGraphicsClipOptions>();
    EXPECT_FALSE(options->get_ClipDisjointRegions());
    EXPECT_FALSE(options->get_ClipPartiallyOverlappedRegions());
    const auto given = gcnew<D2DGraphicsClipOptions>(true, false);
    EXPECT_TRUE(given->get_ClipDisjointRegions());
    EXPECT_FALSE(given->get_ClipPartiallyOverlappedRegions());
}

} // namespace
