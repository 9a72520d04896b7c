#include "BitmapEncoder.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

template <class TStream>
BitmapEncoder<TStream>::BitmapEncoder(const COM::Interface<IWICBitmapEncoder>& pInterface,
                                      const COM::Interface<TStream>& pStream,
                                      WICBitmapEncoderCacheOption cacheOption) noexcept
    : AbstractBitmapEncoder(pInterface, cacheOption), m_streamInterface(pStream)
{
}

template <class TStream>
BitmapEncoder<TStream>::BitmapEncoder(const BitmapEncoder& src) noexcept = default;

template <class TStream>
BitmapEncoder<TStream>& BitmapEncoder<TStream>::operator=(const BitmapEncoder& rhs) noexcept = default;

template <class TStream>
BitmapEncoder<TStream>::~BitmapEncoder() = default;

template <class TStream>
void BitmapEncoder<TStream>::Initialize()
{
    COM::COMUtils::CheckResult(Encoder()->Initialize(m_streamInterface.template get_type<IStream>(), GetCacheOption()),
                               L"BitmapEncoder<TStream>::Initialize() failed");
}

template class BitmapEncoder<IWICStream>;

} // namespace Implementation::WIC
