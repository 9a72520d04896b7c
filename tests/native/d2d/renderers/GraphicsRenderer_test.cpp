#include "native/d2d/GraphicsRenderer.h"

#include "support/CallCase.h"
#include "support/ComFailure.h"
#include "support/D2DMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <vector>

using Implementation::COM::Interface;
using Implementation::D2D::D2DFactory;
using Implementation::D2D::GraphicsRenderer;
using Implementation::D2D::RenderTargets::RenderTarget;
using Implementation::D2D::Resources::StrokeStyle;
using namespace Implementation::D2D::Math;
using testing::_;
using testing::DoAll;
using testing::FieldsAre;
using testing::InSequence;
using testing::Pointee;
using testing::Return;
using testing::SetArgPointee;

namespace {

// A renderer over doubles of the factory, the target, the brush and the stroke style, with the
// geometries and sinks the factory hands out.
class NativeGraphicsRenderer : public testing::Test {
public:
    testing::StrictMock<Testing::MockD2DFactory> platformFactory;
    testing::StrictMock<Testing::MockRenderTarget> platformTarget;
    Testing::MockSolidColorBrush platformBrush;
    Testing::MockStrokeStyle platformStyle;
    Testing::MockPathGeometry path;
    Testing::MockPathGeometry secondPath;
    Testing::MockGeometrySink sink;
    Testing::MockGeometrySink secondSink;
    Testing::MockEllipseGeometry ellipse;
    Testing::MockRectangleGeometry rectangle;
    Testing::MockRectangleGeometry clipRectangle;

    D2DFactory factory;
    RenderTarget target{Interface<ID2D1RenderTarget>(&platformTarget)};
    Interface<ID2D1Brush> brush{Interface<ID2D1SolidColorBrush>(&platformBrush)};
    StrokeStyle style{Interface<ID2D1StrokeStyle>(&platformStyle)};

    NativeGraphicsRenderer() { factory.SetInterface(&platformFactory); }

    ID2D1Brush* brushPointer() { return brush.get(); }

    // The factory hands out a path whose Open gives the sink.
    void ExpectPath(Testing::MockPathGeometry& created, Testing::MockGeometrySink& opened)
    {
        EXPECT_CALL(platformFactory, CreatePathGeometry(_)).WillOnce(Testing::Deliver<0>(&created));
        EXPECT_CALL(created, Open(_)).WillOnce(Testing::Deliver<0>(&opened));
    }

    void TearDown() override
    {
        for (const long references : {path.references, secondPath.references, sink.references,
                                      secondSink.references, ellipse.references, rectangle.references,
                                      clipRectangle.references})
            EXPECT_EQ(references, 1) << "every geometry and sink made for a call is released";
    }
};

using DrawCase = Testing::CallCase<NativeGraphicsRenderer, GraphicsRenderer>;

const std::vector<DrawCase> ShapeCases{
    {"line",
     [](auto& f) {
         EXPECT_CALL(f.platformTarget, DrawLine(FieldsAre(1, 2), FieldsAre(3, 4), f.brushPointer(), 3, &f.platformStyle));
     },
     [](auto& r) {
         Line2D<float> line;
         line.setP0({1, 2});
         line.setP1({3, 4});
         r.DrawGraphic(line);
     }},
    {"rectangle",
     [](auto& f) {
         EXPECT_CALL(f.platformTarget, DrawRectangle(Pointee(FieldsAre(1, 2, 3, 4)), f.brushPointer(), 3, &f.platformStyle));
     },
     [](auto& r) { r.DrawGraphic(Rectangle<float>({1, 2}, {3, 4})); }},
    {"ellipse",
     [](auto& f) {
         EXPECT_CALL(f.platformTarget,
                     DrawEllipse(Pointee(FieldsAre(FieldsAre(1, 2), 3, 4)), f.brushPointer(), 3, &f.platformStyle));
     },
     [](auto& r) { r.DrawGraphic(Ellipse<float>({1, 2}, 3, 4)); }},
    {"circle",
     [](auto& f) {
         EXPECT_CALL(f.platformTarget,
                     DrawEllipse(Pointee(FieldsAre(FieldsAre(5, 6), 7, 7)), f.brushPointer(), 3, &f.platformStyle));
     },
     [](auto& r) { r.DrawGraphic(Circle<float>({5, 6}, 7)); }},
};

} // namespace

