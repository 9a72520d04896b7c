#include "native/d2d/math/ArcSegment.h"
#include "native/d2d/math/BezierSegment.h"
#include "native/d2d/math/Circle.h"
#include "native/d2d/math/Ellipse.h"
#include "native/d2d/math/Matrix.h"
#include "native/d2d/math/MatrixRef.h"
#include "native/d2d/math/Rectangle.h"
#include "native/d2d/math/RoundedRectangle.h"
#include "native/d2d/math/Size2D.h"

#include <gtest/gtest.h>

#include <array>

using namespace Implementation::D2D::Math;

namespace {

std::array<float, 6> FieldsOf(const D2D_MATRIX_3X2_F& m)
{
    return {m._11, m._12, m._21, m._22, m._31, m._32};
}

std::array<float, 4> FieldsOf(const D2D_RECT_F& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

} // namespace

TEST(MathMatrix, ANewMatrixIsAllZerosNotTheIdentity)
{
    const Matrix<float, 3, 2> matrix;
    EXPECT_EQ(FieldsOf(ConvertToD2D1Matrix(matrix)), (std::array<float, 6>{}));
}

TEST(MathMatrix, ElementsMapRowMajorToDirect2DFieldsAndBack)
{
    Matrix<float, 3, 2> matrix;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 2; ++j)
            matrix(i, j) = static_cast<float>(i * 2 + j + 1);
    const D2D_MATRIX_3X2_F converted = ConvertToD2D1Matrix(matrix);
    EXPECT_EQ(FieldsOf(converted), (std::array<float, 6>{1, 2, 3, 4, 5, 6}));

    const Matrix<float, 3, 2> back = ConvertToMatrix(converted);
    EXPECT_EQ(FieldsOf(ConvertToD2D1Matrix(back)), FieldsOf(converted));
}

TEST(MathMatrix, CopiesOwnTheirElements)
{
    Matrix<float, 3, 2> original;
    original(2, 1) = 7;
    Matrix<float, 3, 2> copy(original);
    copy(2, 1) = 8;
    EXPECT_EQ(original(2, 1), 7);
}

TEST(MathMatrixRef, ViewsTheCallersBufferInBothDirections)
{
    std::array<float, 6> buffer{1, 2, 3, 4, 5, 6};
    MatrixRef<float, 3, 2> view(buffer.data());
    EXPECT_EQ(FieldsOf(ConvertToD2D1Matrix(view)), buffer);

    ConvertToMatrixRef(D2D_MATRIX_3X2_F{1, 0, 0, 1, 10, 20}, view);
    EXPECT_EQ(buffer, (std::array<float, 6>{1, 0, 0, 1, 10, 20}));
    view(1, 0) = 9;
    EXPECT_EQ(buffer[2], 9);
}

TEST(MathShapes, CircleConvertsToAnEllipseOfEqualRadii)
{
    const D2D1_ELLIPSE ellipse = Circle<float>({10, 20}, 5).ToD2D1();
    EXPECT_EQ((std::array{ellipse.point.x, ellipse.point.y, ellipse.radiusX, ellipse.radiusY}),
              (std::array<float, 4>{10, 20, 5, 5}));
}

TEST(MathShapes, EllipseRoundTripsItsFields)
{
    const D2D1_ELLIPSE ellipse = Ellipse<float>(D2D1_ELLIPSE{{1, 2}, 3, 4}).ToD2D1();
    EXPECT_EQ((std::array{ellipse.point.x, ellipse.point.y, ellipse.radiusX, ellipse.radiusY}),
              (std::array<float, 4>{1, 2, 3, 4}));
}

