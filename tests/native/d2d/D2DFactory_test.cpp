#include "native/d2d/D2DFactory.h"

#include "support/D2DMocks.h"
#include "support/FailureCase.h"
#include "support/WicMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

using Implementation::COM::Interface;
using Implementation::D2D::D2DFactory;
using namespace Implementation::D2D::Math;
using testing::_;
using testing::DoAll;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pointee;
using testing::Return;
using testing::SetArgPointee;

namespace {

// A factory wrapper whose platform factory is a mock.
class MockedD2DFactory : public testing::Test {
public:
    Testing::MockD2DFactory platform;
    D2DFactory factory;

    void SetUp() override { factory.SetInterface(&platform); }
    void TearDown() override { EXPECT_EQ(platform.references, 2) << "the wrapper holds exactly one reference"; }
};

D2D1_STROKE_STYLE_PROPERTIES StyleProperties{};
const D2D1_RENDER_TARGET_PROPERTIES TargetProperties{};

using FactoryFailure = Testing::FailureCase<Testing::MockD2DFactory, D2DFactory>;

const FactoryFailure FactoryFailures[] = {
    {"CreateWICBitmapRenderTarget",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateWicBitmapRenderTarget(_, _, _)).WillOnce(Return(hr)); },
     [](auto& f) {
         D2D1_RENDER_TARGET_PROPERTIES properties{};
         f.CreateWICBitmapRenderTarget(Interface<IWICBitmap>(), properties);
     },
     L"D2D::D2DFactory::CreateWicBitmapRenderTarget failed"},
    {"CreateStrokeStyle(properties, dashes)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateStrokeStyle(_, _, 2u, _)).WillOnce(Return(hr)); },
     [](auto& f) {
         std::array<float, 2> dashes{1, 2};
         f.CreateStrokeStyle(StyleProperties, boost::multi_array_ref<float, 1>(dashes.data(), boost::extents[2]));
     },
     L"D2D::D2DFactory::CreateStrokeStyle failed"},
    {"CreateStrokeStyle(properties)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateStrokeStyle(_, nullptr, 0u, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.CreateStrokeStyle(StyleProperties); }, L"D2D::D2DFactory::CreateStrokeStyle failed"},
    {"CreateStrokeStyle(properties, vector)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateStrokeStyle(_, _, 1u, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.CreateStrokeStyle(StyleProperties, std::vector<float>{3}); },
     L"D2D::D2DFactory::CreateStrokeStyle failed"},
    {"CreatePathGeometry", [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreatePathGeometry(_)).WillOnce(Return(hr)); },
     [](auto& f) { f.CreatePathGeometry(); }, L"D2D::D2DFactory::CreatePathGeometry failed"},
    {"CreateGeometry(ellipse)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateEllipseGeometry(_, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.CreateGeometry(Ellipse<float>({0, 0}, 1, 2)); }, L"D2D::D2DFactory::CreateEllipseGeometry failed"},
    {"CreateGeometry(circle)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateEllipseGeometry(_, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.CreateGeometry(Circle<float>({0, 0}, 1)); },
     L"D2D::D2DFactory::CreateEllipseGeometry(Circle) failed"},
    {"CreateGeometry(rectangle)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateRectangleGeometry(_, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.CreateGeometry(Rectangle<float>()); }, L"D2D::D2DFactory::CreateRectangleGeometry failed"},
    {"CreateGeometry(rounded rectangle)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateRoundedRectangleGeometry(_, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.CreateGeometry(RoundedRectangle<float>(D2D1_ROUNDED_RECT{})); },
     L"D2D::D2DFactory::CreateRoundedRectangleGeometry failed"},
    {"CreateGeometryGroup",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateGeometryGroup(_, _, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.CreateGeometryGroup(D2D1_FILL_MODE_WINDING, {}); }, L"D2D::D2DFactory::CreateGeometryGroup failed"},
    {"CreateTransformedGeometry",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateTransformedGeometry(_, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.CreateTransformedGeometry(Interface<ID2D1Geometry>(), Matrix<float, 3, 2>()); },
     L"D2D::D2DFactory::CreateTransformedGeometry failed"},
    {"CreateRenderTarget (DC)",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateDCRenderTarget(&TargetProperties, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.CreateRenderTarget(TargetProperties); }, L"D2D::D2DFactory::CreateDCRenderTarget failed"},
    {"CreateHwndRenderTarget",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateHwndRenderTarget(&TargetProperties, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.CreateHwndRenderTarget(TargetProperties, D2D1_HWND_RENDER_TARGET_PROPERTIES{}); },
     L"D2D::D2DFactory::CreateHwndRenderTarget failed"},
    {"CreateDXGISurfaceRenderTarget",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateDxgiSurfaceRenderTarget(nullptr, &TargetProperties, _)).WillOnce(Return(hr));
     },
     [](auto& f) { f.CreateDXGISurfaceRenderTarget(Interface<IDXGISurface>(), TargetProperties); },
     L"D2D::D2DFactory::CreateDxgiSurfaceRenderTarget failed"},
    {"CreateDrawingStateBlock()",
     [](auto& p, HRESULT hr) { EXPECT_CALL(p, CreateDrawingStateBlock(nullptr, nullptr, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.CreateDrawingStateBlock(); }, L"D2D::D2DFactory::CreateDrawingStateBlock failed"},
    {"CreateDrawingStateBlock(description)",
     [](auto& p, HRESULT hr) {
         EXPECT_CALL(p, CreateDrawingStateBlock(testing::NotNull(), nullptr, _)).WillOnce(Return(hr));
     },
     [](auto& f) { f.CreateDrawingStateBlock(D2D1_DRAWING_STATE_DESCRIPTION{}); },
     L"D2D::D2DFactory::CreateDrawingStateBlock failed"},
    {"ReloadSystemMetrics", [](auto& p, HRESULT hr) { EXPECT_CALL(p, ReloadSystemMetrics()).WillOnce(Return(hr)); },
     [](auto& f) { f.ReloadSystemMetrics(); }, L"D2D::D2DFactory::ReloadSystemMetrics failed"},
};

} // namespace

