// Implementation::WIC::IBitmapFrameEncodeOptions: writes encoder settings into a frame's property bag.
#pragma once

#include "AbstractPropertyBagValue.h"
#include "BitmapFrameEncodeOptionData.h"

#include "native/com/ComObject.h"

#include <ocidl.h>
#include <wincodec.h>

namespace Implementation::WIC {

// Holds one counted reference to the frame's property bag.
class IBitmapFrameEncodeOptions : public COM::ComObject<IPropertyBag2> {
public:
    enum class TransformOption : DWORD {
        Rotate0 = WICBitmapTransformRotate0,
        Rotate90 = WICBitmapTransformRotate90,
        Rotate180 = WICBitmapTransformRotate180,
        Rotate270 = WICBitmapTransformRotate270,
        FlipHorizontal = WICBitmapTransformFlipHorizontal,
        FlipVertical = WICBitmapTransformFlipVertical,
    };

    IBitmapFrameEncodeOptions() = default;
    explicit IBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface);
    IBitmapFrameEncodeOptions(const IBitmapFrameEncodeOptions& src) = default;
    IBitmapFrameEncodeOptions& operator=(const IBitmapFrameEncodeOptions& rhs) = default;
    ~IBitmapFrameEncodeOptions() override;

    virtual ULONG CountProperties() const = 0;
    // Writes the settings of the record that this container takes.
    virtual void SetOptions(const BitmapFrameEncodeOptionData& data) = 0;
    // Reads this container's settings back into the record.
    virtual void GetOptions(BitmapFrameEncodeOptionData& data) const = 0;
    // One bag read; errorCode receives the property's own result. Raises nothing.
    virtual HRESULT ReadProperty(AbstractPropertyBagValue& propBagValue, HRESULT& errorCode) const = 0;
    // One bag write. Raises nothing.
    virtual HRESULT WriteProperty(const AbstractPropertyBagValue& propBagValue) = 0;
};

} // namespace Implementation::WIC
