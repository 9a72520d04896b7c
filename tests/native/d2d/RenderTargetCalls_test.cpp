#include "native/d2d/rendertargets/RenderTarget.h"

#include "support/CallCase.h"
#include "support/D2DMocks.h"
#include "support/FailureCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using Implementation::COM::Interface;
using Implementation::D2D::RenderTargets::RenderTarget;
using namespace Implementation::D2D::Math;
using testing::_;
using testing::DoAll;
using testing::FieldsAre;
using testing::Pointee;
using testing::Return;
using testing::SetArgPointee;

namespace {

// A render target over a mock, with the brush, stroke style and bitmap its drawing calls pass.
class NativeRenderTarget : public testing::Test {
public:
    Testing::MockRenderTarget platform;
    Testing::MockSolidColorBrush platformBrush;
    Testing::MockStrokeStyle platformStyle;
    Testing::MockD2DBitmap platformBitmap;
    RenderTarget target{Interface<ID2D1RenderTarget>(&platform)};
    Interface<ID2D1Brush> brush{Interface<ID2D1SolidColorBrush>(&platformBrush)};
    Interface<ID2D1StrokeStyle> style{&platformStyle};
    Interface<ID2D1Bitmap> bitmap{&platformBitmap};
    Interface<ID2D1StrokeStyle> noStyle;

    ID2D1Brush* brushPointer() { return brush.get(); }

    void TearDown() override { EXPECT_EQ(platform.references, 1) << "the wrapper holds exactly one reference"; }
};

using CallCase = Testing::CallCase<NativeRenderTarget>;

// Direct2D's rectangle and ellipse structures, field by field.
auto RectIs(float left, float top, float right, float bottom)
{
    return Pointee(FieldsAre(left, top, right, bottom));
}

auto EllipseIs(float x, float y, float radiusX, float radiusY)
{
    return Pointee(FieldsAre(FieldsAre(x, y), radiusX, radiusY));
}

const Rectangle<float> Rect1234({1, 2}, {3, 4});
const Rectangle<float> Rect5678({5, 6}, {7, 8});

} // namespace

class RenderTargetDrawing : public NativeRenderTarget {
protected:
    void RunEach(const std::vector<CallCase>& cases) { Testing::ExpectEachCall(cases, *this, *this, platform); }
};

