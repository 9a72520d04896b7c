#include "AbstractBitmapDecoder.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

using COM::COMUtils;

namespace {

// The failure texts, one per platform call.
namespace Text {
constexpr const wchar_t* CopyPalette = L"AbstractBitmapDecoder::CopyPalette failed";
constexpr const wchar_t* GetContainerFormat = L"AbstractBitmapDecoder::GetContainerFormat failed";
constexpr const wchar_t* GetDecoderInfo = L"AbstractBitmapDecoder::GetDecoderInfo failed";
constexpr const wchar_t* GetFrame = L"AbstractBitmapDecoder::GetFrame failed";
constexpr const wchar_t* GetFrameCount = L"AbstractBitmapDecoder::GetFrameCount failed";
constexpr const wchar_t* GetMetadataQueryReader = L"AbstractBitmapDecoder::GetMetadataQueryReader failed";
constexpr const wchar_t* GetPreview = L"AbstractBitmapDecoder::GetPreview failed";
constexpr const wchar_t* GetThumbnail = L"AbstractBitmapDecoder::GetThumbnail failed";
} // namespace Text

} // namespace

AbstractBitmapDecoder::AbstractBitmapDecoder() noexcept = default;

AbstractBitmapDecoder::AbstractBitmapDecoder(WICDecodeOptions decodeOptions) noexcept : options(decodeOptions) {}

AbstractBitmapDecoder::AbstractBitmapDecoder(const COM::Interface<IWICBitmapDecoder>& pInterface) noexcept
    : ComObject(pInterface)
{
}

AbstractBitmapDecoder::AbstractBitmapDecoder(const COM::Interface<IWICBitmapDecoder>& pInterface,
                                             WICDecodeOptions decodeOptions) noexcept
    : ComObject(pInterface), options(decodeOptions)
{
}

AbstractBitmapDecoder::AbstractBitmapDecoder(const AbstractBitmapDecoder& src) noexcept = default;

AbstractBitmapDecoder& AbstractBitmapDecoder::operator=(const AbstractBitmapDecoder& rhs) noexcept = default;

AbstractBitmapDecoder::~AbstractBitmapDecoder() = default;

void AbstractBitmapDecoder::CopyPalette(COM::Interface<IWICPalette>& palette) const
{
    COMUtils::CheckResult(Decoder()->CopyPalette(palette.get()), Text::CopyPalette);
}

GUID AbstractBitmapDecoder::GetContainerFormat() const
{
    GUID format{};
    COMUtils::CheckResult(Decoder()->GetContainerFormat(&format), Text::GetContainerFormat);
    return format;
}

COM::Interface<IWICBitmapDecoderInfo> AbstractBitmapDecoder::GetDecoderInfo() const
{
    return COMUtils::Delivered<IWICBitmapDecoderInfo>(
        [&](IWICBitmapDecoderInfo** info) { return Decoder()->GetDecoderInfo(info); }, Text::GetDecoderInfo);
}

BitmapFrameDecode AbstractBitmapDecoder::GetFrame(UINT index) const
{
    const COM::Interface<IWICBitmapFrameDecode> frame = COMUtils::Delivered<IWICBitmapFrameDecode>(
        [&](IWICBitmapFrameDecode** delivered) { return Decoder()->GetFrame(index, delivered); }, Text::GetFrame);
    return BitmapFrameDecode(frame);
}

UINT AbstractBitmapDecoder::GetFrameCount() const
{
    UINT count = 0;
    COMUtils::CheckResult(Decoder()->GetFrameCount(&count), Text::GetFrameCount);
    return count;
}

COM::Interface<IWICMetadataQueryReader> AbstractBitmapDecoder::GetMetadataQueryReader() const
{
    return COMUtils::Delivered<IWICMetadataQueryReader>(
        [&](IWICMetadataQueryReader** reader) { return Decoder()->GetMetadataQueryReader(reader); },
        Text::GetMetadataQueryReader);
}

COM::Interface<IWICBitmapSource> AbstractBitmapDecoder::GetPreview() const
{
    return COMUtils::Delivered<IWICBitmapSource>(
        [&](IWICBitmapSource** preview) { return Decoder()->GetPreview(preview); }, Text::GetPreview);
}

COM::Interface<IWICBitmapSource> AbstractBitmapDecoder::GetThumbnail() const
{
    return COMUtils::Delivered<IWICBitmapSource>(
        [&](IWICBitmapSource** thumbnail) { return Decoder()->GetThumbnail(thumbnail); }, Text::GetThumbnail);
}

UINT AbstractBitmapDecoder::GetColorContexts(std::list<COM::Interface<IWICColorContext>>&) const { return 0; }

} // namespace Implementation::WIC
