/*
 * Creates solid colour brushes and a layer on the fixture's render target and reads their state
 * back through the managed getters, without drawing anything. Values go in through a colour, a
 * properties object or the setters, and transforms are flattened to six floats so that one
 * comparison covers the whole matrix. Brushes and layers are disposed by the tests themselves, and
 * after that their getters must raise NullReferenceException.
 */
#include "support/DrawingTest.h"

#include <System/NullReferenceException.h>

#include <d2d1.h>

using namespace DrawingTesting;
using D2D::Types::D2DMatrix3x2F;

namespace {

class ManagedBrushes : public DrawingTest {};

// The six elements, row by row.
std::array<float, 6> Elements(const D2DMatrix3x2F& matrix)
{
    // The last pair is the translation, so {1, 0, 0, 1, 10, 20} is a pure move by (10, 20).
    return {matrix.get_Item(0, 0), matrix.get_Item(0, 1), matrix.get_Item(1, 0),
            matrix.get_Item(1, 1), matrix.get_Item(2, 0), matrix.get_Item(2, 1)};
}

using Six = std::array<float, 6>;

} // namespace

TEST_F(ManagedBrushes, ANewBrushHasItsColourFullOpacityAndTheIdentity)
{
    const auto red = Brush(D2DColor::Code::Red);
    const auto colour = red->get_Color()->get_D2D1_ColorF();
    EXPECT_EQ((std::array{colour.r, colour.g, colour.b, colour.a}), (std::array{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(red->get_Opacity(), 1.0f);
    EXPECT_EQ(Elements(*red->get_Transform()), (Six{1, 0, 0, 1, 0, 0}));
    red->Dispose();
}

TEST_F(ManagedBrushes, BrushPropertiesReadBack)
{
    const auto brush = Brush(D2DColor::Code::Red);
    brush->set_Opacity(0.25f);
    // These fractions are exact in binary, which is why the results can be compared without a
    // tolerance.
    brush->set_Color(System::gcnew<D2DColor>(0.5f, 0.25f, 0.125f, 0.75f));
    brush->set_TransformMatrix(System::Windows::Media::Matrix(2, 0, 0, 2, 5, 7));
    // Opacity and the colour's alpha are separate: 0.25 and 0.75 must both survive.
    EXPECT_EQ(brush->get_Opacity(), 0.25f);
    const auto colour = brush->get_Color()->get_D2D1_ColorF();
    EXPECT_EQ((std::array{colour.r, colour.g, colour.b, colour.a}), (std::array{0.5f, 0.25f, 0.125f, 0.75f}));
    EXPECT_EQ(Elements(*brush->get_Transform()), (Six{2, 0, 0, 2, 5, 7}));
    // The same transform has to come back through either property, whichever one set it.
    EXPECT_EQ(brush->get_TransformMatrix(), System::Windows::Media::Matrix(2, 0, 0, 2, 5, 7));
    brush->Dispose();
}

TEST_F(ManagedBrushes, ABrushKeepsNoReferenceToTheMatrixItWasGiven)
{
    const auto brush = Brush(D2DColor::Code::Red);
    const auto matrix = System::gcnew<D2DMatrix3x2F>(1.0f, 0.0f, 0.0f, 1.0f, 3.0f, 4.0f);
    brush->set_Transform(matrix);
    // Changes the caller's matrix after it was handed over. The brush must still report 3, so it
    // took the values and not the object.
    matrix->set_Item(2, 0, 99.0f);
    EXPECT_EQ(Elements(*brush->get_Transform()), (Six{1, 0, 0, 1, 3, 4}));
    brush->Dispose();
}

TEST_F(ManagedBrushes, ABrushFromPropertiesTakesTheirColourOpacityAndTransform)
{
    // Opacity, transform and colour all differ from a new brush's defaults or from red, so an
    // ignored argument shows.
    const auto properties = System::gcnew<D2D::Types::D2DSolidColorBrushProperties>(
        0.5f, System::gcnew<D2DMatrix3x2F>(1.0f, 0.0f, 0.0f, 1.0f, 10.0f, 20.0f),
        System::gcnew<D2DColor>(D2DColor::Code::Blue));
    const auto brush = target->CreateSolidColorBrush(properties);
    EXPECT_EQ(brush->get_Opacity(), 0.5f);
    EXPECT_EQ(Elements(*brush->get_Transform()), (Six{1, 0, 0, 1, 10, 20}));
    EXPECT_EQ(brush->get_Color()->get_D2D1_ColorF().b, 1.0f);
    brush->Dispose();
}

TEST_F(ManagedBrushes, ADisposedBrushRaisesNullReferenceAndDisposesOnce)
{
    const auto brush = Brush(D2DColor::Code::Red);
    brush->Dispose();
    // The second call must do nothing, without raising.
    brush->Dispose();
    EXPECT_THROW(brush->get_Opacity(), System::NullReferenceException);
    EXPECT_THROW(brush->get_InternalInterface(), System::NullReferenceException);
}

TEST_F(ManagedBrushes, ALayerHasTheSizeItWasMadeWith)
{
    // A fractional size, so rounding to whole pixels on the way in or out would be noticed.
    const auto layer = target->CreateLayer(System::Windows::Size(3.5, 4.5));
    EXPECT_EQ(layer->get_CurrentSize(), System::Windows::Size(3.5, 4.5));
    layer->Dispose();
    layer->Dispose();
    EXPECT_THROW(layer->get_CurrentSize(), System::NullReferenceException);
}
