// Failures of the render context and of its creation, with their exact messages.
#include "support/DrawingTest.h"
#include "support/ManagedFailure.h"

#include <standin/Diagnostics.h>

#include <System/IndexOutOfRangeException.h>
#include <System/InvalidOperationException.h>
#include <System/NullReferenceException.h>
#include <System/Windows/Media/PixelFormats.h>

#include <functional>
#include <limits>
#include <string>

using namespace DrawingTesting;
using System::InvalidOperationException;
using Testing::ExpectManagedFailure;
using PixelCode = D2D::Types::D2DPixelFormat::Code;
using AlphaMode = D2D::Types::D2DPixelFormat::AlphaModeOption;

namespace {

// Provokes failures with unsuitable arguments or with faults armed through FailNext, and compares
// the managed exception with its whole text: the operation's prefix, the native call that failed
// and its error code. Null references and an empty pixel array surface as their own exception
// types instead. Tests that open a frame by hand finish with EndDraw and expect true, which shows
// that the refused call did not spoil the frame.
class RenderContextFailures : public DrawingTest {};

constexpr auto NearestNeighbor = D2DRenderContext::BitmapInterpolationMode::NearestNeighbor;

System::ref<System::array<std::uint8_t>> Bytes(std::int64_t count)
{
    // The new array is zero-filled, so a test has to set only the bytes that should differ from
    // zero. A count of 0 gives an empty array, not a null one.
    return System::gcnew<System::array<std::uint8_t>>(count);
}

} // namespace

TEST_F(RenderContextFailures, RenderingContextOverAGrayBitmapFailsWithTheFactoryText)
{
    // Making the gray bitmap itself succeeds; the failure comes only when a render target is put
    // over it.
    const auto gray = context->CreateWICBitmap(System::gcnew<WIC::Types::BitmapProperties>(
        8u, 8u, WIC::Types::PixelFormat::Format(WIC::Types::PixelFormat::Key::Format8bppGray)));
    // The native text runs straight into "Error code" with no space between them, and the expected
    // string has to keep that.
    ExpectManagedFailure<InvalidOperationException>(
        [&] { context->CreateRenderingContext(gray, System::gcnew<D2D::Types::D2DRenderTargetProperties>()); },
        u"D2DGraphicsContext::CreateRenderingContext(WICBitmap) error: "
        u"D2D::D2DFactory::CreateWicBitmapRenderTarget failedError code = 0x88982f80");
    // This bitmap belongs to the test and not to the fixture, so the test disposes of it.
    gray->Dispose();
}

TEST_F(RenderContextFailures, PixelDataInStraightAlphaFailsWithTheBitmapText)
{
    target->BeginDraw();
    ExpectManagedFailure<InvalidOperationException>(
        [&] {
            // 16 bytes at stride 8 are just enough for 2 x 2 pixels, so the buffer checks pass and
            // the straight alpha mode is what gets refused.
            target->DrawPixelData(Bytes(16), 8, {2, 2}, D2DRectangleF(0, 0, 10, 10),
                                  System::gcnew<D2D::Types::D2DPixelFormat>(PixelCode::B8G8R8A8_UNORM, AlphaMode::Straight),
                                  1.0f, NearestNeighbor);
        },
        u"D2DRenderContext::DrawPixelData error: D2D1RenderTarget::CreateBitmap failedError code = 0x88982f80");
    EXPECT_TRUE(target->EndDraw());
}

// One refused copy: the array's length, the stride passed with it, and the part of the message
// that follows the shared prefix.
struct ShortBuffer {
    const char* name;
    std::int64_t bytes;
    std::int32_t stride;
    const char16_t* reason;
};

class PixelDataLimits : public DrawingTest, public testing::WithParamInterface<ShortBuffer> {};

// Each would read past the caller's array (a 2 x 2 image of 4-byte pixels): the copy is refused
// before anything is read or drawn.
TEST_P(PixelDataLimits, AreRefusedWithTheDrawPixelDataPrefix)
{
    // The exception is caught inside the callback, so the frame still ends normally and the page
    // can be checked for ink afterwards.
    Draw([&] {
        ExpectManagedFailure<InvalidOperationException>(
            [&] {
                target->DrawPixelData(Bytes(GetParam().bytes), GetParam().stride, {2, 2},
                                      D2DRectangleF(0, 0, 100, 100), System::gcnew<D2D::Types::D2DPixelFormat>(), 1.0f,
                                      NearestNeighbor);
            },
            std::u16string(u"D2DRenderContext::DrawPixelData error: D2D::PixelDataRenderer::Draw - ") +
                GetParam().reason);
    });
    EXPECT_EQ(InkedArea(Locked()), 0.0);
}

