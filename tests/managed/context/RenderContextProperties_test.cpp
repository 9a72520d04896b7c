// The render context's properties and queries read and write its render target.
#include "support/DrawingTest.h"

#include <System/NullReferenceException.h>

using namespace DrawingTesting;
using PixelCode = D2D::Types::D2DPixelFormat::Code;
using AlphaMode = D2D::Types::D2DPixelFormat::AlphaModeOption;
using AntiAlias = D2DRenderContext::AntiAliasModeType;
using TextAntiAlias = D2DRenderContext::TextAntiAliasModeType;

namespace {

class RenderContextProperties : public DrawingTest {};

} // namespace

TEST_F(RenderContextProperties, PropertiesDescribeTheTargetOverTheBitmap)
{
    // Dereferenced so that the formats are compared by value, not by reference.
    EXPECT_EQ(*target->get_PixelFormat(), D2D::Types::D2DPixelFormat(PixelCode::B8G8R8A8_UNORM, AlphaMode::Premultiplied));
    EXPECT_EQ(target->get_PixelSize(), System::Windows::Size(Side, Side));
    // Equal to the pixel size because at 96 dots per inch one device-independent unit is one
    // pixel.
    EXPECT_EQ(target->get_TargetSize(), System::Windows::Size(Side, Side));
    EXPECT_EQ(target->get_Resolution()->get_X(), 96.0f);
    EXPECT_EQ(target->get_Resolution()->get_Y(), 96.0f);
    EXPECT_GE(target->get_MaximumBitmapSize(), Side);
    // A default Matrix is the identity, so a new target starts untransformed.
    EXPECT_EQ(target->get_TransformMatrix(), System::Windows::Media::Matrix());
}

TEST_F(RenderContextProperties, ModesAndTransformsReadBackWhatWasSet)
{
    for (const AntiAlias mode : {AntiAlias::Aliased, AntiAlias::Primitive}) {
        target->set_AntiAliasMode(mode);
        EXPECT_EQ(target->get_AntiAliasMode(), mode);
    }
    // Each mode differs from the one before it, so a setter that did nothing would be caught on
    // the next read.
    for (const TextAntiAlias mode :
         {TextAntiAlias::ClearType, TextAntiAlias::GrayScale, TextAntiAlias::Aliased, TextAntiAlias::Default}) {
        target->set_TextAntiAliasMode(mode);
        EXPECT_EQ(target->get_TextAntiAliasMode(), mode);
    }
    // Set through one property and read through the other: the offsets 10 and 20 belong in the
    // third row of the 3 by 2 matrix.
    target->set_TransformMatrix(System::Windows::Media::Matrix(1, 0, 0, 1, 10, 20));
    const auto transform = target->get_Transform();
    EXPECT_EQ(transform->get_Item(2, 0), 10.0f);
    EXPECT_EQ(transform->get_Item(2, 1), 20.0f);
    // The opposite direction, with unequal scales and offsets so that swapped elements would show.
    target->set_Transform(System::gcnew<D2D::Types::D2DMatrix3x2F>(2.0f, 0.0f, 0.0f, 3.0f, 4.0f, 5.0f));
    EXPECT_EQ(target->get_TransformMatrix(), System::Windows::Media::Matrix(2, 0, 0, 3, 4, 5));
    // Each read builds a new object, so changing a matrix obtained earlier does not change the
    // target.
    EXPECT_FALSE(System::Object::ReferenceEquals(target->get_Transform(), target->get_Transform()));
}

TEST_F(RenderContextProperties, SupportsPropertiesAsksTheTarget)
{
    EXPECT_TRUE(target->SupportsProperties(System::gcnew<D2D::Types::D2DRenderTargetProperties>()));
    // Null raises; it is not answered with false.
    EXPECT_THROW(target->SupportsProperties(nullptr), System::NullReferenceException);
}
