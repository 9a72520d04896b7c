// Implementation::D2D::Bitmaps::Bitmap_Base<T>: the operations of a Direct2D bitmap.
#pragma once

#include "native/d2d/math/Point2D.h"
#include "native/d2d/math/Rectangle.h"
#include "native/d2d/math/Size2D.h"
#include "native/d2d/resources/Resource.h"

#include <boost/tuple/tuple.hpp>

namespace Implementation::D2D::Bitmaps {

// Instance: ID2D1Bitmap. An omitted destination point or source rectangle passes NULL. The copies
// throw com_runtime_error "D2D::Bitmap_Base::<operation> failed".
template <class T>
class Bitmap_Base : public Resources::Resource<T> {
public:
    Bitmap_Base() noexcept = default;
    // Shares the bitmap (one more reference).
    explicit Bitmap_Base(const COM::Interface<T>& comInterface) noexcept;
    Bitmap_Base(const Bitmap_Base& src) noexcept;
    Bitmap_Base& operator=(const Bitmap_Base& rhs) noexcept;
    ~Bitmap_Base() override;

    virtual void CopyFromBitmap(const Math::Point2D<unsigned int>& destinationPoint,
                                const COM::Interface<ID2D1Bitmap>& bitmap, const Math::Rectangle<unsigned int>& srcRect);
    virtual void CopyFromBitmap(const COM::Interface<ID2D1Bitmap>& bitmap, const Math::Rectangle<unsigned int>& srcRect);
    virtual void CopyFromBitmap(const Math::Point2D<unsigned int>& destinationPoint,
                                const COM::Interface<ID2D1Bitmap>& bitmap);
    virtual void CopyFromBitmap(const COM::Interface<ID2D1Bitmap>& bitmap);

    virtual void CopyFromRenderTarget(const Math::Point2D<unsigned int>& destinationPoint,
                                      const COM::Interface<ID2D1RenderTarget>& target,
                                      const Math::Rectangle<unsigned int>& srcRect);
    virtual void CopyFromRenderTarget(const COM::Interface<ID2D1RenderTarget>& target,
                                      const Math::Rectangle<unsigned int>& srcRect);
    virtual void CopyFromRenderTarget(const Math::Point2D<unsigned int>& destinationPoint,
                                      const COM::Interface<ID2D1RenderTarget>& target);
    virtual void CopyFromRenderTarget(const COM::Interface<ID2D1RenderTarget>& target);

    // Direct2D reads one row per pixel row of the rectangle (or of the whole bitmap), pitch bytes apart;
    // the caller's buffer holds them all.
    virtual void CopyFromMemory(const Math::Rectangle<unsigned int>& srcRect, const void* pSrcData, unsigned int pitch);
    virtual void CopyFromMemory(const void* pSrcData, unsigned int pitch);

    // Horizontal, then vertical dots per inch.
    virtual boost::tuple<float, float> GetDotsPerInch() const;
    virtual D2D1_PIXEL_FORMAT GetPixelFormat() const;
    virtual Math::Size2D<unsigned int> GetPixelSize() const;
    virtual Math::Size2D<float> GetSize() const;

    // The held pointer; no reference added.
    T* typed_interface() noexcept;
    const T* typed_interface() const noexcept;

private:
    T* Held() const noexcept;
};

extern template class Bitmap_Base<ID2D1Bitmap>;

} // namespace Implementation::D2D::Bitmaps
