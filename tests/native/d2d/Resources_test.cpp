#include "native/d2d/bitmaps/Bitmap.h"
#include "native/d2d/resources/Layer.h"
#include "native/d2d/resources/SolidColorBrush.h"
#include "native/d2d/resources/StrokeStyle.h"
#include "native/d2d/rendertargets/BitmapRenderTarget.h"
#include "native/d2d/rendertargets/RenderTarget.h"

#include "support/D2DMocks.h"
#include "support/Wrapped.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

using Implementation::COM::Interface;
using Implementation::D2D::Bitmaps::Bitmap;
using Implementation::D2D::RenderTargets::BitmapRenderTarget;
using Implementation::D2D::RenderTargets::RenderTarget;
using Implementation::D2D::Resources::IBrush;
using Implementation::D2D::Resources::Layer;
using Implementation::D2D::Resources::SolidColorBrush;
using Implementation::D2D::Resources::StrokeStyle;
using namespace Implementation::D2D::Math;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pointee;
using testing::Return;
using testing::SetArgPointee;
using Testing::Wrapped;

namespace {

template <class T>
class OneReferencePerWrapper : public testing::Test {};

using Wrappers = testing::Types<Wrapped<RenderTarget, Testing::MockRenderTarget, ID2D1RenderTarget>,
                                Wrapped<BitmapRenderTarget, Testing::MockBitmapRenderTarget, ID2D1BitmapRenderTarget>,
                                Wrapped<SolidColorBrush, Testing::MockSolidColorBrush, ID2D1SolidColorBrush>,
                                Wrapped<StrokeStyle, Testing::MockStrokeStyle, ID2D1StrokeStyle>,
                                Wrapped<Layer, Testing::MockLayer, ID2D1Layer>,
                                Wrapped<Bitmap, Testing::MockD2DBitmap, ID2D1Bitmap>>;
TYPED_TEST_SUITE(OneReferencePerWrapper, Wrappers);

} // namespace

TYPED_TEST(OneReferencePerWrapper, EachWrapperAndCopyHoldsOneAndReleasesItOnce)
{
    typename TypeParam::Mock platform;
    {
        const Interface<typename TypeParam::InterfaceType> held(&platform);
        typename TypeParam::Wrapper wrapper(held);
        EXPECT_EQ(platform.references, 2);
        typename TypeParam::Wrapper copy(wrapper);
        typename TypeParam::Wrapper assigned;
        assigned = wrapper;
        EXPECT_EQ(platform.references, 4);
    }
    EXPECT_EQ(platform.references, 0);
    EXPECT_EQ(platform.releases, platform.addRefs + 1);
}

namespace {

class NativeBrush : public testing::Test {
protected:
    Testing::MockSolidColorBrush platform;
    SolidColorBrush brush{Interface<ID2D1SolidColorBrush>(&platform)};
    IBrush& abstract = brush;
};

} // namespace

TEST_F(NativeBrush, ComInterfaceHoldsTheSameObjectWithOneMoreReference)
{
    Testing::ExpectCountedCopy([this] { return abstract.ComInterface(); }, platform);
}

TEST_F(NativeBrush, TransformThroughACallersBufferIsRowMajor)
{
    std::array<float, 6> written{1, 0, 0, 1, 10, 20};
    EXPECT_CALL(platform, SetTransform(Pointee(FieldsAre(1, 0, 0, 1, 10, 20))));
    abstract.SetTransformMatrix(MatrixRef<float, 3, 2>(written.data()));

    std::array<float, 6> read{};
    MatrixRef<float, 3, 2> view(read.data());
    EXPECT_CALL(platform, GetTransform(_)).WillOnce(SetArgPointee<0>(D2D1_MATRIX_3X2_F{1, 0, 0, 1, 10, 20}));
    abstract.GetTransformMatrix(view);
    EXPECT_EQ(read, written);
}

