// D2DMatrix3x2F and the brush properties: element mapping to WPF and Direct2D, bounds, sharing.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include <System.Windows.h>
#include <System/ArgumentException.h>
#include <System/IndexOutOfRangeException.h>
#include <System/NullReferenceException.h>

#include <d2d1.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace Nimbrel::Core::Graphics::DirectX::D2D::Types;
using System::gcnew;
using System::ref;
using System::Windows::Media::Matrix;
using FloatArray2 = System::array<float, 2>;

namespace {

using Elements = std::array<float, 6>;

// Elements [0,0], [0,1], [1,0], [1,1], [2,0], [2,1].
Elements ElementsOf(const D2DMatrix3x2F& matrix)
{
    Elements elements{};
    for (std::uint32_t i = 0; i < 6; ++i) {
        elements[i] = matrix.get_Item(i / 2, i % 2);
    }
    return elements;
}

constexpr Elements Identity{1, 0, 0, 1, 0, 0};

TEST(D2DMatrix3x2F, ConstructorsFillRowMajor)
{
    EXPECT_EQ(ElementsOf(*gcnew<D2DMatrix3x2F>()), (Elements{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ElementsOf(*gcnew<D2DMatrix3x2F>(1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f)), (Elements{1, 2, 3, 4, 5, 6}));

    // From an array: the first six elements in row-major order, copied.
    const auto wide = gcnew<FloatArray2>({{1, 2, 3, 4}, {5, 6, 7, 8}});
    const auto fromWide = gcnew<D2DMatrix3x2F>(wide);
    EXPECT_EQ(ElementsOf(*fromWide), (Elements{1, 2, 3, 4, 5, 6}));
    wide(0, 0) = 100;
    EXPECT_EQ(fromWide->get_Item(0, 0), 1.0f);
    EXPECT_FALSE(System::Object::ReferenceEquals(fromWide->get_Data(), wide));
}

TEST(D2DMatrix3x2F, ShortOrNullSourceArraysAreRefused)
{
    try {
        gcnew<D2DMatrix3x2F>(gcnew<FloatArray2>({{1, 2, 3, 4, 5}}));
        ADD_FAILURE() << "accepted five elements";
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.get_ParamName(), u"sourceArray");
    }
    EXPECT_THROW(gcnew<D2DMatrix3x2F>(ref<FloatArray2>()), System::NullReferenceException);
}

TEST(D2DMatrix3x2F, BoundsAndTheSharedDataArray)
{
    const auto matrix = gcnew<D2DMatrix3x2F>();
    EXPECT_EQ(matrix->get_Rows(), 2);
    EXPECT_EQ(matrix->get_Columns(), 1);
    EXPECT_EQ(matrix->get_Data()->GetLength(0), 3);
    EXPECT_EQ(matrix->get_Data()->GetLength(1), 2);
    for (const auto& [row, column] : {std::pair{3u, 0u}, {0u, 2u}, {0xFFFFFFFFu, 0u}}) {
        EXPECT_THROW(matrix->get_Item(row, column), System::IndexOutOfRangeException) << row << ", " << column;
        EXPECT_THROW(matrix->set_Item(row, column, 1), System::IndexOutOfRangeException) << row << ", " << column;
    }
    matrix->set_Item(2, 1, 7);
    EXPECT_EQ(matrix->get_Data()(2, 1), 7.0f);
    matrix->get_Data()(1, 0) = 9;
    EXPECT_EQ(matrix->get_Item(1, 0), 9.0f);
}

// [0,0] M11 _11, [0,1] M12 _12, [1,0] M21 _21, [1,1] M22 _22, [2,0] OffsetX _31, [2,1] OffsetY _32.
TEST(D2DMatrix3x2F, ElementMappingToWpfAndDirectTwoD)
{
    const Matrix wpf(2, 0.5, -1, 3, 10, 20);
    const ref<D2DMatrix3x2F> matrix = D2DBrushProperties::ToArray(wpf);
    EXPECT_EQ(ElementsOf(*matrix), (Elements{2, 0.5f, -1, 3, 10, 20}));
    EXPECT_EQ(matrix->ToSystemMatrix(), wpf);
    const D2D1_MATRIX_3X2_F native = matrix->ToD2D1Matrix();
    EXPECT_EQ((Elements{native._11, native._12, native._21, native._22, native._31, native._32}),
              (Elements{2, 0.5f, -1, 3, 10, 20}));
    // Doubles become floats on the way in.
    EXPECT_EQ(D2DBrushProperties::ToArray(Matrix(0.1, 0, 0, 1, 0, 0))->ToSystemMatrix().get_M11(),
              static_cast<double>(0.1f));
}

struct BrushCase {
    const char* name;
    std::function<ref<D2DSolidColorBrushProperties>()> make;
    float opacity;
    Elements transform;
};

TEST(D2DSolidColorBrushProperties, ConstructorsSetOpacityTransformAndColour)
{
    const auto red = gcnew<D2DColor>(D2DColor::Code::Red);
    const Matrix scale(2, 0, 0, 3, 10, 20);
    const Elements scaled{2, 0, 0, 3, 10, 20};
    const auto shared = gcnew<D2DMatrix3x2F>(1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f);
    const BrushCase cases[] = {
        {"(opacity, Matrix, color)", [&] { return gcnew<D2DSolidColorBrushProperties>(0.5f, scale, red); }, 0.5f,
         scaled},
        {"(Matrix, color)", [&] { return gcnew<D2DSolidColorBrushProperties>(scale, red); }, 1.0f, scaled},
        {"(opacity, D2DMatrix3x2F, color)", [&] { return gcnew<D2DSolidColorBrushProperties>(0.25f, shared, red); },
         0.25f, {1, 2, 3, 4, 5, 6}},
        {"(D2DMatrix3x2F, color)", [&] { return gcnew<D2DSolidColorBrushProperties>(shared, red); }, 1.0f,
         {1, 2, 3, 4, 5, 6}},
        {"(opacity, color)", [&] { return gcnew<D2DSolidColorBrushProperties>(0.75f, red); }, 0.75f, Identity},
        {"(color)", [&] { return gcnew<D2DSolidColorBrushProperties>(red); }, 1.0f, Identity},
    };
    for (const BrushCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ref<D2DSolidColorBrushProperties> properties = c.make();
        EXPECT_EQ(properties->get_Opacity(), c.opacity);
        EXPECT_EQ(ElementsOf(*properties->get_Transform()), c.transform);
        EXPECT_TRUE(System::Object::ReferenceEquals(properties->get_BrushColor(), red));
        const D2D1_BRUSH_PROPERTIES native = properties->get_BrushProperties();
        EXPECT_EQ(native.opacity, c.opacity);
        EXPECT_EQ((Elements{native.transform._11, native.transform._12, native.transform._21, native.transform._22,
                            native.transform._31, native.transform._32}),
                  c.transform);
    }

    const auto byDefault = gcnew<D2DSolidColorBrushProperties>();
    EXPECT_EQ(byDefault->get_Opacity(), 1.0f);
    EXPECT_EQ(ElementsOf(*byDefault->get_Transform()), Identity);
    EXPECT_TRUE(byDefault->get_TransformMatrix().get_IsIdentity());
    const D2D1::ColorF black = byDefault->get_BrushColor()->get_D2D1_ColorF();
    EXPECT_EQ((Elements{black.r, black.g, black.b, black.a, 0, 0}), (Elements{0, 0, 0, 1, 0, 0}));
}

TEST(D2DSolidColorBrushProperties, TheTransformObjectIsSharedNotCopied)
{
    const auto properties = gcnew<D2DSolidColorBrushProperties>();
    const auto matrix = gcnew<D2DMatrix3x2F>();
    properties->set_Transform(matrix);
    matrix->set_Item(2, 0, 42);
    EXPECT_EQ(properties->get_Transform()->get_Item(2, 0), 42.0f);
    EXPECT_EQ(properties->get_TransformMatrix().get_OffsetX(), 42.0);

    // The WPF setters store a new matrix, leaving the old one alone.
    properties->set_TransformMatrix(Matrix(2, 0, 0, 2, 5, 7));
    EXPECT_FALSE(System::Object::ReferenceEquals(properties->get_Transform(), matrix));
    EXPECT_EQ(ElementsOf(*properties->get_Transform()), (Elements{2, 0, 0, 2, 5, 7}));
    EXPECT_EQ(matrix->get_Item(2, 0), 42.0f);
    properties->SetTransform(Matrix());
    EXPECT_EQ(ElementsOf(*properties->get_Transform()), Identity);

    properties->set_Transform(nullptr);
    EXPECT_THROW(properties->get_TransformMatrix(), System::NullReferenceException);
    EXPECT_THROW(properties->get_BrushProperties(), System::NullReferenceException);
}

} // namespace
