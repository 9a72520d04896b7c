#include "BitmapSource.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

namespace {

template <class T>
IWICBitmapSource* SourceOf(const COM::ComObject<T>& object) noexcept
{
    return object.GetInterface().template get_type<IWICBitmapSource>();
}

} // namespace

template <class T>
BitmapSource<T>::BitmapSource(const COM::Interface<T>& pSource) noexcept : COM::ComObject<T>(pSource)
{
}

template <class T>
BitmapSource<T>::BitmapSource(const BitmapSource& src) noexcept = default;

template <class T>
BitmapSource<T>& BitmapSource<T>::operator=(const BitmapSource& rhs) noexcept = default;

template <class T>
BitmapSource<T>::~BitmapSource() = default;

template <class T>
GUID BitmapSource<T>::GetPixelFormat() const
    requires std::same_as<T, IWICBitmap>
{
    GUID format{};
    COM::COMUtils::CheckResult(SourceOf(*this)->GetPixelFormat(&format), L"BitmapSource::GetPixelFormat failed");
    return format;
}

template <class T>
boost::tuple<UINT, UINT> BitmapSource<T>::GetSize() const
    requires std::same_as<T, IWICBitmap>
{
    UINT width = 0;
    UINT height = 0;
    COM::COMUtils::CheckResult(SourceOf(*this)->GetSize(&width, &height), L"BitmapSource::GetSize failed");
    return boost::make_tuple(width, height);
}

template <class T>
IWICBitmapSource* BitmapSource<T>::typed_interface() const noexcept
    requires std::same_as<T, IWICBitmap>
{
    return SourceOf(*this);
}

template class BitmapSource<IWICBitmap>;
template class BitmapSource<IWICBitmapClipper>;
template class BitmapSource<IWICBitmapFrameDecode>;

} // namespace Implementation::WIC