TEST_F(MockedD2DFactory, EachCreatingOperationThrowsItsTextWithTheCode)
{
    Testing::ExpectEachFailure(FactoryFailures, platform, factory, platform, E_OUTOFMEMORY);
}

TEST_F(MockedD2DFactory, CreateWICBitmapRenderTargetPassesTheBitmapAndPropertiesAndAdoptsTheTarget)
{
    Testing::MockBitmap bitmap;
    Testing::MockRenderTarget target;
    D2D1_RENDER_TARGET_PROPERTIES properties{};
    properties.dpiX = 96;
    EXPECT_CALL(platform, CreateWicBitmapRenderTarget(&bitmap, &properties, _))
        .WillOnce(Testing::Deliver<2>(&target));
    {
        const Interface<IWICBitmap> held(&bitmap);
        EXPECT_EQ(factory.CreateWICBitmapRenderTarget(held, properties).get(), &target);
        EXPECT_EQ(target.references, 1);
    }
    EXPECT_EQ(bitmap.references, 0);
}

TEST_F(MockedD2DFactory, StrokeStylesPassTheDashCountAndNullWithoutDashes)
{
    Testing::MockStrokeStyle style;
    std::vector<float> seen;
    EXPECT_CALL(platform, CreateStrokeStyle(&StyleProperties, testing::NotNull(), 3u, _))
        .WillOnce([&](const D2D1_STROKE_STYLE_PROPERTIES*, const FLOAT* dashes, UINT32 count, ID2D1StrokeStyle** out) {
            seen.assign(dashes, dashes + count);
            return Testing::Deliver<0>(&style)(out);
        });
    std::array<float, 3> dashes{4, 2, 1};
    factory.CreateStrokeStyle(StyleProperties, boost::multi_array_ref<float, 1>(dashes.data(), boost::extents[3]));
    EXPECT_THAT(seen, ElementsAre(4, 2, 1));

    EXPECT_CALL(platform, CreateStrokeStyle(&StyleProperties, nullptr, 0u, _)).WillOnce(Testing::Deliver<3>(&style));
    factory.CreateStrokeStyle(StyleProperties);

    EXPECT_CALL(platform, CreateStrokeStyle(&StyleProperties, _, 0u, _)).WillOnce(Testing::Deliver<3>(&style));
    std::array<float, 1> none{};
    factory.CreateStrokeStyle(StyleProperties, boost::multi_array_ref<float, 1>(none.data(), boost::extents[0]));
    EXPECT_EQ(style.references, 1);
}

TEST_F(MockedD2DFactory, GeometriesPassTheirShapes)
{
    EXPECT_CALL(platform, CreateEllipseGeometry(Pointee(FieldsAre(FieldsAre(1, 2), 5, 5)), _))
        .WillOnce(Return(E_FAIL));
    EXPECT_THROW(factory.CreateGeometry(Circle<float>({1, 2}, 5)), std::runtime_error);
    EXPECT_CALL(platform, CreateEllipseGeometry(Pointee(FieldsAre(FieldsAre(1, 2), 3, 4)), _))
        .WillOnce(Return(E_FAIL));
    EXPECT_THROW(factory.CreateGeometry(Ellipse<float>({1, 2}, 3, 4)), std::runtime_error);
    EXPECT_CALL(platform, CreateRectangleGeometry(Pointee(FieldsAre(1, 2, 3, 4)), _)).WillOnce(Return(E_FAIL));
    EXPECT_THROW(factory.CreateGeometry(Rectangle<float>({1, 2}, {3, 4})), std::runtime_error);
}

TEST_F(MockedD2DFactory, GeometryGroupPassesTheRawMembersWithoutReferences)
{
    Testing::MockRectangleGeometry first;
    Testing::MockEllipseGeometry second;
    Testing::MockGeometryGroup group;
    std::vector<Interface<ID2D1Geometry>> members{Interface<ID2D1Geometry>(&first), Interface<ID2D1Geometry>(&second)};
    const int addRefsBefore = first.addRefs + second.addRefs;
    EXPECT_CALL(platform, CreateGeometryGroup(D2D1_FILL_MODE_ALTERNATE, _, 2u, _))
        .WillOnce([&](D2D1_FILL_MODE, ID2D1Geometry** geometries, UINT32, ID2D1GeometryGroup** out) {
            EXPECT_EQ(geometries[0], static_cast<ID2D1Geometry*>(&first));
            EXPECT_EQ(geometries[1], static_cast<ID2D1Geometry*>(&second));
            EXPECT_EQ(first.addRefs + second.addRefs, addRefsBefore);
            return Testing::Deliver<0>(&group)(out);
        });
    EXPECT_EQ(factory.CreateGeometryGroup(D2D1_FILL_MODE_ALTERNATE, members).get(), &group);
    EXPECT_EQ(group.references, 1);
}

TEST_F(MockedD2DFactory, DesktopDpiIsReadBack)
{
    EXPECT_CALL(platform, GetDesktopDpi(_, _)).WillOnce(DoAll(SetArgPointee<0>(96.0f), SetArgPointee<1>(120.0f)));
    const boost::tuple<float, float> dpi = factory.GetDesktopDPI();
    EXPECT_EQ(dpi.get<0>(), 96.0f);
    EXPECT_EQ(dpi.get<1>(), 120.0f);
}