TEST_F(RenderTargetDrawing, ShapesPassTheirGeometryAndNullForAnOmittedStrokeStyle)
{
    RunEach({
        {"DrawLine",
         [](auto& f) { EXPECT_CALL(f.platform, DrawLine(FieldsAre(1, 2), FieldsAre(3, 4), f.brushPointer(), 2, nullptr)); },
         [](auto& f) { f.target.DrawLine({1, 2}, {3, 4}, f.brush, 2); }},
        {"DrawLine with style",
         [](auto& f) {
             EXPECT_CALL(f.platform, DrawLine(FieldsAre(1, 2), FieldsAre(3, 4), f.brushPointer(), 2, &f.platformStyle));
         },
         [](auto& f) { f.target.DrawLine({1, 2}, {3, 4}, f.brush, f.style, 2); }},
        {"DrawRectangle",
         [](auto& f) { EXPECT_CALL(f.platform, DrawRectangle(RectIs(1, 2, 3, 4), f.brushPointer(), 3, nullptr)); },
         [](auto& f) { f.target.DrawRectangle(Rect1234, f.brush, 3); }},
        {"DrawRectangle with style",
         [](auto& f) {
             EXPECT_CALL(f.platform, DrawRectangle(RectIs(1, 2, 3, 4), f.brushPointer(), 3, &f.platformStyle));
         },
         [](auto& f) { f.target.DrawRectangle(Rect1234, f.brush, f.style, 3); }},
        {"FillRectangle", [](auto& f) { EXPECT_CALL(f.platform, FillRectangle(RectIs(1, 2, 3, 4), f.brushPointer())); },
         [](auto& f) { f.target.FillRectangle(Rect1234, f.brush); }},
        {"DrawEllipse",
         [](auto& f) { EXPECT_CALL(f.platform, DrawEllipse(EllipseIs(1, 2, 3, 4), f.brushPointer(), 5, nullptr)); },
         [](auto& f) { f.target.DrawEllipse(Ellipse<float>({1, 2}, 3, 4), f.brush, 5); }},
        {"DrawEllipse with style",
         [](auto& f) {
             EXPECT_CALL(f.platform, DrawEllipse(EllipseIs(1, 2, 3, 4), f.brushPointer(), 5, &f.platformStyle));
         },
         [](auto& f) { f.target.DrawEllipse(Ellipse<float>({1, 2}, 3, 4), f.brush, f.style, 5); }},
        {"DrawCircle is an ellipse of equal radii",
         [](auto& f) { EXPECT_CALL(f.platform, DrawEllipse(EllipseIs(10, 20, 4, 4), f.brushPointer(), 1, nullptr)); },
         [](auto& f) { f.target.DrawCircle(Circle<float>({10, 20}, 4), f.brush, 1); }},
        {"DrawCircle with style",
         [](auto& f) {
             EXPECT_CALL(f.platform, DrawEllipse(EllipseIs(10, 20, 4, 4), f.brushPointer(), 1, &f.platformStyle));
         },
         [](auto& f) { f.target.DrawCircle(Circle<float>({10, 20}, 4), f.brush, f.style, 1); }},
        {"FillEllipse", [](auto& f) { EXPECT_CALL(f.platform, FillEllipse(EllipseIs(1, 2, 3, 4), f.brushPointer())); },
         [](auto& f) { f.target.FillEllipse(Ellipse<float>({1, 2}, 3, 4), f.brush); }},
        {"FillCircle", [](auto& f) { EXPECT_CALL(f.platform, FillEllipse(EllipseIs(1, 2, 3, 3), f.brushPointer())); },
         [](auto& f) { f.target.FillCircle(Circle<float>({1, 2}, 3), f.brush); }},
        {"DrawRoundedRectangle",
         [](auto& f) {
             EXPECT_CALL(f.platform, DrawRoundedRectangle(Pointee(FieldsAre(FieldsAre(1, 2, 3, 4), 5, 6)),
                                                          f.brushPointer(), 7, nullptr));
         },
         [](auto& f) { f.target.DrawRoundedRectangle(D2D1_ROUNDED_RECT{{1, 2, 3, 4}, 5, 6}, f.brush, 7); }},
        {"DrawGeometry with an empty stroke style passes NULL",
         [](auto& f) { EXPECT_CALL(f.platform, DrawGeometry(nullptr, f.brushPointer(), 2, nullptr)); },
         [](auto& f) { f.target.DrawGeometry(Interface<ID2D1Geometry>(), f.brush, f.noStyle, 2); }},
        {"FillGeometry without an opacity brush",
         [](auto& f) { EXPECT_CALL(f.platform, FillGeometry(nullptr, f.brushPointer(), nullptr)); },
         [](auto& f) { f.target.FillGeometry(Interface<ID2D1Geometry>(), f.brush); }},
    });
}

