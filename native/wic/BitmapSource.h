// Implementation::WIC::BitmapSource<T>: the base of the wrappers of bitmap sources.
#pragma once

#include "native/com/ComObject.h"

#include <wincodec.h>

#include <boost/tuple/tuple.hpp>

#include <concepts>

namespace Implementation::WIC {

// Instances: IWICBitmap, IWICBitmapClipper, IWICBitmapFrameDecode. Only the bitmap's instance reads
// size and pixel format.
template <class T>
class BitmapSource : public COM::ComObject<T> {
public:
    BitmapSource() noexcept = default;
    // Shares the source (one more reference).
    explicit BitmapSource(const COM::Interface<T>& pSource) noexcept;
    BitmapSource(const BitmapSource& src) noexcept;
    BitmapSource& operator=(const BitmapSource& rhs) noexcept;
    ~BitmapSource() override;

    // The pixel-format GUID. Throws com_runtime_error "BitmapSource::GetPixelFormat failed".
    GUID GetPixelFormat() const
        requires std::same_as<T, IWICBitmap>;
    // Width, then height, in pixels. Throws com_runtime_error "BitmapSource::GetSize failed".
    boost::tuple<UINT, UINT> GetSize() const
        requires std::same_as<T, IWICBitmap>;
    // The held pointer as a bitmap source; no reference added.
    IWICBitmapSource* typed_interface() const noexcept
        requires std::same_as<T, IWICBitmap>;
};

extern template class BitmapSource<IWICBitmap>;
extern template class BitmapSource<IWICBitmapClipper>;
extern template class BitmapSource<IWICBitmapFrameDecode>;

} // namespace Implementation::WIC
