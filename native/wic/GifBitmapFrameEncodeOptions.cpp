#include "GifBitmapFrameEncodeOptions.h"

namespace Implementation::WIC {

GifBitmapFrameEncodeOptions::GifBitmapFrameEncodeOptions(const COM::Interface<IPropertyBag2>& comInterface)
    : BitmapFrameEncodeOptions(comInterface)
{
}

GifBitmapFrameEncodeOptions::~GifBitmapFrameEncodeOptions() = default;

void GifBitmapFrameEncodeOptions::SetOptions(const BitmapFrameEncodeOptionData& data)
{
    BitmapFrameEncodeOptions::SetOptions(data);
}

void GifBitmapFrameEncodeOptions::GetOptions(BitmapFrameEncodeOptionData& data) const
{
    BitmapFrameEncodeOptions::GetOptions(data);
}

} // namespace Implementation::WIC
