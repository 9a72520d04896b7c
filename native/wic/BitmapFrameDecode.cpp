#include "BitmapFrameDecode.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

using COM::COMUtils;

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
    return COMUtils::Delivered<IWICMetadataQueryReader>(
        [&](IWICMetadataQueryReader** reader) { return Frame()->GetMetadataQueryReader(reader); },
        L"BitmapFrameDecode::GetMetadataQueryReader failed");
}

COM::Interface<IWICBitmapSource> BitmapFrameDecode::GetThumbnail() const
{
    return COMUtils::Delivered<IWICBitmapSource>(
        [&](IWICBitmapSource** thumbnail) { return Frame()->GetThumbnail(thumbnail); },
        L"BitmapFrameDecode::GetThumbnail failed");
}

UINT BitmapFrameDecode::GetColorContexts(UINT, std::list<COM::Interface<IWICColorContext>>&) const { return 0; }

} // namespace Implementation::WIC
