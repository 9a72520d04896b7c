// System::Windows::Rect: its constructors, edges, Rect::Empty and the checks on its setters.
#include <System.Windows.h>

#include <System/ArgumentException.h>
#include <System/InvalidOperationException.h>

#include <gtest/gtest.h>

#include <limits>

namespace {

using System::Windows::Point;
using System::Windows::Rect;
using System::Windows::Size;

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct Edges {
    double x, y, width, height, right, bottom;
};

void ExpectEdges(const Rect& rect, const Edges& expected)
{
    EXPECT_EQ(rect.get_X(), expected.x);
    EXPECT_EQ(rect.get_Left(), expected.x);
    EXPECT_EQ(rect.get_Y(), expected.y);
    EXPECT_EQ(rect.get_Top(), expected.y);
    EXPECT_EQ(rect.get_Width(), expected.width);
    EXPECT_EQ(rect.get_Height(), expected.height);
    EXPECT_EQ(rect.get_Right(), expected.right);
    EXPECT_EQ(rect.get_Bottom(), expected.bottom);
}

TEST(Rect, ConstructorsGiveOriginSizeAndEdges)
{
    struct Case {
        const char* name;
        Rect rect;
        Edges edges;
    };
    const Case cases[] = {
        {"default", Rect(), {0, 0, 0, 0, 0, 0}},
        {"x, y, width, height", Rect(1.9, 2.5, 3.7, 4.25), {1.9, 2.5, 3.7, 4.25, 1.9 + 3.7, 2.5 + 4.25}},
        {"negative origin", Rect(-10, -20, 5, 5), {-10, -20, 5, 5, -5, -15}},
        {"location and size", Rect(Point(1, 2), Size(3, 4)), {1, 2, 3, 4, 4, 6}},
        {"size", Rect(Size(3, 4)), {0, 0, 3, 4, 3, 4}},
        {"two points in order", Rect(Point(1, 2), Point(4, 6)), {1, 2, 3, 4, 4, 6}},
        {"two points swapped", Rect(Point(4, 6), Point(1, 2)), {1, 2, 3, 4, 4, 6}},
        {"two points crossed", Rect(Point(4, 2), Point(1, 6)), {1, 2, 3, 4, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectEdges(c.rect, c.edges);
        EXPECT_FALSE(c.rect.get_IsEmpty());
    }
}

TEST(Rect, NegativeSizesAreRefused)
{
    EXPECT_THROW(Rect(0, 0, -1, 1), System::ArgumentException);
    EXPECT_THROW(Rect(0, 0, 1, -1), System::ArgumentException);
    Rect rect(0, 0, 1, 1);
    EXPECT_THROW(rect.set_Width(-1), System::ArgumentException);
    EXPECT_THROW(rect.set_Height(-1), System::ArgumentException);
    rect.set_X(5);
    rect.set_Y(6);
    rect.set_Width(7);
    rect.set_Height(8);
    ExpectEdges(rect, {5, 6, 7, 8, 12, 14});
}

TEST(Rect, EmptyHasNoPositionNorAreaAndCannotBeChanged)
{
    for (const Rect& empty : {Rect::Empty, Rect(Point(1, 2), Size::Empty), Rect(Size::Empty)}) {
        EXPECT_TRUE(empty.get_IsEmpty());
        ExpectEdges(empty, {Infinity, Infinity, -Infinity, -Infinity, -Infinity, -Infinity});
    }
    Rect empty = Rect::Empty;
    EXPECT_THROW(empty.set_X(0), System::InvalidOperationException);
    EXPECT_THROW(empty.set_Y(0), System::InvalidOperationException);
    EXPECT_THROW(empty.set_Width(0), System::InvalidOperationException);
    EXPECT_THROW(empty.set_Height(0), System::InvalidOperationException);
    EXPECT_EQ(empty, Rect::Empty);
}

} // namespace
