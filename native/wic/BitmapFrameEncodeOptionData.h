// Implementation::WIC::BitmapFrameEncodeOptionData: the encoder settings of one encode, in native form.
#pragma once

#include <wincodec.h>

#include <boost/multi_array.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace Implementation::WIC {

// A value type: an image type and twelve optional settings. An empty pointer is an unset value;
// copies share the pointed-to values.
class BitmapFrameEncodeOptionData {
public:
    // The values of the managed image types.
    enum class ImageTypeOption : std::int32_t {
        Undefined = 0,
        LowQualityJPEG = 1,
        HighQualityJPEG = 2,
        BMP = 3,
        PNG = 4,
        JPEG = 5,
        GIF = 6,
        TIFF = 7,
        JXR = 8,
    };

    using UInt32Table = boost::multi_array<std::uint32_t, 1>;

    // Every setting unset. The image type is set by whoever fills the record; it starts Undefined
    // so that a record copied before that holds a defined value.
    BitmapFrameEncodeOptionData() = default;

    ImageTypeOption m_imageType = ImageTypeOption::Undefined;
    boost::shared_ptr<float> m_imageQuality;
    boost::shared_ptr<float> m_compressionQuality;
    boost::shared_ptr<bool> m_losslessCompression;
    boost::shared_ptr<WICBitmapTransformOptions> m_bitmapTransform;
    boost::shared_ptr<bool> m_pngInterlace;
    boost::shared_ptr<std::int32_t> m_pngFilter;
    boost::shared_ptr<WICTiffCompressionOption> m_tiffCompression;
    boost::shared_ptr<UInt32Table> m_jpegLuminance;
    boost::shared_ptr<UInt32Table> m_jpegChrominance;
    boost::shared_ptr<std::int32_t> m_jpegSubsampling;
    boost::shared_ptr<bool> m_jpegSuppressApp0;
    boost::shared_ptr<bool> m_bmpEnableV5Header32bppBGRA;
};

} // namespace Implementation::WIC
