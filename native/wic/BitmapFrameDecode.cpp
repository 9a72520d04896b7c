#include "BitmapFrameDecode.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

using COM::COMUtils;

namespace {

// The pattern of the getters that deliver a new object: a failure throws, the result adopts.
template <class T, class Call>
COM::Interface<T> Delivered(Call&& call, const wchar_t* failureText)
{
    T* delivered = nullptr;
    COMUtils::CheckResult(call(&delivered), failureText);
    return COM::Interface<T>(delivered);
}

} // namespace

BitmapFrameDecode::BitmapFrameDecode() noexcept = default;

BitmapFrameDecode::BitmapFrameDecode(const COM::Interface<IWICBitmapFrameDecode>& pInterface) noexcept
    : BitmapSource(pInterface)
{
}

BitmapFrameDecode::BitmapFrameDecode(const BitmapFrameDecode& src) noexcept = default;

BitmapFrameDecode& BitmapFrameDecode::operator=(const BitmapFrameDecode& rhs) noexcept = default;

BitmapFrameDecode::~BitmapFrameDecode() = default;

COM::Interface<IWICMetadataQueryReader> BitmapFrameDecode::GetMetadataQueryReader() const
{
    return Delivered<IWICMetadataQueryReader>(
        [&](IWICMetadataQueryReader** reader) { return Frame()->GetMetadataQueryReader(reader); },
        L"BitmapFrameDecode::GetMetadataQueryReader failed");
}

COM::Interface<IWICBitmapSource> BitmapFrameDecode::GetThumbnail() const
{
    return Delivered<IWICBitmapSource>([&](IWICBitmapSource** thumbnail) { return Frame()->GetThumbnail(thumbnail); },
                                       L"BitmapFrameDecode::GetThumbnail failed");
}

UINT BitmapFrameDecode::GetColorContexts(UINT, std::list<COM::Interface<IWICColorContext>>&) const { return 0; }

} // namespace Implementation::WIC
