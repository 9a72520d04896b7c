// Implementation::WIC::JPegBitmapFrameEncodeOptions: the JPEG encoder's settings.
#pragma once

#include "BitmapFrameEncodeOptions.h"

namespace Implementation::WIC {

// Writes the image quality and the transform.
class JPegBitmapFrameEncodeOptions : public BitmapFrameEncodeOptions {
public:
    enum class YCrCbSubsamplingOption : DWORD {
        Default = WICJpegYCrCbSubsamplingDefault,
        Subsampling420 = WICJpegYCrCbSubsampling420,
        Subsampling422 = WICJpegYCrCbSubsampling422,
        Subsampling444 = WICJpegYCrCbSubsampling444,
        Subsampling440 = WICJpegYCrCbSubsampling440,
    };

    JPegBitmapFrameEncodeOptions() = default;
    explicit JPegBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface);
    JPegBitmapFrameEncodeOptions(const JPegBitmapFrameEncodeOptions& src) = default;
    JPegBitmapFrameEncodeOptions& operator=(const JPegBitmapFrameEncodeOptions& rhs) = default;
    ~JPegBitmapFrameEncodeOptions() override;

    // The image quality, then the transform, each when set.
    void SetOptions(const BitmapFrameEncodeOptionData& data) override;
    void GetOptions(BitmapFrameEncodeOptionData& data) const override;

    // "ImageQuality", VT_R4.
    void setImageQuality(float value);
    // "BitmapTransform", VT_UI1: the low 8 bits of a rotation combined with any flips; any other
    // value fails with the setter's text and E_INVALIDARG, unwritten.
    void setBitmapTransform(TransformOption value);

    float imageQuality() const;
    TransformOption bitmapTransform() const;
};

} // namespace Implementation::WIC