TEST(MathShapes, RectanglesKeepTheirCornersUnordered)
{
    const Rectangle<float> fromDirect2D(D2D_RECT_F{1, 2, 3, 4});
    EXPECT_EQ(fromDirect2D.topLeftPoint().x(), 1);
    EXPECT_EQ(fromDirect2D.topLeftPoint().y(), 2);
    EXPECT_EQ(fromDirect2D.bottomRightPoint().x(), 3);
    EXPECT_EQ(FieldsOf(fromDirect2D.ToD2D1()), (std::array<float, 4>{1, 2, 3, 4}));

    const Rectangle<float> reversed({5, 5}, {1, 1});
    EXPECT_EQ(FieldsOf(reversed.ToD2D1()), (std::array<float, 4>{5, 5, 1, 1}));

    const D2D_RECT_U unsignedRect = Rectangle<unsigned int>({1, 2}, {3, 4}).ToD2D1();
    EXPECT_EQ((std::array{unsignedRect.left, unsignedRect.top, unsignedRect.right, unsignedRect.bottom}),
              (std::array<UINT32, 4>{1, 2, 3, 4}));
}

TEST(MathShapes, RoundedRectangleCarriesRectangleAndRadii)
{
    const D2D1_ROUNDED_RECT rounded = RoundedRectangle<float>(D2D1_ROUNDED_RECT{{1, 2, 3, 4}, 5, 6}).ToD2D1();
    EXPECT_EQ(FieldsOf(rounded.rect), (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_EQ(rounded.radiusX, 5);
    EXPECT_EQ(rounded.radiusY, 6);
}

TEST(MathSegments, ArcCarriesEndPointRadiusRotationDirectionAndSizeOnly)
{
    ArcSegment<float> arc;
    arc.setStartPoint({0, 0});
    arc.setEndPoint({10, 0});
    arc.setRadius({5, 5});
    arc.setSweepAngle(180);
    arc.setRotationAngle(0);
    arc.setSweepDirection(ArcSegment<float>::Clockwise);
    arc.setArcSize(ArcSegment<float>::Small);
    const D2D1_ARC_SEGMENT segment = arc.ToD2D1();
    EXPECT_EQ(segment.point.x, 10);
    EXPECT_EQ(segment.point.y, 0);
    EXPECT_EQ(segment.size.width, 5);
    EXPECT_EQ(segment.size.height, 5);
    EXPECT_EQ(segment.rotationAngle, 0);
    EXPECT_EQ(segment.sweepDirection, 1u);
    EXPECT_EQ(segment.arcSize, 0u);
}

TEST(MathSegments, ANewArcIsAllZeroCounterClockwiseAndSmall)
{
    const D2D1_ARC_SEGMENT segment = ArcSegment<float>().ToD2D1();
    EXPECT_EQ((std::array{segment.point.x, segment.point.y, segment.size.width, segment.size.height,
                          segment.rotationAngle}),
              (std::array<float, 5>{}));
    EXPECT_EQ(segment.sweepDirection, 0u);
    EXPECT_EQ(segment.arcSize, 0u);
}

TEST(MathSegments, BezierKeepsItsControlPointsInOrder)
{
    const D2D1_BEZIER_SEGMENT segment = BezierSegment<float>({1, 2}, {3, 4}, {5, 6}).ToD2D1();
    EXPECT_EQ((std::array{segment.point1.x, segment.point1.y, segment.point2.x, segment.point2.y, segment.point3.x,
                          segment.point3.y}),
              (std::array<float, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(MathPoints, PointPlusVector)
{
    const Point2D<float> moved = Point2D<float>(1, 2) + Vector2D<float>(0.5f, -1);
    EXPECT_EQ(moved.x(), 1.5f);
    EXPECT_EQ(moved.y(), 1);

    Point2D<float> point(1, 1);
    (point += Vector2D<float>(1, 1)) += Vector2D<float>(1, 1);
    EXPECT_EQ(point.x(), 3);
}

TEST(MathPoints, SizesAndPointsConvertFieldByField)
{
    const D2D_SIZE_U size = Size2D<unsigned int>(D2D_SIZE_U{7, 8}).ToD2D1();
    EXPECT_EQ(size.width, 7u);
    EXPECT_EQ(size.height, 8u);
    const D2D_POINT_2U point = Point2D<unsigned int>(3, 4).ToD2D1();
    EXPECT_EQ(point.x, 3u);
    EXPECT_EQ(point.y, 4u);
}
