#include "native/d2d/geometries/GeometrySink.h"
#include "native/d2d/geometries/SimplifiedGeometrySink.h"

#include "support/ComFailure.h"
#include "support/D2DMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

using Implementation::COM::Interface;
using Implementation::COM::Exceptions::com_runtime_error;
using Implementation::D2D::Geometries::GeometrySink;
using Implementation::D2D::Geometries::ISimplifiedGeometrySink;
using Implementation::D2D::Geometries::SimplifiedGeometrySink;
using namespace Implementation::D2D::Math;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pointee;
using testing::Return;

namespace {

class NativeGeometrySink : public testing::Test {
protected:
    testing::StrictMock<Testing::MockGeometrySink> platform;
    GeometrySink sink{Interface<ID2D1GeometrySink>(&platform)};
    ISimplifiedGeometrySink& simplified = sink;

    // Records the points of the one AddLines call.
    std::vector<std::pair<float, float>> seen;
    void ExpectLines(UINT32 count)
    {
        EXPECT_CALL(platform, AddLines(_, count)).WillOnce([this](const D2D1_POINT_2F* points, UINT32 n) {
            for (UINT32 i = 0; i < n; ++i)
                seen.emplace_back(points[i].x, points[i].y);
        });
    }

    void TearDown() override { EXPECT_EQ(platform.references, 1) << "the wrapper holds exactly one reference"; }
};

} // namespace

TEST_F(NativeGeometrySink, AddLinesOfAListIsOneCallWithThePointsInOrder)
{
    ExpectLines(3);
    simplified.AddLines(std::list<Point2D<float>>{{1, 2}, {3, 4}, {5, 6}});
    EXPECT_THAT(seen, ElementsAre(std::pair{1.0f, 2.0f}, std::pair{3.0f, 4.0f}, std::pair{5.0f, 6.0f}));
}

TEST_F(NativeGeometrySink, AddLinesOfAVectorIsOneCallWithThePointsInOrder)
{
    ExpectLines(2);
    simplified.AddLines(std::vector<Point2D<float>>{{7, 8}, {9, 10}});
    EXPECT_THAT(seen, ElementsAre(std::pair{7.0f, 8.0f}, std::pair{9.0f, 10.0f}));
}

TEST_F(NativeGeometrySink, AnEmptyListIsOneCallWithACountOfZero)
{
    ExpectLines(0);
    simplified.AddLines(std::list<Point2D<float>>{});
    ExpectLines(0);
    simplified.AddLines(std::vector<Point2D<float>>{});
    EXPECT_TRUE(seen.empty());
}

TEST_F(NativeGeometrySink, AddBeziersConvertsEachSegmentInOrder)
{
    std::vector<float> coordinates;
    EXPECT_CALL(platform, AddBeziers(_, 2u)).WillOnce([&](const D2D1_BEZIER_SEGMENT* segments, UINT32 n) {
        for (UINT32 i = 0; i < n; ++i)
            coordinates.insert(coordinates.end(), {segments[i].point1.x, segments[i].point3.y});
    });
    simplified.AddBeziers(std::list<BezierSegment<float>>{{{1, 0}, {0, 0}, {0, 2}}, {{3, 0}, {0, 0}, {0, 4}}});
    EXPECT_THAT(coordinates, ElementsAre(1, 2, 3, 4));
}

TEST_F(NativeGeometrySink, FigureAndModeCallsPassTheirValues)
{
    testing::InSequence order;
    EXPECT_CALL(platform, SetFillMode(D2D1_FILL_MODE_WINDING));
    EXPECT_CALL(platform, SetSegmentFlags(D2D1_PATH_SEGMENT_FORCE_UNSTROKED));
    EXPECT_CALL(platform, BeginFigure(FieldsAre(1, 2), D2D1_FIGURE_BEGIN_HOLLOW));
    EXPECT_CALL(platform, AddArc(Pointee(FieldsAre(FieldsAre(10, 0), FieldsAre(5, 5), 30, D2D1_SWEEP_DIRECTION_CLOCKWISE,
                                                   D2D1_ARC_SIZE_LARGE))));
    EXPECT_CALL(platform, AddLine(FieldsAre(3, 4)));
    EXPECT_CALL(platform, AddQuadraticBeziers(_, 2u));
    EXPECT_CALL(platform, EndFigure(D2D1_FIGURE_END_CLOSED));
    EXPECT_CALL(platform, Close()).WillOnce(Return(S_OK));
    sink.SetFillMode(D2D1_FILL_MODE_WINDING);
    sink.SetSegmentFlags(D2D1_PATH_SEGMENT_FORCE_UNSTROKED);
    sink.BeginFigure({1, 2}, D2D1_FIGURE_BEGIN_HOLLOW);
    sink.AddArc(D2D1_ARC_SEGMENT{{10, 0}, {5, 5}, 30, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_LARGE});
    sink.AddLine(D2D_POINT_2F{3, 4});
    sink.AddQuatradicBeziers(boost::multi_array<D2D1_QUADRATIC_BEZIER_SEGMENT, 1>(boost::extents[2]));
    sink.EndFigure(D2D1_FIGURE_END_CLOSED);
    sink.Close();
}

TEST_F(NativeGeometrySink, AFailedCloseThrowsItsNarrowTextWithTheCode)
{
    EXPECT_CALL(platform, Close()).WillOnce(Return(D2DERR_WRONG_STATE));
    try {
        simplified.Close();
        ADD_FAILURE() << "no com_runtime_error";
    } catch (const com_runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "D2D::Geometries::GeometrySink::Close failed");
        EXPECT_EQ(error.hresult(), D2DERR_WRONG_STATE);
        EXPECT_EQ(error.to_wstring(), L"D2D::Geometries::GeometrySink::Close failedError code = 0x88990001");
    }
}

TEST_F(NativeGeometrySink, ComInterfaceAddsOneReferenceAndItsReleaseTakesItAway)
{
    Testing::ExpectCountedCopy([this] { return simplified.ComInterface(); }, platform);
}

TEST(GeometrySinkLifetime, ASinkDestroyedWithoutCloseOnlyReleasesItsReference)
{
    testing::StrictMock<Testing::MockGeometrySink> platform;
    { GeometrySink sink{Interface<ID2D1GeometrySink>(&platform)}; }
    EXPECT_EQ(platform.references, 0);
    EXPECT_EQ(platform.releases, platform.addRefs + 1);
}

TEST(SimplifiedGeometrySinkClose, FailsWithTheSameText)
{
    Testing::MockSimplifiedGeometrySink platform;
    SimplifiedGeometrySink sink{Interface<ID2D1SimplifiedGeometrySink>(&platform)};
    EXPECT_CALL(platform, Close()).WillOnce(Return(E_FAIL));
    Testing::ExpectComFailure([&] { sink.Close(); }, L"D2D::Geometries::GeometrySink::Close failed", E_FAIL);
}
