#include "native/d2d/bitmaps/Bitmap.h"

#include "support/D2DMocks.h"
#include "support/FailureCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

using Implementation::COM::Interface;
using Implementation::D2D::Bitmaps::Bitmap;
using namespace Implementation::D2D::Math;
using testing::_;
using testing::DoAll;
using testing::FieldsAre;
using testing::Pointee;
using testing::Return;
using testing::SetArgPointee;

namespace {

class NativeD2DBitmap : public testing::Test {
public:
    Testing::MockD2DBitmap platform;
    Testing::MockD2DBitmap platformSource;
    Testing::MockRenderTarget platformTarget;
    Bitmap bitmap{Interface<ID2D1Bitmap>(&platform)};
    Bitmap source{Interface<ID2D1Bitmap>(&platformSource)};
    Interface<ID2D1RenderTarget> target{Interface<ID2D1RenderTarget>(&platformTarget)};

    void TearDown() override { EXPECT_EQ(platform.references, 1) << "the wrapper holds exactly one reference"; }
};

const Point2D<unsigned int> Destination(1, 2);
const Rectangle<unsigned int> Source({3, 4}, {5, 6});

auto PointIs(UINT32 x, UINT32 y)
{
    return Pointee(FieldsAre(x, y));
}

auto RectIs(UINT32 left, UINT32 top, UINT32 right, UINT32 bottom)
{
    return Pointee(FieldsAre(left, top, right, bottom));
}

using CopyCase = Testing::FailureCase<NativeD2DBitmap>;

// Every copy, told to fail: the arguments it must pass (NULL for omitted ones) and its text.
const CopyCase CopyCases[] = {
    {"CopyFromBitmap(point, bitmap, rectangle)",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, CopyFromBitmap(PointIs(1, 2), &f.platformSource, RectIs(3, 4, 5, 6)))
             .WillOnce(Return(hr));
     },
     [](auto& f) { f.bitmap.CopyFromBitmap(Destination, f.source.GetInterface(), Source); },
     L"D2D::Bitmap_Base::CopyFromBitmap failed"},
    {"CopyFromBitmap(bitmap, rectangle)",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, CopyFromBitmap(nullptr, &f.platformSource, RectIs(3, 4, 5, 6))).WillOnce(Return(hr));
     },
     [](auto& f) { f.bitmap.CopyFromBitmap(f.source.GetInterface(), Source); },
     L"D2D::Bitmap_Base::CopyFromBitmap failed"},
    {"CopyFromBitmap(point, bitmap)",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, CopyFromBitmap(PointIs(1, 2), &f.platformSource, nullptr)).WillOnce(Return(hr));
     },
     [](auto& f) { f.bitmap.CopyFromBitmap(Destination, f.source.GetInterface()); },
     L"D2D::Bitmap_Base::CopyFromBitmap failed"},
    {"CopyFromBitmap(bitmap)",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, CopyFromBitmap(nullptr, &f.platformSource, nullptr)).WillOnce(Return(hr));
     },
     [](auto& f) { f.bitmap.CopyFromBitmap(f.source.GetInterface()); }, L"D2D::Bitmap_Base::CopyFromBitmap failed"},
    {"CopyFromBitmap(wrapper)",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, CopyFromBitmap(nullptr, &f.platformSource, nullptr)).WillOnce(Return(hr));
     },
     [](auto& f) { f.bitmap.CopyFromBitmap(f.source); }, L"D2D::Bitmap_Base::CopyFromBitmap failed"},
    {"CopyFromBitmap(point, wrapper, rectangle)",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, CopyFromBitmap(PointIs(1, 2), &f.platformSource, RectIs(3, 4, 5, 6)))
             .WillOnce(Return(hr));
     },
     [](auto& f) { f.bitmap.CopyFromBitmap(Destination, f.source, Source); },
     L"D2D::Bitmap_Base::CopyFromBitmap failed"},
    {"CopyFromRenderTarget(point, target, rectangle)",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, CopyFromRenderTarget(PointIs(1, 2), &f.platformTarget, RectIs(3, 4, 5, 6)))
             .WillOnce(Return(hr));
     },
     [](auto& f) { f.bitmap.CopyFromRenderTarget(Destination, f.target, Source); },
     L"D2D::Bitmap_Base::CopyFromRenderTarget failed"},
    {"CopyFromRenderTarget(target, rectangle)",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, CopyFromRenderTarget(nullptr, &f.platformTarget, RectIs(3, 4, 5, 6)))
             .WillOnce(Return(hr));
     },
     [](auto& f) { f.bitmap.CopyFromRenderTarget(f.target, Source); },
     L"D2D::Bitmap_Base::CopyFromRenderTarget failed"},
    {"CopyFromRenderTarget(point, target)",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, CopyFromRenderTarget(PointIs(1, 2), &f.platformTarget, nullptr)).WillOnce(Return(hr));
     },
     [](auto& f) { f.bitmap.CopyFromRenderTarget(Destination, f.target); },
     L"D2D::Bitmap_Base::CopyFromRenderTarget failed"},
    {"CopyFromRenderTarget(target)",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, CopyFromRenderTarget(nullptr, &f.platformTarget, nullptr)).WillOnce(Return(hr));
     },
     [](auto& f) { f.bitmap.CopyFromRenderTarget(f.target); }, L"D2D::Bitmap_Base::CopyFromRenderTarget failed"},
    {"CopyFromMemory(rectangle, data, pitch)",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, CopyFromMemory(RectIs(3, 4, 5, 6), testing::NotNull(), 16u)).WillOnce(Return(hr));
     },
     [](auto& f) {
         std::array<BYTE, 32> pixels{};
         f.bitmap.CopyFromMemory(Source, pixels.data(), 16);
     },
     L"D2D::Bitmap_Base::CopyFromMemory failed"},
    {"CopyFromMemory(data, pitch) writes the whole bitmap",
     [](auto& f, HRESULT hr) {
         EXPECT_CALL(f.platform, CopyFromMemory(nullptr, testing::NotNull(), 8u)).WillOnce(Return(hr));
     },
     [](auto& f) {
         std::array<BYTE, 16> pixels{};
         f.bitmap.CopyFromMemory(pixels.data(), 8);
     },
     L"D2D::Bitmap_Base::CopyFromMemory failed"},
};

} // namespace

