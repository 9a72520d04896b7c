// The geometry value types: rectangles by their corners, WPF Rect conversion, the point and vector
// operators and the arc segment's defaults.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include <System.Windows.h>
#include <System/DivideByZeroException.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace Nimbrel::Core::Graphics::DirectX::D2D::Types;
using System::Windows::Point;
using System::Windows::Rect;
using System::Windows::Size;

namespace {

template <class Rectangle>
void ExpectCorners(const Rectangle& rectangle, decltype(rectangle.get_Size().get_Width()) left,
                   decltype(left) top, decltype(left) right, decltype(left) bottom)
{
    EXPECT_EQ(rectangle.get_TopLeftPoint().get_X(), left);
    EXPECT_EQ(rectangle.get_TopLeftPoint().get_Y(), top);
    EXPECT_EQ(rectangle.get_BottomRightPoint().get_X(), right);
    EXPECT_EQ(rectangle.get_BottomRightPoint().get_Y(), bottom);
}

TEST(D2DRectangle, SizeIsTheDifferenceOfTheCornersAndMovesOnlyBottomRight)
{
    D2DRectangleF rectangle(D2DPoint2F(1, 2), D2DSize2F(3, 4));
    ExpectCorners(rectangle, 1.0f, 2.0f, 4.0f, 6.0f);
    EXPECT_EQ(rectangle.get_Size().get_Width(), 3.0f);
    EXPECT_EQ(rectangle.get_Size().get_Height(), 4.0f);
    rectangle.set_Size(D2DSize2F(10, 10));
    ExpectCorners(rectangle, 1.0f, 2.0f, 11.0f, 12.0f);

    // Swapped corners are kept: the size comes out negative.
    const D2DRectangleF swapped(5, 5, 1, 2);
    EXPECT_EQ(swapped.get_Size().get_Width(), -4.0f);
    EXPECT_EQ(swapped.get_Size().get_Height(), -3.0f);

    D2DRectangleU unsignedRectangle(D2DPoint2U(1, 2), D2DSize2U(3, 4));
    ExpectCorners(unsignedRectangle, 1u, 2u, 4u, 6u);
    unsignedRectangle.get_TopLeftPoint().set_X(2);
    EXPECT_EQ(unsignedRectangle.get_Size().get_Width(), 2u);
    const D2DRectangleU wrapped(5, 5, 1, 1);
    EXPECT_EQ(wrapped.get_Size().get_Width(), 0xFFFFFFFCu);
}

// The corners are converted, not the size: right = 1.9 + 3.7 = 5.6 truncates to 5.
TEST(D2DRectangle, FromWpfRectTheCornersAreConvertedOrTruncated)
{
    const Rect rect(1.9, 2.5, 3.7, 4.2);
    ExpectCorners(D2DRectangleU(rect), 1u, 2u, 5u, 6u);
    ExpectCorners(D2DRectangleF(rect), 1.9f, 2.5f, static_cast<float>(1.9 + 3.7), static_cast<float>(2.5 + 4.2));

    struct Case {
        const char* name;
        Rect rect;
        std::uint32_t left, top, right, bottom;
    };
    constexpr std::uint32_t largest = std::numeric_limits<std::uint32_t>::max();
    const Case cases[] = {
        {"whole", Rect(0, 0, 200, 100), 0, 0, 200, 100},
        {"negative origin", Rect(-2.5, -0.5, 1, 10), 0, 0, 0, 9},
        {"beyond 2^32", Rect(4294967295.0, 0, 10, 5e9), largest, 0, largest, largest},
        {"empty", Rect::Empty, largest, largest, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectCorners(D2DRectangleU(c.rect), c.left, c.top, c.right, c.bottom);
    }
}

TEST(D2DPointAndVector, CompoundOperatorsChangeTheLeftOperand)
{
    D2DPoint2F point(1, 2);
    (point += D2DVector2F(0.5f, -1)) -= D2DVector2F(0.25f, 0.25f);
    EXPECT_EQ(point.get_X(), 1.25f);
    EXPECT_EQ(point.get_Y(), 0.75f);

    D2DPoint2U unsignedPoint(1, 2);
    unsignedPoint -= D2DVector2U(2, 1);
    EXPECT_EQ(unsignedPoint.get_X(), 0xFFFFFFFFu);
    EXPECT_EQ(unsignedPoint.get_Y(), 1u);
    unsignedPoint += D2DVector2U(1, 0);
    EXPECT_EQ(unsignedPoint.get_X(), 0u);

    D2DVector2F vector(3, 6);
    vector /= 3;
    EXPECT_EQ(vector.get_X(), 3.0f * (1.0f / 3.0f));
    EXPECT_EQ(vector.get_Y(), 6.0f * (1.0f / 3.0f));
    EXPECT_NEAR(vector.get_X(), 1.0f, 1e-6);
    EXPECT_NEAR(vector.get_Y(), 2.0f, 1e-6);
    vector *= 2;
    vector += D2DVector2F(1, 1);
    vector -= D2DVector2F(0, 4);
    EXPECT_NEAR(vector.get_X(), 3.0f, 1e-6);
    EXPECT_NEAR(vector.get_Y(), 1.0f, 1e-6);
    D2DVector2F byZero(1, 0);
    byZero /= 0;
    EXPECT_TRUE(std::isinf(byZero.get_X()));
    EXPECT_TRUE(std::isnan(byZero.get_Y()));

    D2DVector2U unsignedVector(7, 9);
    unsignedVector /= 2;
    EXPECT_EQ(unsignedVector.get_X(), 3u);
    EXPECT_EQ(unsignedVector.get_Y(), 4u);
    unsignedVector *= 0x80000000u;
    EXPECT_EQ(unsignedVector.get_X(), 0x80000000u);
    EXPECT_EQ(unsignedVector.get_Y(), 0u);
    EXPECT_THROW(unsignedVector /= 0, System::DivideByZeroException);
    EXPECT_EQ(unsignedVector.get_X(), 0x80000000u);
}

TEST(D2DValueTypes, ValueMembersAreChangedInPlaceThroughTheirProperties)
{
    D2DLine2F line(D2DPoint2F(1, 2), D2DPoint2F(3, 4));
    line.get_Point1() += D2DVector2F(1, 1);
    EXPECT_EQ(line.get_Point1().get_X(), 4.0f);
    D2DCircle circle(D2DPoint2F(10, 20), 5);
    circle.get_Center().set_Y(30);
    EXPECT_EQ(circle.get_Center().get_Y(), 30.0f);
    D2DEllipse ellipse(D2DPoint2F(1, 1), 2, 3);
    ellipse.set_Center(D2DPoint2F(4, 5));
    EXPECT_EQ(ellipse.get_Center().get_X(), 4.0f);
    EXPECT_EQ(ellipse.get_RadiusY(), 3.0f);
}

TEST(D2DArcSegment, ShorterConstructorsDefaultDirectionSizeAndRotation)
{
    using Sweep = D2DArcSegment::SweepDirectionOption;
    using ArcSize = D2DArcSegment::ArcSizeOption;
    struct Case {
        const char* name;
        D2DArcSegment arc;
        Sweep sweep;
        ArcSize size;
    };
    const D2DPoint2F start(0, 0);
    const D2DPoint2F end(10, 0);
    const D2DVector2F radius(5, 5);
    const Case cases[] = {
        {"four", D2DArcSegment(start, end, radius, 180), Sweep::CounterClockwise, ArcSize::Small},
        {"five", D2DArcSegment(start, end, radius, 180, Sweep::Clockwise), Sweep::Clockwise, ArcSize::Small},
        {"six", D2DArcSegment(start, end, radius, 180, Sweep::Clockwise, ArcSize::Large), Sweep::Clockwise,
         ArcSize::Large},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.arc.get_SweepDirection(), c.sweep);
        EXPECT_EQ(c.arc.get_ArcSize(), c.size);
        EXPECT_EQ(c.arc.get_RotationAngle(), 0.0f);
        EXPECT_EQ(c.arc.get_SweepAngle(), 180.0f);
        EXPECT_EQ(c.arc.get_EndPoint().get_X(), 10.0f);
        EXPECT_EQ(c.arc.get_RadiusVector().get_Y(), 5.0f);
    }
}

} // namespace