TEST_F(NativeBrush, OpacityAndColourReadBackAsDirect2DAnswers)
{
    EXPECT_CALL(platform, SetOpacity(0.5f));
    abstract.SetOpacity(0.5f);
    EXPECT_CALL(platform, GetOpacity()).WillOnce(Return(0.25f));
    EXPECT_EQ(abstract.GetOpacity(), 0.25f);

    EXPECT_CALL(platform, SetColor(Pointee(FieldsAre(0.1f, 0.2f, 0.3f, 0.4f))));
    brush.SetColor(D2D1::ColorF(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_CALL(platform, GetColor()).WillOnce(Return(D2D1_COLOR_F{0.5f, 0.6f, 0.7f, 0.8f}));
    const D2D1::ColorF color = brush.GetColor();
    EXPECT_EQ((std::array{color.r, color.g, color.b, color.a}), (std::array{0.5f, 0.6f, 0.7f, 0.8f}));
}

TEST(NativeStrokeStyle, GettersAskDirect2DAndDashesAreCopiedOut)
{
    Testing::MockStrokeStyle platform;
    const StrokeStyle style{Interface<ID2D1StrokeStyle>(&platform)};
    EXPECT_CALL(platform, GetStartCap()).WillOnce(Return(D2D1_CAP_STYLE_ROUND));
    EXPECT_CALL(platform, GetEndCap()).WillOnce(Return(D2D1_CAP_STYLE_SQUARE));
    EXPECT_CALL(platform, GetDashCap()).WillOnce(Return(D2D1_CAP_STYLE_TRIANGLE));
    EXPECT_CALL(platform, GetLineJoin()).WillOnce(Return(D2D1_LINE_JOIN_BEVEL));
    EXPECT_CALL(platform, GetMiterLimit()).WillOnce(Return(4.0f));
    EXPECT_CALL(platform, GetDashOffset()).WillOnce(Return(1.5f));
    EXPECT_CALL(platform, GetDashStyle()).WillOnce(Return(D2D1_DASH_STYLE_CUSTOM));
    EXPECT_EQ(style.GetStartCapStyle(), D2D1_CAP_STYLE_ROUND);
    EXPECT_EQ(style.GetEndCapStyle(), D2D1_CAP_STYLE_SQUARE);
    EXPECT_EQ(style.GetDashCapStyle(), D2D1_CAP_STYLE_TRIANGLE);
    EXPECT_EQ(style.GetLineJoinStyle(), D2D1_LINE_JOIN_BEVEL);
    EXPECT_EQ(style.GetMiterLimit(), 4.0f);
    EXPECT_EQ(style.GetDashOffset(), 1.5f);
    EXPECT_EQ(style.GetDashStyle(), D2D1_DASH_STYLE_CUSTOM);

    EXPECT_CALL(platform, GetDashesCount()).WillOnce(Return(2u));
    EXPECT_CALL(platform, GetDashes(testing::NotNull(), 2u)).WillOnce([](FLOAT* dashes, UINT32) {
        dashes[0] = 4;
        dashes[1] = 2;
    });
    const boost::multi_array<float, 1> dashes = style.GetDashes();
    EXPECT_THAT(std::vector<float>(dashes.begin(), dashes.end()), ElementsAre(4, 2));

    EXPECT_CALL(platform, GetDashesCount()).WillOnce(Return(0u));
    EXPECT_CALL(platform, GetDashes(_, 0u));
    EXPECT_EQ(style.GetDashes().shape()[0], 0u);
}

TEST(NativeLayer, SizeIsDirect2Ds)
{
    Testing::MockLayer platform;
    const Layer layer{Interface<ID2D1Layer>(&platform)};
    EXPECT_CALL(platform, GetSize()).WillOnce(Return(D2D1_SIZE_F{30, 40}));
    const Size2D<float> size = layer.GetSize();
    EXPECT_EQ(size.width(), 30);
    EXPECT_EQ(size.height(), 40);
}
