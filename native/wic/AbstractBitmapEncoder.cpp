#include "AbstractBitmapEncoder.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

using COM::COMUtils;

namespace {

// The failure texts, one per platform call.
namespace Text {
constexpr const wchar_t* CreateNewFrame = L"AbstractBitmapEncoder::CreateNewFrame failed";
constexpr const wchar_t* Commit = L"AbstractBitmapEncoder::Commit failed";
constexpr const wchar_t* GetContainerFormat = L"AbstractBitmapEncoder::GetContainerFormat failed";
constexpr const wchar_t* GetEncoderInfo = L"AbstractBitmapEncoder::GetEncoderInfo failed";
constexpr const wchar_t* GetMetadataQueryWriter = L"AbstractBitmapEncoder::GetMetadataQueryWriter failed";
constexpr const wchar_t* SetPalette = L"AbstractBitmapEncoder::SetPalette failed";
constexpr const wchar_t* SetThumbnail = L"AbstractBitmapEncoder::SetThumbnail failed";
constexpr const wchar_t* SetPreview = L"AbstractBitmapEncoder::SetPreview failed";
} // namespace Text

} // namespace

AbstractBitmapEncoder::AbstractBitmapEncoder() noexcept = default;

AbstractBitmapEncoder::AbstractBitmapEncoder(const COM::Interface<IWICBitmapEncoder>& pInterface) noexcept
    : ComObject(pInterface)
{
}

AbstractBitmapEncoder::AbstractBitmapEncoder(const COM::Interface<IWICBitmapEncoder>& pInterface,
                                             WICBitmapEncoderCacheOption cacheOption) noexcept
    : ComObject(pInterface), m_encoderCacheOption(cacheOption)
{
}

AbstractBitmapEncoder::AbstractBitmapEncoder(const AbstractBitmapEncoder& src) noexcept = default;

AbstractBitmapEncoder& AbstractBitmapEncoder::operator=(const AbstractBitmapEncoder& rhs) noexcept = default;

AbstractBitmapEncoder::~AbstractBitmapEncoder() = default;

COM::Interface<IWICBitmapFrameEncode> AbstractBitmapEncoder::CreateNewFrame(COM::Interface<IPropertyBag2>& options)
{
    IWICBitmapFrameEncode* frame = nullptr;
    IPropertyBag2* bag = nullptr;
    COMUtils::CheckResult(Encoder()->CreateNewFrame(&frame, &bag), Text::CreateNewFrame);
    COM::Interface<IWICBitmapFrameEncode> adoptedFrame(frame);
    options = COM::Interface<IPropertyBag2>(bag);
    return adoptedFrame;
}

COM::Interface<IWICBitmapFrameEncode> AbstractBitmapEncoder::CreateNewFrame()
{
    return COMUtils::Delivered<IWICBitmapFrameEncode>(
        [&](IWICBitmapFrameEncode** frame) { return Encoder()->CreateNewFrame(frame, nullptr); }, Text::CreateNewFrame);
}

void AbstractBitmapEncoder::Commit() { COMUtils::CheckResult(Encoder()->Commit(), Text::Commit); }

GUID AbstractBitmapEncoder::GetContainerFormat() const
{
    GUID containerFormat{};
    COMUtils::CheckResult(Encoder()->GetContainerFormat(&containerFormat), Text::GetContainerFormat);
    return containerFormat;
}

COM::Interface<IWICBitmapEncoderInfo> AbstractBitmapEncoder::GetEncoderInfo() const
{
    return COMUtils::Delivered<IWICBitmapEncoderInfo>(
        [&](IWICBitmapEncoderInfo** info) { return Encoder()->GetEncoderInfo(info); }, Text::GetEncoderInfo);
}

COM::Interface<IWICMetadataQueryWriter> AbstractBitmapEncoder::GetMetadataQueryWriter() const
{
    return COMUtils::Delivered<IWICMetadataQueryWriter>(
        [&](IWICMetadataQueryWriter** writer) { return Encoder()->GetMetadataQueryWriter(writer); },
        Text::GetMetadataQueryWriter);
}

void AbstractBitmapEncoder::SetPalette(COM::Interface<IWICPalette>& palette)
{
    COMUtils::CheckResult(Encoder()->SetPalette(palette.get()), Text::SetPalette);
}

void AbstractBitmapEncoder::SetThumbnail(COM::Interface<IWICBitmapSource>& thumbnail)
{
    COMUtils::CheckResult(Encoder()->SetThumbnail(thumbnail.get()), Text::SetThumbnail);
}

void AbstractBitmapEncoder::SetPreview(COM::Interface<IWICBitmapSource>& preview)
{
    COMUtils::CheckResult(Encoder()->SetPreview(preview.get()), Text::SetPreview);
}

void AbstractBitmapEncoder::SetColorContexts(const std::list<COM::Interface<IWICColorContext>>&) {}

} // namespace Implementation::WIC
