// Implementation::D2D::Bitmaps::Bitmap: a Direct2D bitmap, copied into from other wrappers too.
#pragma once

#include "Bitmap_Base.h"

namespace Implementation::D2D::Bitmaps {

class Bitmap : public Bitmap_Base<ID2D1Bitmap> {
public:
    Bitmap() noexcept = default;
    // Shares the bitmap (one more reference).
    explicit Bitmap(const COM::Interface<ID2D1Bitmap>& comInterface) noexcept;
    Bitmap(const Bitmap& src) noexcept;
    Bitmap& operator=(const Bitmap& rhs) noexcept;
    ~Bitmap() override;

    using Bitmap_Base::CopyFromBitmap;
    // The same copies with the other wrapper's bitmap.
    void CopyFromBitmap(const Bitmap& bitmap);
    void CopyFromBitmap(const Math::Point2D<unsigned int>& destinationPoint, const Bitmap& bitmap);
    void CopyFromBitmap(const Bitmap& bitmap, const Math::Rectangle<unsigned int>& srcRect);
    void CopyFromBitmap(const Math::Point2D<unsigned int>& destinationPoint, const Bitmap& bitmap,
                        const Math::Rectangle<unsigned int>& srcRect);
};

} // namespace Implementation::D2D::Bitmaps