TEST_F(RenderTargetDrawing, DrawBitmapPassesTheDestinationBeforeTheSourceAndNullForOmittedOnes)
{
    constexpr auto nearest = D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR;
    RunEach({
        {"whole bitmap",
         [](auto& f) { EXPECT_CALL(f.platform, DrawBitmap(&f.platformBitmap, nullptr, 0.5f, nearest, nullptr)); },
         [](auto& f) { f.target.DrawBitmap(f.bitmap, 0.5f, nearest); }},
        {"into a destination",
         [](auto& f) {
             EXPECT_CALL(f.platform, DrawBitmap(&f.platformBitmap, RectIs(1, 2, 3, 4), 0.5f, nearest, nullptr));
         },
         [](auto& f) { f.target.DrawBitmap(f.bitmap, Rect1234, 0.5f, nearest); }},
        {"source to destination",
         [](auto& f) {
             EXPECT_CALL(f.platform,
                         DrawBitmap(&f.platformBitmap, RectIs(5, 6, 7, 8), 0.5f, nearest, RectIs(1, 2, 3, 4)));
         },
         [](auto& f) { f.target.DrawBitmap(f.bitmap, Rect1234, Rect5678, 0.5f, nearest); }},
        {"optional rectangles, source only",
         [](auto& f) {
             EXPECT_CALL(f.platform, DrawBitmap(&f.platformBitmap, nullptr, 1.0f, nearest, RectIs(1, 2, 3, 4)));
         },
         [](auto& f) { f.target.DrawBitmap(f.bitmap, &Rect1234, nullptr, 1.0f, nearest); }},
    });
}

TEST_F(RenderTargetDrawing, StateOperationsReachDirect2D)
{
    RunEach({
        {"SetTransform passes the six elements",
         [](auto& f) { EXPECT_CALL(f.platform, SetTransform(Pointee(FieldsAre(1, 0, 0, 1, 10, 20)))); },
         [](auto& f) {
             Matrix<float, 3, 2> m;
             m(0, 0) = 1;
             m(1, 1) = 1;
             m(2, 0) = 10;
             m(2, 1) = 20;
             f.target.SetTransform(m);
         }},
        {"GetTransform converts back",
         [](auto& f) {
             EXPECT_CALL(f.platform, GetTransform(_)).WillOnce(SetArgPointee<0>(D2D1_MATRIX_3X2_F{1, 2, 3, 4, 5, 6}));
         },
         [](auto& f) {
             const Matrix<float, 3, 2> m = f.target.GetTransform();
             EXPECT_EQ(m(2, 1), 6);
             EXPECT_EQ(m(1, 0), 3);
         }},
        {"SetResolutionDPI", [](auto& f) { EXPECT_CALL(f.platform, SetDpi(192.0f, 96.0f)); },
         [](auto& f) { f.target.SetResolutionDPI(boost::make_tuple(192.0f, 96.0f)); }},
        {"GetResolutionDPI",
         [](auto& f) { EXPECT_CALL(f.platform, GetDpi(_, _)).WillOnce(DoAll(SetArgPointee<0>(72.0f), SetArgPointee<1>(144.0f))); },
         [](auto& f) {
             const boost::tuple<float, float> dpi = f.target.GetResolutionDPI();
             EXPECT_EQ(dpi.get<0>(), 72.0f);
             EXPECT_EQ(dpi.get<1>(), 144.0f);
         }},
        {"PushAxisAlignedClip",
         [](auto& f) { EXPECT_CALL(f.platform, PushAxisAlignedClip(RectIs(1, 2, 3, 4), D2D1_ANTIALIAS_MODE_ALIASED)); },
         [](auto& f) { f.target.PushAxisAlignedClip(Rect1234, D2D1_ANTIALIAS_MODE_ALIASED); }},
        {"Clear passes the colour",
         [](auto& f) { EXPECT_CALL(f.platform, Clear(Pointee(FieldsAre(0.25f, 0.5f, 0.75f, 1.0f)))); },
         [](auto& f) { f.target.Clear(D3DCOLORVALUE{0.25f, 0.5f, 0.75f, 1.0f}); }},
        {"IsSupported is false exactly when Direct2D answers 0",
         [](auto& f) { EXPECT_CALL(f.platform, IsSupported(_)).WillOnce(Return(0)).WillOnce(Return(2)); },
         [](auto& f) {
             EXPECT_FALSE(f.target.IsSupported(D2D1_RENDER_TARGET_PROPERTIES{}));
             EXPECT_TRUE(f.target.IsSupported(D2D1_RENDER_TARGET_PROPERTIES{}));
         }},
        {"GetPixelSize",
         [](auto& f) { EXPECT_CALL(f.platform, GetPixelSize()).WillOnce(Return(D2D1_SIZE_U{640, 480})); },
         [](auto& f) {
             const Size2D<unsigned int> size = f.target.GetPixelSize();
             EXPECT_EQ(size.width(), 640u);
             EXPECT_EQ(size.height(), 480u);
         }},
    });
}