TEST_F(NativeGraphicsRenderer, ShapesAreStrokedWithTheBrushStyleAndWidth)
{
    GraphicsRenderer renderer(factory, target, brush, style, 3);
    Testing::ExpectEachCall(ShapeCases, *this, renderer, platformTarget);
}

TEST_F(NativeGraphicsRenderer, AnArcIsAnOpenFigureFromItsStartPoint)
{
    InSequence order;
    ExpectPath(path, sink);
    EXPECT_CALL(sink, BeginFigure(FieldsAre(0, 0), D2D1_FIGURE_BEGIN_FILLED));
    EXPECT_CALL(sink, AddArc(Pointee(FieldsAre(FieldsAre(10, 0), FieldsAre(5, 4), 30, D2D1_SWEEP_DIRECTION_CLOCKWISE,
                                               D2D1_ARC_SIZE_LARGE))));
    EXPECT_CALL(sink, EndFigure(D2D1_FIGURE_END_OPEN));
    EXPECT_CALL(sink, Close()).WillOnce(Return(S_OK));
    EXPECT_CALL(platformTarget, DrawGeometry(static_cast<ID2D1Geometry*>(&path), brushPointer(), 2, &platformStyle));

    GraphicsRenderer renderer(factory, target, brush, style, 2);
    ArcSegment<float> arc;
    arc.setStartPoint({0, 0});
    arc.setEndPoint({10, 0});
    arc.setRadius({5, 4});
    arc.setSweepAngle(90);
    arc.setRotationAngle(30);
    arc.setSweepDirection(ArcSegment<float>::Clockwise);
    arc.setArcSize(ArcSegment<float>::Large);
    renderer.DrawGraphic(arc);
}

TEST_F(NativeGraphicsRenderer, APolylineIsAClosedFigureThroughEveryPoint)
{
    InSequence order;
    ExpectPath(path, sink);
    std::vector<float> seen;
    EXPECT_CALL(sink, BeginFigure(FieldsAre(1, 1), D2D1_FIGURE_BEGIN_HOLLOW));
    EXPECT_CALL(sink, AddLines(_, 3u)).WillOnce([&](const D2D1_POINT_2F* points, UINT32 count) {
        for (UINT32 i = 0; i < count; ++i)
            seen.insert(seen.end(), {points[i].x, points[i].y});
    });
    EXPECT_CALL(sink, EndFigure(D2D1_FIGURE_END_CLOSED));
    EXPECT_CALL(sink, Close()).WillOnce(Return(S_OK));
    EXPECT_CALL(platformTarget, DrawGeometry(static_cast<ID2D1Geometry*>(&path), brushPointer(), 1, &platformStyle));

    GraphicsRenderer renderer(factory, target, brush, style, 1);
    renderer.DrawGraphic(std::list<Point2D<float>>{{1, 1}, {5, 1}, {5, 5}});
    EXPECT_THAT(seen, testing::ElementsAre(1, 1, 5, 1, 5, 5));
}

TEST_F(NativeGraphicsRenderer, AOnePointPolylineIsAClosedFigureOfZeroLength)
{
    ExpectPath(path, sink);
    EXPECT_CALL(sink, BeginFigure(FieldsAre(4, 4), D2D1_FIGURE_BEGIN_HOLLOW));
    EXPECT_CALL(sink, AddLines(Pointee(FieldsAre(4, 4)), 1u));
    EXPECT_CALL(sink, EndFigure(D2D1_FIGURE_END_CLOSED));
    EXPECT_CALL(sink, Close()).WillOnce(Return(S_OK));
    EXPECT_CALL(platformTarget, DrawGeometry(_, _, _, _));
    GraphicsRenderer renderer(factory, target, brush, style, 1);
    renderer.DrawGraphic(std::list<Point2D<float>>{{4, 4}});
}

TEST_F(NativeGraphicsRenderer, AnEmptyPointListDrawsAndClipsNothing)
{
    // The factory and the target are strict: any call fails the test.
    GraphicsRenderer renderer(factory, target, brush, style, 1);
    renderer.DrawGraphic(std::list<Point2D<float>>{});
    renderer.ClipGraphic(std::list<Point2D<float>>{}, Rectangle<float>({0, 0}, {10, 10}));
}

