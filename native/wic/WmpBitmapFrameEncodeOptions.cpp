#include "WmpBitmapFrameEncodeOptions.h"

namespace Implementation::WIC {

WmpBitmapFrameEncodeOptions::WmpBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface)
    : BitmapFrameEncodeOptions(comInterface)
{
}

WmpBitmapFrameEncodeOptions::~WmpBitmapFrameEncodeOptions() = default;

void WmpBitmapFrameEncodeOptions::SetOptions(const BitmapFrameEncodeOptionData& data)
{
    BitmapFrameEncodeOptions::SetOptions(data);
}

void WmpBitmapFrameEncodeOptions::GetOptions(BitmapFrameEncodeOptionData& data) const
{
    BitmapFrameEncodeOptions::GetOptions(data);
}

} // namespace Implementation::WIC
