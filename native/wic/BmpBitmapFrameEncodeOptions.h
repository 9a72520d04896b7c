// Implementation::WIC::BmpBitmapFrameEncodeOptions: the BMP encoder's settings.
#pragma once

#include "BitmapFrameEncodeOptions.h"

namespace Implementation::WIC {

// Writes the V5 header choice.
class BmpBitmapFrameEncodeOptions : public BitmapFrameEncodeOptions {
public:
    BmpBitmapFrameEncodeOptions() = default;
    explicit BmpBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface);
    BmpBitmapFrameEncodeOptions(const BmpBitmapFrameEncodeOptions& src) = default;
    BmpBitmapFrameEncodeOptions& operator=(const BmpBitmapFrameEncodeOptions& rhs) = default;
    ~BmpBitmapFrameEncodeOptions() override;

    void SetOptions(const BitmapFrameEncodeOptionData& data) override;
    void GetOptions(BitmapFrameEncodeOptionData& data) const override;

    // "EnableV5Header32bppBGRA", VT_BOOL.
    void setEnableV5Header32bppBGRAOption(bool value);

    bool enableV5Header32bppBGRAOption() const;
};

} // namespace Implementation::WIC