TEST_F(NativeD2DBitmap, EachCopyPassesItsArgumentsAndThrowsItsTextWithTheCode)
{
    Testing::ExpectEachFailure(CopyCases, *this, *this, platform, D2DERR_WRONG_FACTORY);
}

TEST_F(NativeD2DBitmap, SucceedingCopiesRaiseNothing)
{
    EXPECT_CALL(platform, CopyFromMemory(nullptr, _, 8u)).WillOnce(Return(S_OK));
    std::array<BYTE, 16> pixels{};
    bitmap.CopyFromMemory(pixels.data(), 8);
}

TEST_F(NativeD2DBitmap, PropertiesAreDirect2Ds)
{
    EXPECT_CALL(platform, GetDpi(_, _)).WillOnce(DoAll(SetArgPointee<0>(96.0f), SetArgPointee<1>(192.0f)));
    EXPECT_CALL(platform, GetPixelSize()).WillOnce(Return(D2D1_SIZE_U{2, 3}));
    EXPECT_CALL(platform, GetSize()).WillOnce(Return(D2D1_SIZE_F{1.5f, 2.5f}));
    const boost::tuple<float, float> dpi = bitmap.GetDotsPerInch();
    EXPECT_EQ(dpi.get<1>(), 192.0f);
    EXPECT_EQ(bitmap.GetPixelSize().height(), 3u);
    EXPECT_EQ(bitmap.GetSize().width(), 1.5f);
}
