// Implementation::WIC::BitmapFrameEncodeOptionNames: the imaging component's encoder option names.
#pragma once

#include <string>

namespace Implementation::WIC {

// Made once by the library's static initialisation and only read afterwards.
class BitmapFrameEncodeOptionNames {
public:
    static const std::wstring EnableV5Header32bppBGRA;
    static const std::wstring ImageQuality;
    static const std::wstring Luminance;
    static const std::wstring Chrominance;
    static const std::wstring BitmapTransform;
    static const std::wstring JpegYCrCbSubsampling;
    static const std::wstring SuppressApp0;
    static const std::wstring CompressionQuality;
    static const std::wstring TiffCompressionMethod;
    static const std::wstring Lossless;
    static const std::wstring InterlaceOption;
    static const std::wstring FilterOption;
};

} // namespace Implementation::WIC
