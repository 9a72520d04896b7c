#include "Bitmap.h"

namespace Implementation::D2D::Bitmaps {

Bitmap::Bitmap(const COM::Interface<ID2D1Bitmap>& comInterface) noexcept : Bitmap_Base(comInterface) {}

Bitmap::Bitmap(const Bitmap& src) noexcept = default;

Bitmap& Bitmap::operator=(const Bitmap& rhs) noexcept = default;

Bitmap::~Bitmap() = default;

void Bitmap::CopyFromBitmap(const Bitmap& bitmap)
{
    Bitmap_Base::CopyFromBitmap(bitmap.GetInterface());
}

void Bitmap::CopyFromBitmap(const Math::Point2D<unsigned int>& destinationPoint, const Bitmap& bitmap)
{
    Bitmap_Base::CopyFromBitmap(destinationPoint, bitmap.GetInterface());
}

void Bitmap::CopyFromBitmap(const Bitmap& bitmap, const Math::Rectangle<unsigned int>& srcRect)
{
    Bitmap_Base::CopyFromBitmap(bitmap.GetInterface(), srcRect);
}

void Bitmap::CopyFromBitmap(const Math::Point2D<unsigned int>& destinationPoint, const Bitmap& bitmap,
                            const Math::Rectangle<unsigned int>& srcRect)
{
    Bitmap_Base::CopyFromBitmap(destinationPoint, bitmap.GetInterface(), srcRect);
}

} // namespace Implementation::D2D::Bitmaps
