#include "EncodeTest.h"

#include <tuple>

using namespace EncodeTesting;

namespace {

struct Size {
    std::uint32_t width;
    std::uint32_t height;
};

// Odd sizes give rows with padding and partial JPEG blocks; 1 x 1 is smaller than any container's
// headers.
constexpr Size Sizes[] = {{61, 37}, {1, 1}};

class RoundTrip : public EncodeTest, public testing::WithParamInterface<std::tuple<Container, Key, Size>> {};

std::string CaseName(const testing::TestParamInfo<RoundTrip::ParamType>& info)
{
    const Size size = std::get<2>(info.param);
    return Name(std::get<0>(info.param)) + "_" + Name(std::get<1>(info.param)) + "_" + std::to_string(size.width) +
           "x" + std::to_string(size.height);
}

} // namespace

TEST_P(RoundTrip, ThePatternComesBackFromTheContainersOwnDecoder)
{
    const auto [container, format, size] = GetParam();
    const auto bitmap = PatternBitmap(format, size.width, size.height);
    const Bytes encoded = Encode(bitmap, container);
    EXPECT_TRUE(EndsAtFileEnd(container, encoded)) << "bytes beyond or short of the file";
    const std::optional<RgbaImage> image = Decode(container, encoded);
    ASSERT_TRUE(image.has_value()) << "the decoder cannot read the " << encoded.size() << " bytes";
    EXPECT_EQ(image->width, size.width);
    EXPECT_EQ(image->height, size.height);
    const Difference difference = CompareWithPattern(*image, format);
    if (IsLossless(container)) {
        EXPECT_EQ(difference.largest, 0);
    } else {
        EXPECT_LE(difference.mean, 6.0);
        EXPECT_LE(difference.largest, 128); // at block edges of saturated colours
    }
}

INSTANTIATE_TEST_SUITE_P(EveryContainerAndSourceFormat, RoundTrip,
                         testing::Combine(testing::ValuesIn(Containers), testing::ValuesIn(SourceFormats),
                                          testing::ValuesIn(Sizes)),
                         CaseName);
