#include "IBitmapFrameEncodeOptions.h"

namespace Implementation::WIC {

IBitmapFrameEncodeOptions::IBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface)
    : ComObject(comInterface)
{
}

IBitmapFrameEncodeOptions::~IBitmapFrameEncodeOptions() = default;

} // namespace Implementation::WIC