TEST_F(RenderTargetDrawing, CreatingOperationsPassNullForOmittedArguments)
{
    Testing::MockLayer layer;
    Testing::MockSolidColorBrush createdBrush;
    Testing::MockD2DBitmap createdBitmap;
    RunEach({
        {"CreateLayer() passes no size",
         [&](auto& f) { EXPECT_CALL(f.platform, CreateLayer(nullptr, _)).WillOnce(Testing::Deliver<1>(&layer)); },
         [&](auto& f) { EXPECT_EQ(f.target.CreateLayer().get(), &layer); }},
        {"CreateLayer(size) passes the size",
         [&](auto& f) {
             EXPECT_CALL(f.platform, CreateLayer(Pointee(FieldsAre(30, 40)), _))
                 .WillOnce(Testing::Deliver<1>(&layer));
         },
         [&](auto& f) { EXPECT_EQ(f.target.CreateLayer(Size2D<float>(30, 40)).get(), &layer); }},
        {"CreateSolidColorBrush(color) passes no brush properties",
         [&](auto& f) {
             EXPECT_CALL(f.platform, CreateSolidColorBrush(Pointee(FieldsAre(1, 0, 0, 1)), nullptr, _))
                 .WillOnce(Testing::Deliver<2>(&createdBrush));
         },
         [&](auto& f) { EXPECT_EQ(f.target.CreateSolidColorBrush(D3DCOLORVALUE{1, 0, 0, 1}).get(), &createdBrush); }},
        {"CreateBitmap(size, properties) passes no data and a pitch of 0",
         [&](auto& f) {
             EXPECT_CALL(f.platform, CreateBitmap(FieldsAre(2u, 3u), nullptr, 0u, testing::NotNull(), _))
                 .WillOnce(Testing::Deliver<4>(&createdBitmap));
         },
         [&](auto& f) {
             EXPECT_EQ(f.target.CreateBitmap(Size2D<unsigned int>(2, 3), D2D1_BITMAP_PROPERTIES{}).get(),
                       &createdBitmap);
         }},
        {"CreateCompatibleRenderTarget() passes nothing and no options",
         [&](auto& f) {
             EXPECT_CALL(f.platform, CreateCompatibleRenderTarget(nullptr, nullptr, nullptr,
                                                                  D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE, _))
                 .WillOnce(Return(E_NOTIMPL));
         },
         [&](auto& f) { EXPECT_THROW(f.target.CreateCompatibleRenderTarget(), std::runtime_error); }},
        {"CreateGradientStopCollection(stops) is gamma 2.2 and clamp",
         [&](auto& f) {
             EXPECT_CALL(f.platform, CreateGradientStopCollection(testing::NotNull(), 2u, D2D1_GAMMA_2_2,
                                                                  D2D1_EXTEND_MODE_CLAMP, _))
                 .WillOnce(Return(E_NOTIMPL));
         },
         [&](auto& f) {
             const boost::multi_array<D2D1_GRADIENT_STOP, 1> stops(boost::extents[2]);
             EXPECT_THROW(f.target.CreateGradientStopCollection(stops), std::runtime_error);
         }},
        {"CreateSharedBitmap names the bitmap interface",
         [&](auto& f) {
             EXPECT_CALL(f.platform, CreateSharedBitmap(IID_ID2D1Bitmap, &f.platformBitmap, nullptr, _))
                 .WillOnce(Return(E_NOTIMPL));
         },
         [&](auto& f) { EXPECT_THROW(f.target.CreateSharedBitmap(f.bitmap), std::runtime_error); }},
    });
    // Each holder adopted the delivered reference and gave it back.
    EXPECT_EQ(layer.references, 1);
    EXPECT_EQ(createdBrush.references, 1);
    EXPECT_EQ(createdBitmap.references, 1);
}

