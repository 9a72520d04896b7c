// Implementation::WIC::WmpBitmapFrameEncodeOptions: the JPEG XR encoder, which takes none of the settings.
#pragma once

#include "BitmapFrameEncodeOptions.h"

namespace Implementation::WIC {

// Writes and reads nothing.
class WmpBitmapFrameEncodeOptions : public BitmapFrameEncodeOptions {
public:
    WmpBitmapFrameEncodeOptions() = default;
    explicit WmpBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface);
    WmpBitmapFrameEncodeOptions(const WmpBitmapFrameEncodeOptions& src) = default;
    WmpBitmapFrameEncodeOptions& operator=(const WmpBitmapFrameEncodeOptions& rhs) = default;
    ~WmpBitmapFrameEncodeOptions() override;

    void SetOptions(const BitmapFrameEncodeOptionData& data) override;
    void GetOptions(BitmapFrameEncodeOptionData& data) const override;
};

} // namespace Implementation::WIC
