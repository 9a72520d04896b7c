// System::Windows::Media::Matrix: a default matrix is the identity, unlike other value types.
#include <System.Windows.h>

#include <gtest/gtest.h>

namespace {

using System::Windows::Media::Matrix;

TEST(Matrix, DefaultIsTheIdentity)
{
    const Matrix matrix;
    EXPECT_EQ(matrix.get_M11(), 1.0);
    EXPECT_EQ(matrix.get_M12(), 0.0);
    EXPECT_EQ(matrix.get_M21(), 0.0);
    EXPECT_EQ(matrix.get_M22(), 1.0);
    EXPECT_EQ(matrix.get_OffsetX(), 0.0);
    EXPECT_EQ(matrix.get_OffsetY(), 0.0);
    EXPECT_TRUE(matrix.get_IsIdentity());
    EXPECT_EQ(matrix, Matrix::get_Identity());
}

TEST(Matrix, ElementsAreKeptInPlace)
{
    Matrix matrix(2, 3, 4, 5, 10, 20);
    EXPECT_FALSE(matrix.get_IsIdentity());
    EXPECT_EQ(matrix.get_M11(), 2.0);
    EXPECT_EQ(matrix.get_M12(), 3.0);
    EXPECT_EQ(matrix.get_M21(), 4.0);
    EXPECT_EQ(matrix.get_M22(), 5.0);
    EXPECT_EQ(matrix.get_OffsetX(), 10.0);
    EXPECT_EQ(matrix.get_OffsetY(), 20.0);
    matrix.set_M11(1);
    matrix.set_M12(0);
    matrix.set_M21(0);
    matrix.set_M22(1);
    matrix.set_OffsetX(0);
    EXPECT_FALSE(matrix.get_IsIdentity());
    matrix.set_OffsetY(0);
    EXPECT_TRUE(matrix.get_IsIdentity());
}

} // namespace
