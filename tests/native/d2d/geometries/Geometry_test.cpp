#include "native/d2d/geometries/EllipseGeometry.h"
#include "native/d2d/geometries/Geometry.h"
#include "native/d2d/geometries/GeometryGroup.h"
#include "native/d2d/geometries/GeometrySink.h"
#include "native/d2d/geometries/PathGeometry.h"
#include "native/d2d/geometries/RectangleGeometry.h"
#include "native/d2d/geometries/RoundedRectangleGeometry.h"
#include "native/d2d/geometries/TransformedGeometry.h"

#include "support/CallCase.h"
#include "support/D2DMocks.h"
#include "support/FailureCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using Implementation::COM::Interface;
using namespace Implementation::D2D::Geometries;
using namespace Implementation::D2D::Math;
using testing::_;
using testing::DoAll;
using testing::FieldsAre;
using testing::Pointee;
using testing::Return;
using testing::SetArgPointee;

namespace {

// A tessellation sink of the test's own: the library declares the interface only.
class TestTessellationSink : public ITessalationSink {
public:
    explicit TestTessellationSink(ID2D1TessellationSink* sink) : m_sink(sink) {}
    Interface<ID2D1TessellationSink> ComInterface() const override { return m_sink; }

private:
    Interface<ID2D1TessellationSink> m_sink;
};

Matrix<float, 3, 2> Transform123456()
{
    Matrix<float, 3, 2> m;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 2; ++j)
            m(i, j) = static_cast<float>(i * 2 + j + 1);
    return m;
}

auto Is123456()
{
    return Pointee(FieldsAre(1, 2, 3, 4, 5, 6));
}

// A geometry wrapper over a mock, with the other geometry, sinks and stroke style operations pass on.
class NativeGeometry : public testing::Test {
public:
    Testing::MockRectangleGeometry platform;
    Testing::MockEllipseGeometry platformOther;
    Testing::MockGeometrySink platformSink;
    Testing::MockTessellationSink platformTessellation;
    Testing::MockStrokeStyle platformStyle;
    RectangleGeometry geometry{Interface<ID2D1RectangleGeometry>(&platform)};
    EllipseGeometry other{Interface<ID2D1EllipseGeometry>(&platformOther)};
    GeometrySink sink{Interface<ID2D1GeometrySink>(&platformSink)};
    TestTessellationSink tessellation{&platformTessellation};
    Interface<ID2D1StrokeStyle> style{&platformStyle};
    const Matrix<float, 3, 2> transform = Transform123456();
    Point2D<float> point{0, 0};
    Point2D<float> tangent{0, 0};

    ID2D1Geometry* otherPointer() { return static_cast<ID2D1Geometry*>(&platformOther); }
    ID2D1SimplifiedGeometrySink* sinkPointer() { return static_cast<ID2D1SimplifiedGeometrySink*>(&platformSink); }

    void TearDown() override
    {
        EXPECT_EQ(platform.references, 1) << "the wrapper holds exactly one reference";
        EXPECT_EQ(platformOther.references, 1) << "the other geometry's counted copy was released";
        EXPECT_EQ(platformSink.references, 1) << "the sink's counted copy was released";
        EXPECT_EQ(platformTessellation.references, 1);
    }
};

using ArgumentCase = Testing::CallCase<NativeGeometry>;

const float Default = 0.25f;

