// Implementation::WIC::GifBitmapFrameEncodeOptions: the GIF encoder, which takes none of the settings.
#pragma once

#include "BitmapFrameEncodeOptions.h"

namespace Implementation::WIC {

// Writes and reads nothing.
class GifBitmapFrameEncodeOptions : public BitmapFrameEncodeOptions {
public:
    GifBitmapFrameEncodeOptions() = default;
    explicit GifBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface);
    GifBitmapFrameEncodeOptions(const GifBitmapFrameEncodeOptions& src) = default;
    GifBitmapFrameEncodeOptions& operator=(const GifBitmapFrameEncodeOptions& rhs) = default;
    ~GifBitmapFrameEncodeOptions() override;

    void SetOptions(const BitmapFrameEncodeOptionData& data) override;
    void GetOptions(BitmapFrameEncodeOptionData& data) const override;
};

} // namespace Implementation::WIC
