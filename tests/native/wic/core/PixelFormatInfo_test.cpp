/*
 * Checks the wrappers around component and pixel-format infos: how a bit depth becomes a pixel
 * stride in bytes, how a platform failure is reported, and who owns the COM reference. The stride
 * is tested over a table of depths, and the ownership rules run as one typed test for both wrapper
 * classes. Mocks take the platform's place, and their reference counts are read after the wrappers
 * have gone out of scope.
 */
#include "native/wic/ComponentInfo.h"
#include "native/wic/PixelFormatInfo.h"

#include "support/ComFailure.h"
#include "support/WicMocks.h"

#include <gtest/gtest.h>

using Implementation::COM::Interface;
using Implementation::WIC::ComponentInfo;
using Implementation::WIC::PixelFormatInfo;
using testing::DoAll;
using testing::Return;
using testing::SetArgPointee;

namespace {

// One depth reported by the platform and the stride in bytes expected for it. Part bytes round up,
// so 9 bits give 2, and the result is never below 1, so 0 bits give 1.
struct StrideCase {
    UINT bits;
    UINT stride;
};

class PixelStride : public testing::TestWithParam<StrideCase> {};

} // namespace

TEST_P(PixelStride, IsWholeBytesAndAtLeastOne)
{
    Testing::MockPixelFormatInfo platform;
    // WillOnce also limits the call count: working out the stride may ask the platform for the
    // depth only one time.
    EXPECT_CALL(platform, GetBitsPerPixel).WillOnce(DoAll(SetArgPointee<0>(GetParam().bits), Return(S_OK)));
    {
        const PixelFormatInfo info(&platform);
        EXPECT_EQ(info.GetPixelStride(), GetParam().stride);
    }
    EXPECT_EQ(platform.references, 0);
}

INSTANTIATE_TEST_SUITE_P(BitsPerPixel, PixelStride,
                         testing::Values(StrideCase{0, 1}, StrideCase{1, 1}, StrideCase{2, 1}, StrideCase{4, 1},
                                         StrideCase{8, 1}, StrideCase{9, 2}, StrideCase{16, 2}, StrideCase{24, 3},
                                         StrideCase{32, 4}, StrideCase{48, 6}, StrideCase{96, 12},
                                         StrideCase{144, 18}),
                         [](const testing::TestParamInfo<StrideCase>& param) {
                             // The depth forms the test name, as in "24bits". GoogleTest needs
                             // unique names within a suite, so a second row with the same depth
                             // would clash.
                             return std::to_string(param.param.bits) + "bits";
                         });

TEST(NativePixelFormatInfo, FailedBitsPerPixelThrowsItsText)
{
    Testing::MockPixelFormatInfo platform;
    // Two calls, because the stride is derived from the depth and asks for it again. The failure
    // therefore surfaces with the depth's text in both cases.
    EXPECT_CALL(platform, GetBitsPerPixel).Times(2).WillRepeatedly(Return(WINCODEC_ERR_COMPONENTNOTFOUND));
    const PixelFormatInfo info(&platform);
    const std::wstring text = L"WIC::PixelFormatInfo_Base::GetBitsPerPixed failed";
    Testing::ExpectComFailure([&] { info.GetBitsPerPixel(); }, text, WINCODEC_ERR_COMPONENTNOTFOUND);
    Testing::ExpectComFailure([&] { info.GetPixelStride(); }, text, WINCODEC_ERR_COMPONENTNOTFOUND);
}

TEST(NativePixelFormatInfo, TypedInterfaceIsTheHeldPointerWithoutAReference)
{
    Testing::MockPixelFormatInfo platform;
    const PixelFormatInfo info(&platform);
    // The pointer is only lent: the count stays at the one reference the wrapper holds, so a
    // caller must not release it.
    EXPECT_EQ(info.typed_interface(), &platform);
    EXPECT_EQ(platform.references, 1);
}

namespace {

// Maps a wrapper class to its COM interface and its mock. The general template has no body, so
// adding a class to the type list without a specialisation fails to compile.
template <class Info>
struct InfoTraits;
template <>
struct InfoTraits<ComponentInfo> {
    using Interface = IWICComponentInfo;
    using Mock = Testing::MockComponentInfo;
};
template <>
struct InfoTraits<PixelFormatInfo> {
    using Interface = IWICPixelFormatInfo;
    using Mock = Testing::MockPixelFormatInfo;
};

template <class Info>
class NativeInfoReferences : public testing::Test {};

using InfoClasses = testing::Types<ComponentInfo, PixelFormatInfo>;
TYPED_TEST_SUITE(NativeInfoReferences, InfoClasses);

} // namespace

TYPED_TEST(NativeInfoReferences, RawPointerIsAdoptedTheRestShare)
{
    using Platform = typename InfoTraits<TypeParam>::Interface;
    typename InfoTraits<TypeParam>::Mock first;
    typename InfoTraits<TypeParam>::Mock second;
    {
        // A raw pointer is taken over as it is, so the count stays 1.
        TypeParam adopted(&first);
        EXPECT_EQ(first.references, 1);

        const Interface<Platform> holder(&second);
        // Building from a holder shares instead: the holder keeps its reference and the wrapper
        // adds one, giving 2.
        TypeParam shared(holder);
        EXPECT_EQ(second.references, 2);

        TypeParam copy(adopted);
        EXPECT_EQ(first.references, 2);

        // Assignment drops the old object and shares the new one: first falls from 2 to 1 and
        // second rises from 2 to 3.
        copy = shared;
        EXPECT_EQ(first.references, 1);
        EXPECT_EQ(second.references, 3);
        EXPECT_EQ(copy.GetInterface().get(), &second);

        const TypeParam empty;
        EXPECT_FALSE(empty.GetInterface().has_com_pointer());
    }
    EXPECT_EQ(first.references, 0);
    EXPECT_EQ(second.references, 0);
}
