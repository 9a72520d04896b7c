#include "OptionSettings.h"
#include "RecordingPropertyBag.h"

#include "native/wic/BitmapFrameEncodeOptionsFactory.h"
#include "native/wic/BmpBitmapFrameEncodeOptions.h"
#include "native/wic/GifBitmapFrameEncodeOptions.h"
#include "native/wic/JpegBitmapFrameEncodeOptions.h"
#include "native/wic/PngBitmapFrameEncodeOptions.h"
#include "native/wic/TiffBitmapFrameEncodeOptions.h"
#include "native/wic/WmpBitmapFrameEncodeOptions.h"

#include "support/ComFailure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <typeindex>
#include <typeinfo>

using Implementation::WIC::BitmapFrameEncodeOptionsFactory;
using Testing::AllSettings;
using Testing::ExpectStandardFailure;
using Testing::ImageType;
using Testing::NoSettings;
using Testing::RecordingPropertyBag;
using Testing::Share;
using namespace Implementation::WIC;

TEST(BitmapFrameEncodeOptionsFactory, MakesTheOptionClassOfEachImageType)
{
    const struct {
        ImageType type;
        std::type_index expected;
    } cases[] = {
        {ImageType::Undefined, typeid(GifBitmapFrameEncodeOptions)},
        {ImageType::LowQualityJPEG, typeid(JPegBitmapFrameEncodeOptions)},
        {ImageType::HighQualityJPEG, typeid(JPegBitmapFrameEncodeOptions)},
        {ImageType::BMP, typeid(BmpBitmapFrameEncodeOptions)},
        {ImageType::PNG, typeid(PngBitmapFrameEncodeOptions)},
        {ImageType::JPEG, typeid(JPegBitmapFrameEncodeOptions)},
        {ImageType::GIF, typeid(GifBitmapFrameEncodeOptions)},
        {ImageType::TIFF, typeid(TiffBitmapFrameEncodeOptions)},
        {ImageType::JXR, typeid(WmpBitmapFrameEncodeOptions)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Testing::NameOf(c.type));
        RecordingPropertyBag bag;
        {
            const auto options = BitmapFrameEncodeOptionsFactory::CreateInstance(Share(bag), AllSettings(c.type));
            ASSERT_TRUE(options);
            const auto& object = *options;
            EXPECT_EQ(std::type_index(typeid(object)), c.expected);
            // The object shares the bag: the creator's reference and its own.
            EXPECT_EQ(bag.references, 2);
            EXPECT_EQ(options->GetInterface().get(), &bag);
        }
        EXPECT_EQ(bag.references, 1);
        // Creating writes nothing.
        EXPECT_TRUE(bag.writes.empty());
    }
}

TEST(BitmapFrameEncodeOptionsFactory, AnUnknownImageTypeIsAStandardError)
{
    const std::int32_t unknown[] = {9, -1, std::numeric_limits<std::int32_t>::max(),
                                    std::numeric_limits<std::int32_t>::min()};
    for (const std::int32_t value : unknown) {
        SCOPED_TRACE(value);
        RecordingPropertyBag bag;
        ExpectStandardFailure(
            [&] {
                BitmapFrameEncodeOptionsFactory::CreateInstance(Share(bag), NoSettings(static_cast<ImageType>(value)));
            },
            "BitmapFrameEncodeOptionsFactory::CreateInstance - unknown image type");
        EXPECT_EQ(bag.references, 1);
    }
}
