// Records of settings and bag holders shared by the option tests.
#pragma once

#include "RecordingPropertyBag.h"

#include "native/com/Interface.h"
#include "native/wic/BitmapFrameEncodeOptionData.h"

#include <boost/make_shared.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace Testing {

using Implementation::WIC::BitmapFrameEncodeOptionData;
using ImageType = BitmapFrameEncodeOptionData::ImageTypeOption;

inline constexpr std::array<ImageType, 9> AllImageTypes{
    ImageType::Undefined, ImageType::LowQualityJPEG, ImageType::HighQualityJPEG, ImageType::BMP, ImageType::PNG,
    ImageType::JPEG,      ImageType::GIF,            ImageType::TIFF,            ImageType::JXR,
};

inline std::string NameOf(ImageType type)
{
    static constexpr std::array<const char*, 9> names{"Undefined", "LowQualityJPEG", "HighQualityJPEG", "BMP", "PNG",
                                                      "JPEG",      "GIF",            "TIFF",            "JXR"};
    return names[static_cast<std::size_t>(type)];
}

// A record of the given type with nothing set.
inline BitmapFrameEncodeOptionData NoSettings(ImageType type)
{
    BitmapFrameEncodeOptionData data;
    data.m_imageType = type;
    return data;
}

// A record of the given type with all twelve settings set.
inline BitmapFrameEncodeOptionData AllSettings(ImageType type)
{
    BitmapFrameEncodeOptionData data = NoSettings(type);
    data.m_imageQuality = boost::make_shared<float>(0.75f);
    data.m_compressionQuality = boost::make_shared<float>(0.5f);
    data.m_losslessCompression = boost::make_shared<bool>(true);
    data.m_bitmapTransform = boost::make_shared<WICBitmapTransformOptions>(WICBitmapTransformRotate90);
    data.m_pngInterlace = boost::make_shared<bool>(true);
    data.m_pngFilter = boost::make_shared<std::int32_t>(WICPngFilterPaeth);
    data.m_tiffCompression = boost::make_shared<WICTiffCompressionOption>(WICTiffCompressionZIP);
    data.m_jpegLuminance = boost::make_shared<BitmapFrameEncodeOptionData::UInt32Table>(boost::extents[64]);
    data.m_jpegChrominance = boost::make_shared<BitmapFrameEncodeOptionData::UInt32Table>(boost::extents[64]);
    data.m_jpegSubsampling = boost::make_shared<std::int32_t>(WICJpegYCrCbSubsampling444);
    data.m_jpegSuppressApp0 = boost::make_shared<bool>(true);
    data.m_bmpEnableV5Header32bppBGRA = boost::make_shared<bool>(true);
    return data;
}

// A holder with its own reference to the bag.
inline Implementation::COM::Interface<IPropertyBag2> Share(RecordingPropertyBag& bag)
{
    Implementation::COM::Interface<IPropertyBag2> holder;
    holder.set(&bag);
    return holder;
}

} // namespace Testing
