// Implementation::WIC::BitmapFrameDecode: one decoded frame.
#pragma once

#include "BitmapSource.h"

#include <list>

namespace Implementation::WIC {

class BitmapFrameDecode : public BitmapSource<IWICBitmapFrameDecode> {
public:
    BitmapFrameDecode() noexcept;
    // Shares the frame (one more reference).
    explicit BitmapFrameDecode(const COM::Interface<IWICBitmapFrameDecode>& pInterface) noexcept;
    BitmapFrameDecode(const BitmapFrameDecode& src) noexcept;
    BitmapFrameDecode& operator=(const BitmapFrameDecode& rhs) noexcept;
    ~BitmapFrameDecode() override;

    // Text "BitmapFrameDecode::GetMetadataQueryReader failed".
    COM::Interface<IWICMetadataQueryReader> GetMetadataQueryReader() const;
    // Text "BitmapFrameDecode::GetThumbnail failed".
    COM::Interface<IWICBitmapSource> GetThumbnail() const;
    // Asks the platform nothing: the library reads no colour contexts, so it returns 0 and leaves
    // the list as it is.
    UINT GetColorContexts(UINT count, std::list<COM::Interface<IWICColorContext>>& contexts) const;

private:
    IWICBitmapFrameDecode* Frame() const noexcept { return GetInterface().get_type<IWICBitmapFrameDecode>(); }
};

} // namespace Implementation::WIC