const std::vector<ArgumentCase> ArgumentCases{
    {"CombineWithGeometry(other, mode, sink)",
     [](auto& f) {
         EXPECT_CALL(f.platform, CombineWithGeometry(f.otherPointer(), D2D1_COMBINE_MODE_XOR, nullptr, Default,
                                                     f.sinkPointer()))
             .WillOnce(Return(S_OK));
     },
     [](auto& f) { f.geometry.CombineWithGeometry(f.other, CombineMode::Xor, f.sink); }},
    {"CombineWithGeometry(other, mode, tolerance, transform, sink)",
     [](auto& f) {
         EXPECT_CALL(f.platform, CombineWithGeometry(f.otherPointer(), D2D1_COMBINE_MODE_EXCLUDE, Is123456(), 0.5f,
                                                     f.sinkPointer()))
             .WillOnce(Return(S_OK));
     },
     [](auto& f) { f.geometry.CombineWithGeometry(f.other, CombineMode::Exclude, 0.5f, f.transform, f.sink); }},
    {"CompareWithGeometry(other)",
     [](auto& f) {
         EXPECT_CALL(f.platform, CompareWithGeometry(f.otherPointer(), nullptr, Default, _))
             .WillOnce(DoAll(SetArgPointee<3>(D2D1_GEOMETRY_RELATION_CONTAINS), Return(S_OK)));
     },
     [](auto& f) { EXPECT_EQ(f.geometry.CompareWithGeometry(f.other), D2D1_GEOMETRY_RELATION_CONTAINS); }},
    {"CompareWithGeometry(other, tolerance)",
     [](auto& f) {
         EXPECT_CALL(f.platform, CompareWithGeometry(f.otherPointer(), nullptr, 0.5f, _))
             .WillOnce(DoAll(SetArgPointee<3>(D2D1_GEOMETRY_RELATION_OVERLAP), Return(S_OK)));
     },
     [](auto& f) { EXPECT_EQ(f.geometry.CompareWithGeometry(f.other, 0.5f), D2D1_GEOMETRY_RELATION_OVERLAP); }},
    {"CompareWithGeometry(other, transform)",
     [](auto& f) {
         EXPECT_CALL(f.platform, CompareWithGeometry(f.otherPointer(), Is123456(), Default, _)).WillOnce(Return(S_OK));
     },
     [](auto& f) { EXPECT_EQ(f.geometry.CompareWithGeometry(f.other, f.transform), D2D1_GEOMETRY_RELATION_UNKNOWN); }},
    {"ComputeArea()",
     [](auto& f) {
         EXPECT_CALL(f.platform, ComputeArea(nullptr, Default, _)).WillOnce(DoAll(SetArgPointee<2>(12.5f), Return(S_OK)));
     },
     [](auto& f) { EXPECT_EQ(f.geometry.ComputeArea(), 12.5f); }},
    {"ComputeArea(transform, tolerance)",
     [](auto& f) { EXPECT_CALL(f.platform, ComputeArea(Is123456(), 0.1f, _)).WillOnce(Return(S_OK)); },
     [](auto& f) { EXPECT_EQ(f.geometry.ComputeArea(f.transform, 0.1f), 0.0f); }},
    {"ComputeLength(tolerance)",
     [](auto& f) {
         EXPECT_CALL(f.platform, ComputeLength(nullptr, 0.1f, _)).WillOnce(DoAll(SetArgPointee<2>(7.0f), Return(S_OK)));
     },
     [](auto& f) { EXPECT_EQ(f.geometry.ComputeLength(0.1f), 7.0f); }},
    {"ComputePointAtLength(length, point, tangent)",
     [](auto& f) {
         EXPECT_CALL(f.platform, ComputePointAtLength(5.0f, nullptr, Default, _, _))
             .WillOnce(DoAll(SetArgPointee<3>(D2D1_POINT_2F{1, 2}), SetArgPointee<4>(D2D1_POINT_2F{0, 1}),
                             Return(S_OK)));
     },
     [](auto& f) {
         f.geometry.ComputePointAtLength(5.0f, f.point, f.tangent);
         EXPECT_EQ(f.point.y(), 2);
         EXPECT_EQ(f.tangent.y(), 1);
     }},
    {"FillContainsPoint(point) is true for any non-zero BOOL",
     [](auto& f) {
         EXPECT_CALL(f.platform, FillContainsPoint(FieldsAre(3, 4), nullptr, Default, _))
             .WillOnce(DoAll(SetArgPointee<3>(7), Return(S_OK)));
     },
     [](auto& f) { EXPECT_TRUE(f.geometry.FillContainsPoint(Point2D<float>(3, 4))); }},
    {"GetBounds()",
     [](auto& f) {
         EXPECT_CALL(f.platform, GetBounds(nullptr, _))
             .WillOnce(DoAll(SetArgPointee<1>(D2D1_RECT_F{1, 2, 3, 4}), Return(S_OK)));
     },
     [](auto& f) { EXPECT_EQ(f.geometry.GetBounds().bottomRightPoint().y(), 4); }},
    {"GetWidendedBounds(width) passes no style, no transform and 0.25",
     [](auto& f) { EXPECT_CALL(f.platform, GetWidenedBounds(2.0f, nullptr, nullptr, Default, _)).WillOnce(Return(S_OK)); },
     [](auto& f) { f.geometry.GetWidendedBounds(2.0f); }},
    {"GetWidendedBounds(width, style, transform)",
     [](auto& f) {
         EXPECT_CALL(f.platform, GetWidenedBounds(2.0f, &f.platformStyle, Is123456(), Default, _)).WillOnce(Return(S_OK));
     },
     [](auto& f) { f.geometry.GetWidendedBounds(2.0f, f.style, f.transform); }},
    {"Outline(sink)",
     [](auto& f) { EXPECT_CALL(f.platform, Outline(nullptr, Default, f.sinkPointer())).WillOnce(Return(S_OK)); },
     [](auto& f) { f.geometry.Outline(f.sink); }},
    {"StrokeContainsPoint(point, width, style, tolerance, transform) in Direct2D's order",
     [](auto& f) {
         EXPECT_CALL(f.platform, StrokeContainsPoint(FieldsAre(1, 1), 2.0f, &f.platformStyle, Is123456(), 0.5f, _))
             .WillOnce(DoAll(SetArgPointee<5>(FALSE), Return(S_OK)));
     },
     [](auto& f) { EXPECT_FALSE(f.geometry.StrokeContainsPoint(Point2D<float>(1, 1), 2.0f, f.style, 0.5f, f.transform)); }},
    {"StrokeContainsPoint(point, width)",
     [](auto& f) {
         EXPECT_CALL(f.platform, StrokeContainsPoint(_, 2.0f, nullptr, nullptr, Default, _))
             .WillOnce(DoAll(SetArgPointee<5>(-1), Return(S_OK)));
     },
     [](auto& f) { EXPECT_TRUE(f.geometry.StrokeContainsPoint(Point2D<float>(1, 1), 2.0f)); }},
    {"Simplify(option, sink)",
     [](auto& f) {
         EXPECT_CALL(f.platform, Simplify(D2D1_GEOMETRY_SIMPLIFICATION_OPTION_LINES, nullptr, Default, f.sinkPointer()))
             .WillOnce(Return(S_OK));
     },
     [](auto& f) { f.geometry.Simplify(GeometrySimplification::Lines, f.sink); }},
    {"Tessellate(tolerance, transform, sink)",
     [](auto& f) {
         EXPECT_CALL(f.platform, Tessellate(Is123456(), 0.5f, &f.platformTessellation)).WillOnce(Return(S_OK));
     },
     [](auto& f) { f.geometry.Tessellate(0.5f, f.transform, f.tessellation); }},
    {"Widen(width, sink)",
     [](auto& f) {
         EXPECT_CALL(f.platform, Widen(2.0f, nullptr, nullptr, Default, f.sinkPointer())).WillOnce(Return(S_OK));
     },
     [](auto& f) { f.geometry.Widen(2.0f, f.sink); }},
    {"Widen(width, style, tolerance, transform, sink)",
     [](auto& f) {
         EXPECT_CALL(f.platform, Widen(2.0f, &f.platformStyle, Is123456(), 0.5f, f.sinkPointer())).WillOnce(Return(S_OK));
     },
     [](auto& f) { f.geometry.Widen(2.0f, f.style, 0.5f, f.transform, f.sink); }},
};

