// Implementation::WIC::PngBitmapFrameEncodeOptions: the PNG encoder's settings.
#pragma once

#include "BitmapFrameEncodeOptions.h"

namespace Implementation::WIC {

// Writes interlacing and the filter.
class PngBitmapFrameEncodeOptions : public BitmapFrameEncodeOptions {
public:
    enum class FilterOption : DWORD {
        Unspecified = WICPngFilterUnspecified,
        None = WICPngFilterNone,
        Sub = WICPngFilterSub,
        Up = WICPngFilterUp,
        Average = WICPngFilterAverage,
        Paeth = WICPngFilterPaeth,
        Adaptive = WICPngFilterAdaptive,
    };

    PngBitmapFrameEncodeOptions() = default;
    explicit PngBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface);
    PngBitmapFrameEncodeOptions(const PngBitmapFrameEncodeOptions& src) = default;
    PngBitmapFrameEncodeOptions& operator=(const PngBitmapFrameEncodeOptions& rhs) = default;
    ~PngBitmapFrameEncodeOptions() override;

    // Interlacing, then the filter, each when set.
    void SetOptions(const BitmapFrameEncodeOptionData& data) override;
    void GetOptions(BitmapFrameEncodeOptionData& data) const override;

    // "InterlaceOption", VT_BOOL.
    void setInterlaceOption(bool value);
    // "FilterOption", VT_UI1: the low 8 bits of a member; any other value fails with the setter's
    // text and E_INVALIDARG, unwritten.
    void setFilterOption(FilterOption value);

    bool interlaceOption() const;
    FilterOption filterOption() const;
};

} // namespace Implementation::WIC
