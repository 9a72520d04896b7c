// Pixel-format information answered from the pixel-format table. Fault names use
// "IWICPixelFormatInfo::" for every method, the interface through which callers hold the object.
#include "components/PixelFormatInfo.h"

#include <standin/MethodGuard.h>
#include "components/BufferCopy.h"
#include "formats/ChannelMask.h"

#include <string>
#include <string_view>

namespace StandIn::Wic {
namespace {

constexpr std::string_view author = "Nimbrel imaging stand-in";
constexpr std::string_view version = "1.0.0.0";

HRESULT CopyText(std::string_view text, UINT capacity, WCHAR* buffer, UINT* actual)
{
    const std::wstring wide(text.begin(), text.end());
    return CopyToBuffer(std::span<const WCHAR>(wide.c_str(), wide.size() + 1), capacity, buffer, actual);
}

} // namespace

HRESULT PixelFormatInfo::GetComponentType(WICComponentType* pType)
{
    return Guarded("IWICPixelFormatInfo::GetComponentType", [&] { return Answer(pType, WICPixelFormat); });
}

HRESULT PixelFormatInfo::GetCLSID(CLSID* pclsid)
{
    return Guarded("IWICPixelFormatInfo::GetCLSID", [&] { return Answer(pclsid, m_format.guid); });
}

HRESULT PixelFormatInfo::GetSigningStatus(DWORD* pStatus)
{
    return Guarded("IWICPixelFormatInfo::GetSigningStatus", [&] { return Answer(pStatus, DWORD{WICComponentSigned}); });
}

HRESULT PixelFormatInfo::GetAuthor(UINT cchAuthor, WCHAR* wzAuthor, UINT* pcchActual)
{
    return Guarded("IWICPixelFormatInfo::GetAuthor", [&] { return CopyText(author, cchAuthor, wzAuthor, pcchActual); });
}

HRESULT PixelFormatInfo::GetVendorGUID(GUID* pguidVendor)
{
    return Guarded("IWICPixelFormatInfo::GetVendorGUID", [&] { return Answer(pguidVendor, GUID_VendorMicrosoft); });
}

HRESULT PixelFormatInfo::GetVersion(UINT cchVersion, WCHAR* wzVersion, UINT* pcchActual)
{
    return Guarded("IWICPixelFormatInfo::GetVersion", [&] { return CopyText(version, cchVersion, wzVersion, pcchActual); });
}

HRESULT PixelFormatInfo::GetSpecVersion(UINT cchSpecVersion, WCHAR* wzSpecVersion, UINT* pcchActual)
{
    return Guarded("IWICPixelFormatInfo::GetSpecVersion",
                   [&] { return CopyText(version, cchSpecVersion, wzSpecVersion, pcchActual); });
}

HRESULT PixelFormatInfo::GetFriendlyName(UINT cchFriendlyName, WCHAR* wzFriendlyName, UINT* pcchActual)
{
    return Guarded("IWICPixelFormatInfo::GetFriendlyName",
                   [&] { return CopyText(m_format.name, cchFriendlyName, wzFriendlyName, pcchActual); });
}

HRESULT PixelFormatInfo::GetFormatGUID(GUID* pFormat)
{
    return Guarded("IWICPixelFormatInfo::GetFormatGUID", [&] { return Answer(pFormat, m_format.guid); });
}

// Pixel formats carry no colour context of their own here.
HRESULT PixelFormatInfo::GetColorContext(IWICColorContext** ppIColorContext)
{
    return Creating("IWICPixelFormatInfo::GetColorContext", ppIColorContext, [] { return E_NOTIMPL; });
}

HRESULT PixelFormatInfo::GetBitsPerPixel(UINT* puiBitsPerPixel)
{
    return Guarded("IWICPixelFormatInfo::GetBitsPerPixel", [&] { return Answer(puiBitsPerPixel, m_format.bitsPerPixel); });
}

HRESULT PixelFormatInfo::GetChannelCount(UINT* puiChannelCount)
{
    return Guarded("IWICPixelFormatInfo::GetChannelCount", [&] { return Answer(puiChannelCount, m_format.channelCount); });
}

HRESULT PixelFormatInfo::GetChannelMask(UINT uiChannelIndex, UINT cbMaskBuffer, BYTE* pbMaskBuffer, UINT* pcbActual)
{
    return Guarded("IWICPixelFormatInfo::GetChannelMask", [&] {
        if (uiChannelIndex >= m_format.channelCount)
            return E_INVALIDARG;
        const std::vector<BYTE> mask = ChannelMask(m_format, uiChannelIndex);
        return CopyToBuffer(std::span<const BYTE>(mask), cbMaskBuffer, pbMaskBuffer, pcbActual);
    });
}

// Indexed formats can be transparent through their palette's alpha.
HRESULT PixelFormatInfo::SupportsTransparency(BOOL* pfSupportsTransparency)
{
    return Guarded("IWICPixelFormatInfo::SupportsTransparency", [&] {
        const bool transparent = m_format.hasAlpha || IsIndexed(m_format);
        return Answer(pfSupportsTransparency, transparent ? TRUE : FALSE);
    });
}

HRESULT PixelFormatInfo::GetNumericRepresentation(WICPixelFormatNumericRepresentation* pNumericRepresentation)
{
    return Guarded("IWICPixelFormatInfo::GetNumericRepresentation",
                   [&] { return Answer(pNumericRepresentation, m_format.numeric); });
}

} // namespace StandIn::Wic