// The copy reads stride * (rows - 1) plus one row of pixels: 8 * 1 + 8 = 16 bytes. A stride of 4
// would need only 12 of its 16 bytes, so there the row width decides. A stride of -8 becomes
// 4294967288 unsigned, and adding the last row's 8 gives 4294967296, a sum that would wrap to 0 in
// 32 bits.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheBuffer, PixelDataLimits,
    testing::Values(ShortBuffer{"HalfTheRows", 8, 8, u"buffer of 8 bytes is shorter than the 16 bytes the copy reads"},
                    ShortBuffer{"OneByteShort", 15, 8, u"buffer of 15 bytes is shorter than the 16 bytes the copy reads"},
                    ShortBuffer{"StrideBelowARow", 16, 4, u"stride of 4 bytes is smaller than a row of 8 bytes"},
                    // The signed stride reaches the native layer as an unsigned one.
                    ShortBuffer{"NegativeStride", 16, -8,
                                u"buffer of 16 bytes is shorter than the 4294967296 bytes the copy reads"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(RenderContextFailures, TheLastRowNeedsNoPadding)
{
    // Two opaque black pixels, one a row, rows 8 bytes apart: 12 bytes are all the copy reads.
    const auto pixels = Bytes(12);
    // Bytes 3 and 11 are the alpha of the pixels starting at bytes 0 and 8. Colour stays zero,
    // which makes both opaque black; bytes 4 to 7 are row padding.
    pixels[3] = 255;
    pixels[11] = 255;
    Draw([&] {
        target->DrawPixelData(pixels, 8, {1, 2}, D2DRectangleF(0, 0, 10, 10),
                              System::gcnew<D2D::Types::D2DPixelFormat>(), 1.0f, NearestNeighbor);
    });
    // The two pixels are stretched over the whole 10 x 10 destination, hence 100 inked.
    EXPECT_NEAR(InkedArea(Locked()), 100, 1);
}

TEST_F(RenderContextFailures, AnEmptyPixelBufferRaisesIndexOutOfRange)
{
    target->BeginDraw();
    // An empty array fails with a different exception type from one that is merely too short, and
    // without the DrawPixelData prefix.
    EXPECT_THROW(target->DrawPixelData(Bytes(0), 8, {2, 2}, D2DRectangleF(0, 0, 10, 10),
                                       System::gcnew<D2D::Types::D2DPixelFormat>(), 1.0f, NearestNeighbor),
                 System::IndexOutOfRangeException);
    EXPECT_TRUE(target->EndDraw());
}

TEST_F(RenderContextFailures, AFailedCombineReachesClipCircleWithTheNativeText)
{
    Draw([&] {
        // The circle lies wholly inside the region, so the clip gets as far as combining the two
        // shapes and meets the armed fault there.
        StandIn::Diagnostics::FailNext("ID2D1Geometry::CombineWithGeometry", E_FAIL);
        ExpectManagedFailure<InvalidOperationException>(
            [&] { target->ClipCircle({{100, 100}, 40}, D2DRectangleF(20, 20, 180, 180), black); },
            u"D2DRenderContext::ClipCircle error: "
            u"D2D::Geometry_Base<TGeometryInterface>::CombineWithGeomtry failedError code = 0x80004005");
        // Clearing the faults keeps one that was never reached from hitting a later call.
        StandIn::Diagnostics::ClearFaults();
    });
    EXPECT_EQ(InkedArea(Locked()), 0.0);
}

TEST_F(RenderContextFailures, SupportsPixelFormatComparesCodeAndAlphaMode)
{
    // Both formats have the same 32-bit channel order and differ only in alpha, premultiplied
    // against straight, so comparing the code alone would accept the second.
    EXPECT_TRUE(target->SupportsPixelFormat(System::Windows::Media::PixelFormats::Pbgra32));
    EXPECT_FALSE(target->SupportsPixelFormat(System::Windows::Media::PixelFormats::Bgra32));
}

TEST_F(RenderContextFailures, AfterDisposeDrawingRaisesNullReferenceAndAnIdleEndDrawIsFalse)
{
    // The style has to be made while the target is still alive, so that the disposed target is
    // what makes DrawLine fail.
    const auto style = Style();
    target->Dispose();
    EXPECT_THROW(target->DrawLine(D2DLine2F({0, 0}, {10, 10}), black, style, 1.0f), System::NullReferenceException);
    // With no frame open, EndDraw and Flush answer false even on a disposed target, whereas
    // drawing raises.
    EXPECT_FALSE(target->EndDraw());
    EXPECT_FALSE(target->Flush());
    // A second Dispose must pass without an exception.
    target->Dispose();
}

TEST_F(RenderContextFailures, ANullBrushRaisesNullReferenceUntranslated)
{
    const auto style = Style();
    target->BeginDraw();
    EXPECT_THROW(target->DrawLine(D2DLine2F({0, 0}, {10, 10}), nullptr, style, 1.0f), System::NullReferenceException);
    // The circle fits inside the region, so this clip would have something to fill and does need
    // its brush.
    EXPECT_THROW(target->ClipCircle({{5, 5}, 2}, D2DRectangleF(0, 0, 10, 10), nullptr), System::NullReferenceException);
    EXPECT_TRUE(target->EndDraw());
}

// Pairs the native call to break, under the name FailNext matches, with the operation that should
// reach it and the full message expected from that operation.
struct CreationFailure {
    const char* name;
    const char* faultingCall;
    std::function<void(D2DRenderContext&)> create;
    const char16_t* message;
};

class CreationFailures : public DrawingTest, public testing::WithParamInterface<CreationFailure> {};

// A failed platform creation reaches the caller under the operation's own prefix.
TEST_P(CreationFailures, CarryTheOperationPrefixAndTheNativeText)
{
    // The fault has to be armed before the operation runs. No frame is opened, since creating a
    // resource needs none.
    StandIn::Diagnostics::FailNext(GetParam().faultingCall, E_FAIL);
    ExpectManagedFailure<InvalidOperationException>([&] { GetParam().create(*target); }, GetParam().message);
    StandIn::Diagnostics::ClearFaults();
}

INSTANTIATE_TEST_SUITE_P(
    OfResources, CreationFailures,
    testing::Values(
        CreationFailure{"SolidColorBrush", "ID2D1RenderTarget::CreateSolidColorBrush",
                        [](D2DRenderContext& renderContext) {
                            renderContext.CreateSolidColorBrush(
                                System::gcnew<D2D::Types::D2DColor>(D2D::Types::D2DColor::Code::Navy));
                        },
                        u"D2DRenderContext::CreateSolidColorBrush error: "
                        u"D2D1RenderTarget::CreateSolidColorBrush failedError code = 0x80004005"},
        CreationFailure{"Layer", "ID2D1RenderTarget::CreateLayer",
                        [](D2DRenderContext& renderContext) { renderContext.CreateLayer(); },
                        u"D2DRenderContext::CreateLayer error: "
                        u"D2D1RenderTarget::CreateLayer failedError code = 0x80004005"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct LayerSize {
    const char* name;
    float width;
    float height;
    bool accepted;
};

class LayerSizes : public DrawingTest, public testing::WithParamInterface<LayerSize> {};

// A side that is negative or not finite is refused when the layer is made, not when its size is read.
TEST_P(LayerSizes, AreRefusedUnlessEachSideIsFiniteAndNotNegative)
{
    const D2D::Types::D2DSize2F size(GetParam().width, GetParam().height);
    if (!GetParam().accepted) {
        ExpectManagedFailure<InvalidOperationException>(
            [&] { target->CreateLayer(size); },
            u"D2DRenderContext::CreateLayer error: D2D1RenderTarget::CreateLayer failedError code = 0x80070057");
        // A refused size yields no layer to measure or dispose of.
        return;
    }
    const auto layer = target->CreateLayer(size);
    // The size must come back unrounded. 3.5 and 4.5 are exact in both float and double, so plain
    // equality works.
    EXPECT_EQ(layer->get_CurrentSize(), System::Windows::Size(GetParam().width, GetParam().height));
    layer->Dispose();
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// NaN compares false with everything, so a test for "less than zero" alone would let it through,
// and positive infinity would pass that test too. Zero is the lowest side accepted.
INSTANTIATE_TEST_SUITE_P(OfLayers, LayerSizes,
                         testing::Values(LayerSize{"NaNByMinusOne", NaN, -1.0f, false},
                                         LayerSize{"NegativeWidth", -1.0f, 4.0f, false},
                                         LayerSize{"NaNHeight", 4.0f, NaN, false},
                                         LayerSize{"InfiniteWidth", Infinity, 4.0f, false},
                                         LayerSize{"NegativeInfiniteHeight", 4.0f, -Infinity, false},
                                         LayerSize{"Empty", 0.0f, 0.0f, true},
                                         LayerSize{"Fractional", 3.5f, 4.5f, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });
