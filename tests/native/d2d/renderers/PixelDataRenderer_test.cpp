#include "native/d2d/PixelDataRenderer.h"

#include "support/D2DMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Implementation::COM::Interface;
using Implementation::D2D::PixelDataRenderer;
using Implementation::D2D::RenderTargets::RenderTarget;
using namespace Implementation::D2D::Math;
using testing::_;
using testing::FieldsAre;
using testing::Pointee;
using testing::Return;

namespace {

constexpr D2D1_PIXEL_FORMAT Bgra{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED};
constexpr D2D1_PIXEL_FORMAT Alpha8{DXGI_FORMAT_A8_UNORM, D2D1_ALPHA_MODE_STRAIGHT};
constexpr auto Nearest = D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR;

class NativePixelDataRenderer : public testing::Test {
protected:
    testing::StrictMock<Testing::MockRenderTarget> platformTarget;
    testing::StrictMock<Testing::MockD2DBitmap> bitmap;
    RenderTarget target{Interface<ID2D1RenderTarget>(&platformTarget)};

    // The renderer's bitmap: size, no data, a pitch of 0, the format at 96 dots per inch.
    void ExpectBitmap(UINT32 width, UINT32 height, const D2D1_PIXEL_FORMAT& format, Testing::MockD2DBitmap& created)
    {
        EXPECT_CALL(platformTarget,
                    CreateBitmap(FieldsAre(width, height), nullptr, 0u,
                                 Pointee(FieldsAre(FieldsAre(format.format, format.alphaMode), 96.0f, 96.0f)), _))
            .WillOnce(Testing::Deliver<4>(&created))
            .RetiresOnSaturation();
        EXPECT_CALL(created, GetPixelFormat()).WillRepeatedly(Return(format));
    }

    void TearDown() override
    {
        EXPECT_EQ(platformTarget.references, 1);
        EXPECT_EQ(bitmap.references, 1) << "the bitmap made for the call is released";
    }
};

} // namespace

TEST_F(NativePixelDataRenderer, DrawCopiesTheWholeBitmapThenDrawsItIntoTheArea)
{
    ExpectBitmap(2, 2, Bgra, bitmap);
    std::vector<unsigned char> pixels(16);
    {
        testing::InSequence order;
        EXPECT_CALL(bitmap, CopyFromMemory(nullptr, pixels.data(), 8u)).WillOnce(Return(S_OK));
        EXPECT_CALL(platformTarget, DrawBitmap(&bitmap, Pointee(FieldsAre(0, 0, 100, 100)), 0.5f, Nearest, nullptr));
    }
    PixelDataRenderer renderer(target, Size2D<unsigned int>(2, 2), Bgra, Nearest);
    renderer.Draw(boost::multi_array_ref<unsigned char, 1>(pixels.data(), boost::extents[pixels.size()]), 8,
                  Rectangle<float>({0, 0}, {100, 100}), 0.5f);
}

TEST_F(NativePixelDataRenderer, TwoDrawsMakeTwoBitmaps)
{
    testing::StrictMock<Testing::MockD2DBitmap> second;
    ExpectBitmap(1, 1, Bgra, bitmap);
    ExpectBitmap(1, 1, Bgra, second);
    std::vector<unsigned char> pixel(4);
    const boost::multi_array_ref<unsigned char, 1> buffer(pixel.data(), boost::extents[4]);
    for (Testing::MockD2DBitmap* drawn : {&bitmap, &second}) {
        EXPECT_CALL(*drawn, CopyFromMemory(nullptr, _, 4u)).WillOnce(Return(S_OK));
        EXPECT_CALL(platformTarget, DrawBitmap(drawn, _, 1.0f, Nearest, nullptr));
    }
    for (int draw = 0; draw < 2; ++draw) {
        PixelDataRenderer renderer(target, Size2D<unsigned int>(1, 1), Bgra, Nearest);
        renderer.Draw(buffer, 4, Rectangle<float>({0, 0}, {1, 1}), 1.0f);
    }
    EXPECT_EQ(second.references, 1);
}

TEST_F(NativePixelDataRenderer, ABufferOfExactlyTheBytesTheCopyReadsIsEnough)
{
    // Two rows of two pixels, 12 bytes apart: the last row ends 12 + 8 bytes in.
    ExpectBitmap(2, 2, Bgra, bitmap);
    std::vector<unsigned char> pixels(20);
    EXPECT_CALL(bitmap, CopyFromMemory(nullptr, pixels.data(), 12u)).WillOnce(Return(S_OK));
    EXPECT_CALL(platformTarget, DrawBitmap(_, _, _, _, _));
    PixelDataRenderer renderer(target, Size2D<unsigned int>(2, 2), Bgra, Nearest);
    renderer.Draw(boost::multi_array_ref<unsigned char, 1>(pixels.data(), boost::extents[20]), 12,
                  Rectangle<float>({0, 0}, {2, 2}), 1.0f);
}

namespace {

struct Refusal {
    const char* name;
    UINT32 width;
    UINT32 height;
    D2D1_PIXEL_FORMAT format;
    unsigned int stride;
    std::size_t bufferLength;
    const char* text;
};

const Refusal Refusals[] = {
    {"a stride below one row", 2, 2, Bgra, 4, 16,
     "D2D::PixelDataRenderer::Draw - stride of 4 bytes is smaller than a row of 8 bytes"},
    {"a negative managed stride", 2, 2, Bgra, static_cast<unsigned int>(-8), 16,
     "D2D::PixelDataRenderer::Draw - buffer of 16 bytes is shorter than the 4294967296 bytes the copy reads"},
    {"2 x 2, stride 8, an 8-byte buffer", 2, 2, Bgra, 8, 8,
     "D2D::PixelDataRenderer::Draw - buffer of 8 bytes is shorter than the 16 bytes the copy reads"},
    {"one byte short of the last row", 2, 2, Bgra, 12, 19,
     "D2D::PixelDataRenderer::Draw - buffer of 19 bytes is shorter than the 20 bytes the copy reads"},
    {"one-byte pixels", 3, 2, Alpha8, 2, 6,
     "D2D::PixelDataRenderer::Draw - stride of 2 bytes is smaller than a row of 3 bytes"},
    {"a stride too large for any buffer", 1, 0x80000000u, Bgra, 0xFFFFFFFFu, 64,
     "D2D::PixelDataRenderer::Draw - buffer of 64 bytes is shorter than the 9223372030412324869 bytes the copy reads"},
};

} // namespace

TEST_F(NativePixelDataRenderer, ACopyOutsideTheBufferIsRefusedBeforeAnythingIsRead)
{
    for (const Refusal& refusal : Refusals) {
        SCOPED_TRACE(refusal.name);
        ExpectBitmap(refusal.width, refusal.height, refusal.format, bitmap);
        // Strict doubles: no CopyFromMemory and no DrawBitmap may happen.
        PixelDataRenderer renderer(target, Size2D<unsigned int>(refusal.width, refusal.height), refusal.format,
                                   Nearest);
        std::vector<unsigned char> pixels(refusal.bufferLength);
        try {
            renderer.Draw(boost::multi_array_ref<unsigned char, 1>(pixels.data(), boost::extents[pixels.size()]),
                          refusal.stride, Rectangle<float>({0, 0}, {1, 1}), 1.0f);
            ADD_FAILURE() << "no std::invalid_argument";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), refusal.text);
        }
        testing::Mock::VerifyAndClearExpectations(&platformTarget);
        testing::Mock::VerifyAndClearExpectations(&bitmap);
    }
}

TEST_F(NativePixelDataRenderer, AFailedCopyDrawsNothing)
{
    ExpectBitmap(1, 1, Bgra, bitmap);
    EXPECT_CALL(bitmap, CopyFromMemory(_, _, _)).WillOnce(Return(E_INVALIDARG));
    PixelDataRenderer renderer(target, Size2D<unsigned int>(1, 1), Bgra, Nearest);
    std::vector<unsigned char> pixel(4);
    EXPECT_THROW(renderer.Draw(boost::multi_array_ref<unsigned char, 1>(pixel.data(), boost::extents[4]), 4,
                               Rectangle<float>({0, 0}, {1, 1}), 1.0f),
                 std::runtime_error);
}