namespace {

using TargetFailure = Testing::FailureCase<Testing::MockRenderTarget, RenderTarget>;

const D2D1_BITMAP_PROPERTIES NoBitmapProperties{};
const D2D1_BRUSH_PROPERTIES NoBrushProperties{};
const D2D1_BITMAP_BRUSH_PROPERTIES NoBitmapBrushProperties{};
const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES NoLinear{};
const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES NoRadial{};
const D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS NoOptions = D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE;
const Size2D<float> Size(1, 1);
const Size2D<unsigned int> PixelSize(1, 1);

const TargetFailure TargetFailures[] = {
    {"CreateBitmap(source, properties)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateBitmapFromWicBitmap(_, testing::NotNull(), _)).WillOnce(Return(hr)); },
     [](auto& t) { t.CreateBitmap(Interface<IWICBitmapSource>(), NoBitmapProperties); },
     L"D2D1RenderTarget::CreateBitmap(from WICBitmapSource) failed"},
    {"CreateBitmap(source)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateBitmapFromWicBitmap(_, nullptr, _)).WillOnce(Return(hr)); },
     [](auto& t) { t.CreateBitmap(Interface<IWICBitmapSource>()); },
     L"D2D1RenderTarget::CreateBitmap(from WICBitmapSource) failed"},
    {"CreateBitmap(size, buffer, pitch, properties)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateBitmap(_, testing::NotNull(), 8u, _, _)).WillOnce(Return(hr)); },
     [](auto& t) {
         BYTE pixels[8]{};
         t.CreateBitmap(PixelSize, pixels, 8, NoBitmapProperties);
     },
     L"D2D1RenderTarget::CreateBitmap failed"},
    {"CreateBitmap(size, properties)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateBitmap(_, nullptr, 0u, _, _)).WillOnce(Return(hr)); },
     [](auto& t) { t.CreateBitmap(PixelSize, NoBitmapProperties); }, L"D2D1RenderTarget::CreateBitmap failed"},
    {"CreateBitmapBrush(bitmap, bitmapBrush, brush)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateBitmapBrush(_, testing::NotNull(), testing::NotNull(), _)).WillOnce(Return(hr));
     },
     [](auto& t) { t.CreateBitmapBrush(Interface<ID2D1Bitmap>(), NoBitmapBrushProperties, NoBrushProperties); },
     L"D2D1RenderTarget::CreateBitmapBrush failed"},
    {"CreateBitmapBrush(bitmap, bitmapBrush)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateBitmapBrush(_, testing::NotNull(), nullptr, _)).WillOnce(Return(hr));
     },
     [](auto& t) { t.CreateBitmapBrush(Interface<ID2D1Bitmap>(), NoBitmapBrushProperties); },
     L"D2D1RenderTarget::CreateBitmapBrush failed"},
    {"CreateBitmapBrush(bitmap)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateBitmapBrush(_, nullptr, nullptr, _)).WillOnce(Return(hr)); },
     [](auto& t) { t.CreateBitmapBrush(Interface<ID2D1Bitmap>()); }, L"D2D1RenderTarget::CreateBitmapBrush failed"},
    {"CreateCompatibleRenderTarget(size, pixelSize, format)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateCompatibleRenderTarget(Pointee(FieldsAre(1, 1)), Pointee(FieldsAre(1u, 1u)),
                                                     testing::NotNull(), NoOptions, _))
             .WillOnce(Return(hr));
     },
     [](auto& t) { t.CreateCompatibleRenderTarget(Size, PixelSize, D2D1_PIXEL_FORMAT{}); },
     L"D2D1RenderTarget::CreateCompatibleRenderTarget failed"},
    {"CreateCompatibleRenderTarget(size, pixelSize)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateCompatibleRenderTarget(testing::NotNull(), testing::NotNull(), nullptr, NoOptions, _))
             .WillOnce(Return(hr));
     },
     [](auto& t) { t.CreateCompatibleRenderTarget(Size, PixelSize); },
     L"D2D1RenderTarget::CreateCompatibleRenderTarget failed"},
    {"CreateCompatibleRenderTarget(size)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateCompatibleRenderTarget(testing::NotNull(), nullptr, nullptr, NoOptions, _))
             .WillOnce(Return(hr));
     },
     [](auto& t) { t.CreateCompatibleRenderTarget(Size); }, L"D2D1RenderTarget::CreateCompatibleRenderTarget failed"},
    {"CreateCompatibleRenderTarget(options, size, pixelSize, format)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateCompatibleRenderTarget(testing::NotNull(), testing::NotNull(), testing::NotNull(),
                                                     D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_GDI_COMPATIBLE, _))
             .WillOnce(Return(hr));
     },
     [](auto& t) {
         t.CreateCompatibleRenderTarget(D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_GDI_COMPATIBLE, Size, PixelSize,
                                        D2D1_PIXEL_FORMAT{});
     },
     L"D2D1RenderTarget::CreateCompatibleRenderTarget failed"},
    {"CreateCompatibleRenderTarget(options, pointers)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateCompatibleRenderTarget(nullptr, Pointee(FieldsAre(1u, 1u)), nullptr, NoOptions, _))
             .WillOnce(Return(hr));
     },
     [](auto& t) { t.CreateCompatibleRenderTarget(NoOptions, nullptr, &PixelSize, nullptr); },
     L"D2D1RenderTarget::CreateCompatibleRenderTarget failed"},
    {"CreateCompatibleRenderTarget()",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateCompatibleRenderTarget(nullptr, nullptr, nullptr, NoOptions, _)).WillOnce(Return(hr));
     },
     [](auto& t) { t.CreateCompatibleRenderTarget(); }, L"D2D1RenderTarget::CreateCompatibleRenderTarget failed"},
    {"CreateGradientStopCollection(stops, gamma, extend)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateGradientStopCollection(_, 1u, D2D1_GAMMA_1_0, D2D1_EXTEND_MODE_MIRROR, _))
             .WillOnce(Return(hr));
     },
     [](auto& t) {
         t.CreateGradientStopCollection(boost::multi_array<D2D1_GRADIENT_STOP, 1>(boost::extents[1]), D2D1_GAMMA_1_0,
                                        D2D1_EXTEND_MODE_MIRROR);
     },
     L"D2D1RenderTarget::CreateGradientStopCollection failed"},
    {"CreateGradientStopCollection(stops)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateGradientStopCollection(_, 0u, D2D1_GAMMA_2_2, D2D1_EXTEND_MODE_CLAMP, _))
             .WillOnce(Return(hr));
     },
     [](auto& t) { t.CreateGradientStopCollection(boost::multi_array<D2D1_GRADIENT_STOP, 1>(boost::extents[0])); },
     L"D2D1RenderTarget::CreateGradientStopCollection failed"},
    {"CreateLayer(size)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateLayer(testing::NotNull(), _)).WillOnce(Return(hr)); },
     [](auto& t) { t.CreateLayer(Size); }, L"D2D1RenderTarget::CreateLayer failed"},
    {"CreateLayer()", [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateLayer(nullptr, _)).WillOnce(Return(hr)); },
     [](auto& t) { t.CreateLayer(); }, L"D2D1RenderTarget::CreateLayer failed"},
    {"CreateLinearGradientBrush(properties, stops)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateLinearGradientBrush(_, nullptr, _, _)).WillOnce(Return(hr)); },
     [](auto& t) { t.CreateLinearGradientBrush(NoLinear, Interface<ID2D1GradientStopCollection>()); },
     L"D2D1RenderTarget::CreateLinearGradientBrush failed"},
    {"CreateLinearGradientBrush(properties, brush, stops)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateLinearGradientBrush(_, testing::NotNull(), _, _)).WillOnce(Return(hr));
     },
     [](auto& t) { t.CreateLinearGradientBrush(NoLinear, NoBrushProperties, Interface<ID2D1GradientStopCollection>()); },
     L"D2D1RenderTarget::CreateLinearGradientBrush failed"},
    {"CreateMesh()", [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateMesh(_)).WillOnce(Return(hr)); },
     [](auto& t) { t.CreateMesh(); }, L"D2D1RenderTarget::CreateMesh failed"},
    {"CreateRadialGradientBrush(properties, stops)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateRadialGradientBrush(_, nullptr, _, _)).WillOnce(Return(hr)); },
     [](auto& t) { t.CreateRadialGradientBrush(NoRadial, Interface<ID2D1GradientStopCollection>()); },
     L"D2D1RenderTarget::CreateRadialGradientBrush failed"},
    {"CreateRadialGradientBrush(properties, brush, stops)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateRadialGradientBrush(_, testing::NotNull(), _, _)).WillOnce(Return(hr));
     },
     [](auto& t) { t.CreateRadialGradientBrush(NoRadial, NoBrushProperties, Interface<ID2D1GradientStopCollection>()); },
     L"D2D1RenderTarget::CreateRadialGradientBrush failed"},
    {"CreateSharedBitmap(bitmap)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateSharedBitmap(IID_ID2D1Bitmap, _, nullptr, _)).WillOnce(Return(hr)); },
     [](auto& t) {
         Interface<ID2D1Bitmap> data;
         t.CreateSharedBitmap(data);
     },
     L"D2D1RenderTarget::CreateSharedBitmap failed"},
    {"CreateSharedBitmap(bitmap, properties)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateSharedBitmap(IID_ID2D1Bitmap, _, testing::NotNull(), _)).WillOnce(Return(hr));
     },
     [](auto& t) {
         Interface<ID2D1Bitmap> data;
         t.CreateSharedBitmap(data, NoBitmapProperties);
     },
     L"D2D1RenderTarget::CreateSharedBitmap failed"},
    {"CreateSharedBitmap(lock)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateSharedBitmap(IID_IWICBitmapLock, _, nullptr, _)).WillOnce(Return(hr));
     },
     [](auto& t) {
         Interface<IWICBitmapLock> data;
         t.CreateSharedBitmap(data);
     },
     L"D2D1RenderTarget::CreateSharedBitmap failed"},
    {"CreateSharedBitmap(lock, properties)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateSharedBitmap(IID_IWICBitmapLock, _, testing::NotNull(), _)).WillOnce(Return(hr));
     },
     [](auto& t) {
         Interface<IWICBitmapLock> data;
         t.CreateSharedBitmap(data, NoBitmapProperties);
     },
     L"D2D1RenderTarget::CreateSharedBitmap failed"},
    {"CreateSolidColorBrush(color, properties)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateSolidColorBrush(_, testing::NotNull(), _)).WillOnce(Return(hr)); },
     [](auto& t) { t.CreateSolidColorBrush(D3DCOLORVALUE{}, NoBrushProperties); },
     L"D2D1RenderTarget::CreateSolidColorBrush failed"},
    {"CreateSolidColorBrush(color)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateSolidColorBrush(_, nullptr, _)).WillOnce(Return(hr)); },
     [](auto& t) { t.CreateSolidColorBrush(D3DCOLORVALUE{}); }, L"D2D1RenderTarget::CreateSolidColorBrush failed"},
};

} // namespace

TEST_F(NativeRenderTarget, EachCreatingOperationThrowsItsTextWithTheCode)
{
    Testing::ExpectEachFailure(TargetFailures, platform, target, platform, D2DERR_RECREATE_TARGET);
}