using GeometryFailure = Testing::FailureCase<NativeGeometry>;

const GeometryFailure GeometryFailures[] = {
    {"CombineWithGeometry",
     [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, CombineWithGeometry(_, _, _, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.geometry.CombineWithGeometry(f.other, CombineMode::Union, f.sink); },
     L"D2D::Geometry_Base<TGeometryInterface>::CombineWithGeomtry failed"},
    {"CompareWithGeometry",
     [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, CompareWithGeometry(_, _, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.geometry.CompareWithGeometry(f.other); },
     L"D2D::Geometry_Base<TGeometryInterface>::CompareWithGeomtry failed"},
    {"ComputeArea", [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, ComputeArea(_, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.geometry.ComputeArea(); }, L"D2D::Geometry_Base<TGeometryInterface>::ComputeArea failed"},
    {"ComputeLength", [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, ComputeLength(_, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.geometry.ComputeLength(); }, L"D2D::Geometry_Base<TGeometryInterface>::ComputeLength failed"},
    {"ComputePointAtLength leaves point and tangent",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, ComputePointAtLength(_, _, _, _, _))
             .WillOnce(DoAll(SetArgPointee<3>(D2D1_POINT_2F{9, 9}), Return(hr)));
     },
     [](auto& f) {
         struct Untouched {
             NativeGeometry& f;
             ~Untouched() { EXPECT_EQ(f.point.x(), 0); }
         } check{f};
         f.geometry.ComputePointAtLength(1.0f, f.point, f.tangent);
     },
     L"D2D::Geometry_Base<TGeometryInterface>::ComputePointAtLength failed"},
    {"FillContainsPoint",
     [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, FillContainsPoint(_, _, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.geometry.FillContainsPoint(f.point); },
     L"D2D::Geometry_Base<TGeometryInterface>::FillContainsPoint failed"},
    {"GetBounds", [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, GetBounds(_, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.geometry.GetBounds(); }, L"D2D::Geometry_Base<TGeometryInterface>::GetBounds failed"},
    {"GetWidendedBounds",
     [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, GetWidenedBounds(_, _, _, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.geometry.GetWidendedBounds(1.0f); },
     L"D2D::Geometry_Base<TGeometryInterface>::GetWidenedBounds failed"},
    {"Outline", [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, Outline(_, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.geometry.Outline(f.sink); }, L"D2D::Geometry_Base<TGeometryInterface>::Outline failed"},
    {"StrokeContainsPoint",
     [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, StrokeContainsPoint(_, _, _, _, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.geometry.StrokeContainsPoint(f.point, 1.0f); },
     L"D2D::Geometry_Base<TGeometryInterface>::StrokeContainsPoint failed"},
    {"Simplify", [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, Simplify(_, _, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.geometry.Simplify(GeometrySimplification::CubicsAndLines, f.sink); },
     L"D2D::Geometry_Base<TGeometryInterface>::Simplify failed"},
    {"Tessellate", [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, Tessellate(_, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.geometry.Tessellate(f.tessellation); },
     L"D2D::Geometry_Base<TGeometryInterface>::Tessallate failed"},
    {"Widen", [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, Widen(_, _, _, _, _)).WillOnce(Return(hr)); },
     [](auto& f) { f.geometry.Widen(1.0f, f.sink); }, L"D2D::Geometry_Base<TGeometryInterface>::Widen failed"},
};

} // namespace

TEST_F(NativeGeometry, EachOverloadPassesDirect2DsOrderAndDefaults)
{
    Testing::ExpectEachCall(ArgumentCases, *this, *this, platform);
}

TEST_F(NativeGeometry, EachOperationThrowsItsTextWithTheCodeAfterReleasingItsCopies)
{
    Testing::ExpectEachFailure(GeometryFailures, *this, *this, platform, E_OUTOFMEMORY);
}

TEST_F(NativeGeometry, ComInterfaceIsACountedCopy)
{
    Testing::ExpectCountedCopy([this] { return geometry.ComInterface(); }, platform);
}

TEST(GeometryGroupSources, AnEmptyGroupAsksWithACountOfZero)
{
    Testing::MockGeometryGroup platform;
    const GeometryGroup group{Interface<ID2D1GeometryGroup>(&platform)};
    EXPECT_CALL(platform, GetSourceGeometryCount()).WillOnce(Return(0u));
    EXPECT_CALL(platform, GetSourceGeometries(_, 0u));
    EXPECT_TRUE(group.GetSourceGeometries().empty());
}

TEST(GeometryGroupSources, EachMemberHoldsTheOneReferenceDirect2DReturned)
{
    Testing::MockGeometryGroup platform;
    Testing::MockRectangleGeometry first;
    Testing::MockEllipseGeometry second;
    const GeometryGroup group{Interface<ID2D1GeometryGroup>(&platform)};
    EXPECT_CALL(platform, GetSourceGeometryCount()).WillOnce(Return(2u));
    EXPECT_CALL(platform, GetSourceGeometries(_, 2u)).WillOnce([&](ID2D1Geometry** geometries, UINT32) {
        first.AddRef();
        second.AddRef();
        geometries[0] = &first;
        geometries[1] = &second;
    });
    {
        const std::list<Geometry> members = group.GetSourceGeometries();
        ASSERT_EQ(members.size(), 2u);
        EXPECT_EQ(members.front().typed_interface(), static_cast<ID2D1Geometry*>(&first));
        EXPECT_EQ(members.back().typed_interface(), static_cast<ID2D1Geometry*>(&second));
        EXPECT_EQ(first.references, 2);
        EXPECT_EQ(second.references, 2);
    }
    EXPECT_EQ(first.references, 1);
    EXPECT_EQ(second.references, 1);
}

TEST(TransformedGeometrySource, TheTargetWrapperEndsWithOneReferenceAndReleasesItsOld)
{
    Testing::MockTransformedGeometry platform;
    Testing::MockRectangleGeometry source;
    Testing::MockEllipseGeometry previous;
    const TransformedGeometry transformed{Interface<ID2D1TransformedGeometry>(&platform)};
    Geometry target{Interface<ID2D1Geometry>(&previous)};
    EXPECT_CALL(platform, GetSourceGeometry(_)).WillOnce([&](ID2D1Geometry** out) {
        source.AddRef();
        *out = &source;
    });
    transformed.GetSourceGeometry(target);
    EXPECT_EQ(target.typed_interface(), static_cast<ID2D1Geometry*>(&source));
    EXPECT_EQ(source.references, 2);
    EXPECT_EQ(previous.references, 0);
}

TEST(TransformedGeometrySource, TransformIsConverted)
{
    Testing::MockTransformedGeometry platform;
    const TransformedGeometry transformed{Interface<ID2D1TransformedGeometry>(&platform)};
    EXPECT_CALL(platform, GetTransform(_)).WillOnce(SetArgPointee<0>(D2D1_MATRIX_3X2_F{1, 0, 0, 1, 5, 6}));
    EXPECT_EQ(transformed.GetTransform()(2, 1), 6);
}

TEST(ConcreteGeometries, GettersConvertDirect2DsStructures)
{
    Testing::MockRectangleGeometry rectangle;
    Testing::MockRoundedRectangleGeometry rounded;
    Testing::MockEllipseGeometry ellipse;
    EXPECT_CALL(rectangle, GetRect(_)).WillOnce(SetArgPointee<0>(D2D1_RECT_F{1, 2, 3, 4}));
    EXPECT_CALL(rounded, GetRoundedRect(_)).WillOnce(SetArgPointee<0>(D2D1_ROUNDED_RECT{{1, 2, 3, 4}, 5, 6}));
    EXPECT_CALL(ellipse, GetEllipse(_)).WillOnce(SetArgPointee<0>(D2D1_ELLIPSE{{1, 2}, 3, 4}));
    EXPECT_EQ(RectangleGeometry(Interface<ID2D1RectangleGeometry>(&rectangle)).GetRectangle().ToD2D1().right, 3);
    EXPECT_EQ(RoundedRectangleGeometry(Interface<ID2D1RoundedRectangleGeometry>(&rounded))
                  .GetRoundedRectangle()
                  .ToD2D1()
                  .radiusY,
              6);
    EXPECT_EQ(EllipseGeometry(Interface<ID2D1EllipseGeometry>(&ellipse)).GetEllipse().ToD2D1().radiusX, 3);
}

namespace {

class NativePathGeometry : public testing::Test {
public:
    Testing::MockPathGeometry platform;
    Testing::MockGeometrySink platformSink;
    PathGeometry path{Interface<ID2D1PathGeometry>(&platform)};

    void TearDown() override { EXPECT_EQ(platform.references, 1) << "the wrapper holds exactly one reference"; }
};

using PathFailure = Testing::FailureCase<NativePathGeometry>;

const PathFailure PathFailures[] = {
    {"GetFigureCount", [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, GetFigureCount(_)).WillOnce(Return(hr)); },
     [](auto& f) { f.path.GetFigureCount(); }, L"D2D::PathGeometry_Base::GetFigureCount failed"},
    {"GetSegmentCount", [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, GetSegmentCount(_)).WillOnce(Return(hr)); },
     [](auto& f) { f.path.GetSegmentCount(); }, L"D2D::PathGeometry_Base::GetSegmentCount failed"},
    {"Open", [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, Open(_)).WillOnce(Return(hr)); },
     [](auto& f) { f.path.Open(); }, L"D2D::PathGeometry_Base::Open failed"},
    {"Stream", [](auto& f, HRESULT hr) { EXPECT_CALL(f.platform, Stream(&f.platformSink)).WillOnce(Return(hr)); },
     [](auto& f) {
         GeometrySink sink{Interface<ID2D1GeometrySink>(&f.platformSink)};
         f.platformSink.AddRef(); // the sink wrapper's holder gives back the test's own reference
         f.path.Stream(sink);
     },
     L"D2D::PathGeometry_Base::Stream failed"},
};

} // namespace

TEST_F(NativePathGeometry, EachOperationThrowsItsTextWithTheCode)
{
    Testing::ExpectEachFailure(PathFailures, *this, *this, platform, D2DERR_WRONG_STATE);
}

TEST_F(NativePathGeometry, OpenGivesASinkHoldingTheOneReference)
{
    EXPECT_CALL(platform, Open(_)).WillOnce(Testing::Deliver<0>(&platformSink));
    {
        GeometrySink sink = path.Open();
        EXPECT_EQ(sink.typed_interface(), &platformSink);
        EXPECT_EQ(platformSink.references, 2);
    }
    EXPECT_EQ(platformSink.references, 1);
}

TEST_F(NativePathGeometry, CountsAreDirect2Ds)
{
    EXPECT_CALL(platform, GetFigureCount(_)).WillOnce(DoAll(SetArgPointee<0>(2u), Return(S_OK)));
    EXPECT_CALL(platform, GetSegmentCount(_)).WillOnce(DoAll(SetArgPointee<0>(5u), Return(S_OK)));
    EXPECT_EQ(path.GetFigureCount(), 2u);
    EXPECT_EQ(path.GetSegmentCount(), 5u);
}

TEST(GeometryConvertTo, FillsTheTargetOnlyWhenTheGeometryIsOfItsKind)
{
    Testing::MockEllipseGeometry platform;
    const Geometry geometry{Interface<ID2D1Geometry>(Interface<ID2D1EllipseGeometry>(&platform))};
    Testing::MockEllipseGeometry placeholder;
    EllipseGeometry ellipse{Interface<ID2D1EllipseGeometry>(&placeholder)};
    placeholder.AddRef(); // keep the test's own reference past the conversion
    EXPECT_TRUE(geometry.ConvertTo(ellipse));
    EXPECT_EQ(ellipse.typed_interface(), &platform);
    EXPECT_EQ(placeholder.references, 1);
    EXPECT_EQ(platform.references, 2);

    RectangleGeometry rectangle;
    PathGeometry path;
    EXPECT_FALSE(geometry.ConvertTo(rectangle));
    EXPECT_FALSE(geometry.ConvertTo(path));
    EXPECT_FALSE(rectangle.GetInterface().has_com_pointer());
    EXPECT_EQ(platform.references, 2);
}