TEST_F(NativeGraphicsRenderer, AFailedCloseDrawsNothingAndReleasesThePathAndSink)
{
    ExpectPath(path, sink);
    EXPECT_CALL(sink, BeginFigure(_, _));
    EXPECT_CALL(sink, AddArc(_));
    EXPECT_CALL(sink, EndFigure(_));
    EXPECT_CALL(sink, Close()).WillOnce(Return(D2DERR_WRONG_STATE));
    GraphicsRenderer renderer(factory, target, brush, style, 1);
    Testing::ExpectComFailure([&] { renderer.DrawGraphic(ArcSegment<float>()); },
                              L"D2D::Geometries::GeometrySink::Close failed", D2DERR_WRONG_STATE);
}

TEST_F(NativeGraphicsRenderer, ItHoldsItsOwnCopiesAndReleasesThem)
{
    {
        GraphicsRenderer renderer(factory, target, brush, style, 1);
        EXPECT_EQ(platformFactory.references, 3);
        EXPECT_EQ(platformTarget.references, 2);
        EXPECT_EQ(platformBrush.references, 2);
        EXPECT_EQ(platformStyle.references, 2);
        EXPECT_EQ(renderer.strokeWidth(), 1);
    }
    EXPECT_EQ(platformFactory.references, 2);
    EXPECT_EQ(platformTarget.references, 1);
    EXPECT_EQ(platformBrush.references, 1);
    EXPECT_EQ(platformStyle.references, 1);

    const GraphicsRenderer clipRenderer(factory, target, brush);
    EXPECT_EQ(clipRenderer.strokeWidth(), 0);
    EXPECT_FALSE(clipRenderer.clipDisjoint());
    EXPECT_FALSE(clipRenderer.clipPartialOverlap());
}

namespace {

// Which relations of the clip region to the shape are filled under which clip options.
struct ClipDecision {
    D2D1_GEOMETRY_RELATION relation;
    bool clipDisjoint;
    bool clipPartial;
    bool filled;
};

const ClipDecision ClipDecisions[] = {
    {D2D1_GEOMETRY_RELATION_CONTAINS, false, false, true},
    {D2D1_GEOMETRY_RELATION_IS_CONTAINED, false, false, true},
    {D2D1_GEOMETRY_RELATION_OVERLAP, false, false, false},
    {D2D1_GEOMETRY_RELATION_OVERLAP, false, true, true},
    {D2D1_GEOMETRY_RELATION_OVERLAP, true, false, false},
    {D2D1_GEOMETRY_RELATION_DISJOINT, false, false, false},
    {D2D1_GEOMETRY_RELATION_DISJOINT, true, false, true},
    {D2D1_GEOMETRY_RELATION_DISJOINT, false, true, false},
    {D2D1_GEOMETRY_RELATION_UNKNOWN, true, true, false},
};

} // namespace

TEST_F(NativeGraphicsRenderer, AClipIsFilledAsTheRelationAndTheOptionsDecide)
{
    for (const ClipDecision& decision : ClipDecisions) {
        SCOPED_TRACE(testing::Message() << "relation " << decision.relation << ", options " << decision.clipDisjoint
                                        << decision.clipPartial);
        GraphicsRenderer renderer(factory, target, brush);
        renderer.setClipOptions(decision.clipDisjoint, decision.clipPartial);
        {
            InSequence order;
            EXPECT_CALL(platformFactory, CreateEllipseGeometry(Pointee(FieldsAre(FieldsAre(50, 50), 40, 40)), _))
                .WillOnce(Testing::Deliver<1>(&ellipse));
            EXPECT_CALL(platformFactory, CreateRectangleGeometry(Pointee(FieldsAre(0, 0, 160, 160)), _))
                .WillOnce(Testing::Deliver<1>(&clipRectangle));
            EXPECT_CALL(clipRectangle,
                        CompareWithGeometry(static_cast<ID2D1Geometry*>(&ellipse), nullptr, 0.25f, _))
                .WillOnce(DoAll(SetArgPointee<3>(decision.relation), Return(S_OK)));
            if (decision.filled) {
                ExpectPath(path, sink);
                EXPECT_CALL(sink, SetFillMode(D2D1_FILL_MODE_WINDING));
                EXPECT_CALL(clipRectangle,
                            CombineWithGeometry(static_cast<ID2D1Geometry*>(&ellipse), D2D1_COMBINE_MODE_XOR, nullptr,
                                                0.25f, static_cast<ID2D1SimplifiedGeometrySink*>(&sink)))
                    .WillOnce(Return(S_OK));
                EXPECT_CALL(sink, Close()).WillOnce(Return(S_OK));
                EXPECT_CALL(platformTarget,
                            FillGeometry(static_cast<ID2D1Geometry*>(&path), brushPointer(), nullptr));
            }
        }
        renderer.ClipGraphic(Circle<float>({50, 50}, 40), Rectangle<float>({0, 0}, {160, 160}));
        for (void* mock : {static_cast<void*>(&platformFactory), static_cast<void*>(&platformTarget),
                           static_cast<void*>(&clipRectangle), static_cast<void*>(&sink)})
            testing::Mock::VerifyAndClearExpectations(mock);
    }
}

