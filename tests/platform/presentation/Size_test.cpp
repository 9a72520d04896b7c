// System::Windows::Size: the non-negative check, Size::Empty and what may not be changed on it.
#include <System.Windows.h>

#include <System/ArgumentException.h>
#include <System/InvalidOperationException.h>

#include <gtest/gtest.h>

#include <limits>

namespace {

using System::Windows::Size;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Size, DefaultIsZeroAndNotEmpty)
{
    const Size size;
    EXPECT_EQ(size.get_Width(), 0.0);
    EXPECT_EQ(size.get_Height(), 0.0);
    EXPECT_FALSE(size.get_IsEmpty());
}

TEST(Size, NegativeDimensionsAreRefused)
{
    struct Case {
        double width;
        double height;
        bool accepted;
    };
    const Case cases[] = {
        {0.0, 0.0, true},        {3.5, 4.0, true},      {Infinity, Infinity, true}, {NaN, NaN, true},
        {-1.0, 2.0, false},      {2.0, -1.0, false},    {-0.5, -0.5, false},        {NaN, -1.0, false},
        {-Infinity, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        if (c.accepted) {
            const Size size(c.width, c.height);
            EXPECT_FALSE(size.get_IsEmpty());
        } else {
            try {
                Size(c.width, c.height);
                ADD_FAILURE() << "accepted";
            } catch (const System::ArgumentException& e) {
                EXPECT_EQ(e.get_Message(), u"Width and Height must be non-negative.");
            }
        }
    }
}

TEST(Size, SettersRefuseNegativeValues)
{
    Size size(1.0, 2.0);
    size.set_Width(5.0);
    size.set_Height(6.0);
    EXPECT_EQ(size, Size(5.0, 6.0));
    EXPECT_THROW(size.set_Width(-1.0), System::ArgumentException);
    EXPECT_THROW(size.set_Height(-1.0), System::ArgumentException);
    EXPECT_EQ(size, Size(5.0, 6.0));
}

TEST(Size, EmptyHasNegativeInfiniteDimensionsAndCannotBeChanged)
{
    Size empty = Size::Empty;
    EXPECT_TRUE(empty.get_IsEmpty());
    EXPECT_EQ(empty.get_Width(), -Infinity);
    EXPECT_EQ(empty.get_Height(), -Infinity);
    EXPECT_EQ(empty, Size::Empty);
    EXPECT_THROW(empty.set_Width(1.0), System::InvalidOperationException);
    EXPECT_THROW(empty.set_Height(1.0), System::InvalidOperationException);
    EXPECT_TRUE(empty.get_IsEmpty());
}

} // namespace
