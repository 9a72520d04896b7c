#include "BitmapFrameEncode.h"

#include "native/com/COMUtils.h"
#include "native/win32/PlatformByteCount.h"

namespace Implementation::WIC {

using COM::COMUtils;

namespace {

// The failure texts, one per platform call.
namespace Text {
constexpr const wchar_t* Initialize = L"BitmapFrameEncode::Initialize failed";
constexpr const wchar_t* SetSize = L"BitmapFrameEncode::SetSize failed";
constexpr const wchar_t* SetResolution = L"BitmapFrameEncode::SetResolution failed";
constexpr const wchar_t* SetPixelFormat = L"BitmapFrameEncode::SetPixelFormat failed";
constexpr const wchar_t* GetActualPixelFormat = L"BitmapFrameEncode::GetActualPixelFormat failed";
constexpr const wchar_t* SetPalette = L"BitmapFrameEncode::SetPalette failed";
constexpr const wchar_t* SetThumbnail = L"BitmapFrameEncode::SetThumbnail failed";
constexpr const wchar_t* WritePixels = L"BitmapFrameEncode::WritePixels failed";
constexpr const wchar_t* WriteSource = L"BitmapFrameEncode::WriteSource failed";
constexpr const wchar_t* Commit = L"BitmapFrameEncode::Commit failed";
constexpr const wchar_t* GetMetadataQueryWriter = L"BitmapFrameEncode::GetMetadataQueryWriter failed";
} // namespace Text

// One platform call for every buffer shape: its total size in bytes and its first byte, which the
// platform only reads.
template <std::size_t Dimensions>
void WritePixelsFrom(IWICBitmapFrameEncode* frame, UINT lineCount, UINT stride,
                     const boost::multi_array_ref<unsigned char, Dimensions>& buffer)
{
    COMUtils::CheckResult(frame->WritePixels(lineCount, stride, Win32::PlatformByteCount(buffer.num_elements()),
                                             const_cast<BYTE*>(buffer.data())),
                          Text::WritePixels);
}

IWICBitmapSource* Raw(const COM::Interface<IWICBitmapSource>& source) { return source.get_type<IWICBitmapSource>(); }

} // namespace

BitmapFrameEncode::BitmapFrameEncode() noexcept = default;

BitmapFrameEncode::BitmapFrameEncode(const COM::Interface<IWICBitmapFrameEncode>& comInterface) noexcept
    : ComObject(comInterface)
{
}

BitmapFrameEncode::BitmapFrameEncode(const COM::Interface<IPropertyBag2>&,
                                     const COM::Interface<IWICBitmapFrameEncode>& comInterface) noexcept
    : ComObject(comInterface)
{
}

BitmapFrameEncode::BitmapFrameEncode(const BitmapFrameEncode& src) noexcept = default;

BitmapFrameEncode& BitmapFrameEncode::operator=(const BitmapFrameEncode& rhs) noexcept = default;

BitmapFrameEncode::~BitmapFrameEncode() = default;

void BitmapFrameEncode::Initialize(const IBitmapFrameEncodeOptions& options)
{
    COMUtils::CheckResult(Frame()->Initialize(options.GetInterface().get_type<IPropertyBag2>()), Text::Initialize);
}

void BitmapFrameEncode::Initialize() { COMUtils::CheckResult(Frame()->Initialize(nullptr), Text::Initialize); }

void BitmapFrameEncode::SetSize(const boost::tuple<unsigned int, unsigned int>& size)
{
    COMUtils::CheckResult(Frame()->SetSize(size.get<0>(), size.get<1>()), Text::SetSize);
}

void BitmapFrameEncode::SetResolution(const boost::tuple<double, double>& resolution)
{
    COMUtils::CheckResult(Frame()->SetResolution(resolution.get<0>(), resolution.get<1>()), Text::SetResolution);
}

void BitmapFrameEncode::SetPixelFormat(const GUID& pixelFormat)
{
    // The platform may write its answer into the argument, so it gets a copy it can change.
    WICPixelFormatGUID offered = pixelFormat;
    COMUtils::CheckResult(Frame()->SetPixelFormat(&offered), Text::SetPixelFormat);
}

GUID BitmapFrameEncode::GetActualPixelFormat()
{
    WICPixelFormatGUID chosen = GUID_WICPixelFormatDontCare;
    COMUtils::CheckResult(Frame()->SetPixelFormat(&chosen), Text::GetActualPixelFormat);
    return chosen;
}

void BitmapFrameEncode::SetPalette(COM::Interface<IWICPalette>& palette)
{
    COMUtils::CheckResult(Frame()->SetPalette(palette.get()), Text::SetPalette);
}

void BitmapFrameEncode::SetThumbnail(const COM::Interface<IWICBitmapSource>& thumbnail)
{
    COMUtils::CheckResult(Frame()->SetThumbnail(Raw(thumbnail)), Text::SetThumbnail);
}

void BitmapFrameEncode::SetColorContexts(const std::list<COM::Interface<IWICColorContext>>&) {}

void BitmapFrameEncode::WritePixels(UINT lineCount, UINT stride, const boost::multi_array<unsigned char, 1>& buffer)
{
    WritePixelsFrom<1>(Frame(), lineCount, stride, buffer);
}

void BitmapFrameEncode::WritePixels(UINT lineCount, UINT stride, const boost::multi_array_ref<unsigned char, 1>& buffer)
{
    WritePixelsFrom<1>(Frame(), lineCount, stride, buffer);
}

void BitmapFrameEncode::WritePixels(UINT lineCount, UINT stride, const boost::multi_array<unsigned char, 2>& buffer)
{
    WritePixelsFrom<2>(Frame(), lineCount, stride, buffer);
}

void BitmapFrameEncode::WritePixels(UINT lineCount, UINT stride, const boost::multi_array_ref<unsigned char, 2>& buffer)
{
    WritePixelsFrom<2>(Frame(), lineCount, stride, buffer);
}

void BitmapFrameEncode::WriteSource(const COM::Interface<IWICBitmapSource>& source)
{
    COMUtils::CheckResult(Frame()->WriteSource(Raw(source), nullptr), Text::WriteSource);
}

void BitmapFrameEncode::WriteSource(const COM::Interface<IWICBitmapSource>& source, const WICRect& region)
{
    WICRect rectangle = region;
    COMUtils::CheckResult(Frame()->WriteSource(Raw(source), &rectangle), Text::WriteSource);
}

void BitmapFrameEncode::Commit() { COMUtils::CheckResult(Frame()->Commit(), Text::Commit); }

COM::Interface<IWICMetadataQueryWriter> BitmapFrameEncode::GetMetadataQueryWriter()
{
    return COMUtils::Delivered<IWICMetadataQueryWriter>(
        [&](IWICMetadataQueryWriter** writer) { return Frame()->GetMetadataQueryWriter(writer); },
        Text::GetMetadataQueryWriter);
}

} // namespace Implementation::WIC