TEST_F(NativeGraphicsRenderer, APolygonClipStartsAtTheLastPointAndIsClosed)
{
    InSequence order;
    ExpectPath(path, sink);
    EXPECT_CALL(sink, BeginFigure(FieldsAre(5, 5), D2D1_FIGURE_BEGIN_FILLED));
    EXPECT_CALL(sink, AddLines(_, 3u));
    EXPECT_CALL(sink, EndFigure(D2D1_FIGURE_END_CLOSED));
    EXPECT_CALL(sink, Close()).WillOnce(Return(S_OK));
    EXPECT_CALL(platformFactory, CreateRectangleGeometry(Pointee(FieldsAre(0, 0, 10, 10)), _))
        .WillOnce(Testing::Deliver<1>(&clipRectangle));
    EXPECT_CALL(clipRectangle, CompareWithGeometry(static_cast<ID2D1Geometry*>(&path), nullptr, 0.25f, _))
        .WillOnce(DoAll(SetArgPointee<3>(D2D1_GEOMETRY_RELATION_CONTAINS), Return(S_OK)));
    ExpectPath(secondPath, secondSink);
    EXPECT_CALL(secondSink, SetFillMode(D2D1_FILL_MODE_WINDING));
    EXPECT_CALL(clipRectangle, CombineWithGeometry(static_cast<ID2D1Geometry*>(&path), D2D1_COMBINE_MODE_XOR, nullptr,
                                                   0.25f, _))
        .WillOnce(Return(S_OK));
    EXPECT_CALL(secondSink, Close()).WillOnce(Return(S_OK));
    EXPECT_CALL(platformTarget, FillGeometry(static_cast<ID2D1Geometry*>(&secondPath), brushPointer(), nullptr));

    GraphicsRenderer renderer(factory, target, brush);
    renderer.ClipGraphic(std::list<Point2D<float>>{{1, 1}, {5, 1}, {5, 5}}, Rectangle<float>({0, 0}, {10, 10}));
}

TEST_F(NativeGraphicsRenderer, RectangleAndEllipseClipsMakeTheirShapes)
{
    GraphicsRenderer renderer(factory, target, brush);
    EXPECT_CALL(platformFactory, CreateRectangleGeometry(Pointee(FieldsAre(2, 2, 4, 4)), _))
        .WillOnce(Testing::Deliver<1>(&rectangle));
    EXPECT_CALL(platformFactory, CreateRectangleGeometry(Pointee(FieldsAre(0, 0, 10, 10)), _))
        .WillOnce(Testing::Deliver<1>(&clipRectangle));
    EXPECT_CALL(clipRectangle, CompareWithGeometry(static_cast<ID2D1Geometry*>(&rectangle), nullptr, 0.25f, _))
        .WillOnce(DoAll(SetArgPointee<3>(D2D1_GEOMETRY_RELATION_DISJOINT), Return(S_OK)));
    renderer.ClipGraphic(Rectangle<float>({2, 2}, {4, 4}), Rectangle<float>({0, 0}, {10, 10}));

    EXPECT_CALL(platformFactory, CreateEllipseGeometry(Pointee(FieldsAre(FieldsAre(1, 2), 3, 4)), _))
        .WillOnce(Testing::Deliver<1>(&ellipse));
    EXPECT_CALL(platformFactory, CreateRectangleGeometry(_, _)).WillOnce(Testing::Deliver<1>(&clipRectangle));
    EXPECT_CALL(clipRectangle, CompareWithGeometry(static_cast<ID2D1Geometry*>(&ellipse), _, _, _))
        .WillOnce(DoAll(SetArgPointee<3>(D2D1_GEOMETRY_RELATION_OVERLAP), Return(S_OK)));
    renderer.ClipGraphic(Ellipse<float>({1, 2}, 3, 4), Rectangle<float>({0, 0}, {10, 10}));
}
