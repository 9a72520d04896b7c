// Implementation::WIC::TiffBitmapFrameEncodeOptions: the TIFF encoder's settings.
#pragma once

#include "BitmapFrameEncodeOptions.h"

namespace Implementation::WIC {

// Writes the compression quality and the compression method.
class TiffBitmapFrameEncodeOptions : public BitmapFrameEncodeOptions {
public:
    enum class CompressionMethod : DWORD {
        DontCare = WICTiffCompressionDontCare,
        None = WICTiffCompressionNone,
        CCITT3 = WICTiffCompressionCCITT3,
        CCITT4 = WICTiffCompressionCCITT4,
        LZW = WICTiffCompressionLZW,
        RLE = WICTiffCompressionRLE,
        ZIP = WICTiffCompressionZIP,
        LZWHDifferencing = WICTiffCompressionLZWHDifferencing,
    };

    TiffBitmapFrameEncodeOptions() = default;
    explicit TiffBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface);
    TiffBitmapFrameEncodeOptions(const TiffBitmapFrameEncodeOptions& src) = default;
    TiffBitmapFrameEncodeOptions& operator=(const TiffBitmapFrameEncodeOptions& rhs) = default;
    ~TiffBitmapFrameEncodeOptions() override;

    // The quality, then the method, each when set; a quality out of range stops before any write.
    void SetOptions(const BitmapFrameEncodeOptionData& data) override;
    // The method, then the quality.
    void GetOptions(BitmapFrameEncodeOptionData& data) const override;

    // "CompressionQuality", VT_R4. std::runtime_error, without a write, for a value below 0.0 or
    // above 1.0; a NaN is written.
    void setCompressionQuality(float value);
    // "TiffCompressionMethod", VT_UI1: the low 8 bits of a member; any other value fails with the
    // setter's text and E_INVALIDARG, unwritten.
    void setCompressionMethod(CompressionMethod value);

    float compressionQuality() const;
    CompressionMethod compressionMethod() const;
};

} // namespace Implementation::WIC
