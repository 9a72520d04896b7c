// Implementation::D2D::PixelDataRenderer: draws a block of the caller's pixels through a new bitmap.
#pragma once

#include "native/d2d/bitmaps/Bitmap.h"
#include "native/d2d/math/Rectangle.h"
#include "native/d2d/math/Size2D.h"
#include "native/d2d/rendertargets/RenderTarget.h"

#include <boost/multi_array.hpp>

namespace Implementation::D2D {

class PixelDataRenderer {
public:
    // Creates the bitmap the pixels are copied into, at 96 dots per inch. Throws com_runtime_error
    // "D2D1RenderTarget::CreateBitmap failed".
    PixelDataRenderer(RenderTargets::RenderTarget& renderTarget, const Math::Size2D<unsigned int>& imageSize,
                      const D2D1_PIXEL_FORMAT& format, D2D1_BITMAP_INTERPOLATION_MODE interpMode);
    // Releases the bitmap, then the render target.
    ~PixelDataRenderer();

    // Copies the rows, stride bytes apart, into the bitmap and draws it scaled into imageArea. Throws
    // std::invalid_argument, before anything is read, for a stride below one row of the image or a
    // buffer shorter than the copy reads; com_runtime_error "D2D::Bitmap_Base::CopyFromMemory failed".
    void Draw(const boost::multi_array_ref<unsigned char, 1>& buffer, unsigned int stride,
              const Math::Rectangle<float>& imageArea, float opacity);

private:
    void CheckCopy(std::size_t bufferLength, unsigned int stride) const;

    RenderTargets::RenderTarget m_renderTarget;
    Math::Size2D<unsigned int> m_imageSize;
    D2D1_PIXEL_FORMAT m_format;
    D2D1_BITMAP_INTERPOLATION_MODE m_interpMode;
    Bitmaps::Bitmap m_bitmap;
};

} // namespace Implementation::D2D
