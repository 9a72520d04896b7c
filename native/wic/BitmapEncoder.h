// Implementation::WIC::BitmapEncoder<TStream>: an image encoder with the stream it writes to.
#pragma once

#include "AbstractBitmapEncoder.h"

namespace Implementation::WIC {

// Instance: IWICStream.
template <class TStream>
class BitmapEncoder : public AbstractBitmapEncoder {
public:
    // Shares the encoder and the stream (one more reference to each).
    BitmapEncoder(const COM::Interface<IWICBitmapEncoder>& pInterface, const COM::Interface<TStream>& pStream,
                  WICBitmapEncoderCacheOption cacheOption) noexcept;
    BitmapEncoder(const BitmapEncoder& src) noexcept;
    BitmapEncoder& operator=(const BitmapEncoder& rhs) noexcept;
    ~BitmapEncoder() override;

    // Binds the encoder to the stream with the cache option.
    // Text "BitmapEncoder<TStream>::Initialize() failed".
    void Initialize();

private:
    COM::Interface<TStream> m_streamInterface;
};

extern template class BitmapEncoder<IWICStream>;

} // namespace Implementation::WIC
