// The component information of one pixel format (a pixel format is a component whose class
// identifier is its format GUID).
#pragma once

#include "formats/PixelFormatTable.h"

#include <standin/Object.h>

#include <wincodec.h>

namespace StandIn::Wic {

class PixelFormatInfo final : public Object<IWICPixelFormatInfo2> {
public:
    explicit PixelFormatInfo(const PixelFormatDescription& format) noexcept : m_format(format) {}

    // IWICComponentInfo
    HRESULT GetComponentType(WICComponentType* pType) override;
    HRESULT GetCLSID(CLSID* pclsid) override;
    HRESULT GetSigningStatus(DWORD* pStatus) override;
    HRESULT GetAuthor(UINT cchAuthor, WCHAR* wzAuthor, UINT* pcchActual) override;
    HRESULT GetVendorGUID(GUID* pguidVendor) override;
    HRESULT GetVersion(UINT cchVersion, WCHAR* wzVersion, UINT* pcchActual) override;
    HRESULT GetSpecVersion(UINT cchSpecVersion, WCHAR* wzSpecVersion, UINT* pcchActual) override;
    HRESULT GetFriendlyName(UINT cchFriendlyName, WCHAR* wzFriendlyName, UINT* pcchActual) override;

    // IWICPixelFormatInfo
    HRESULT GetFormatGUID(GUID* pFormat) override;
    HRESULT GetColorContext(IWICColorContext** ppIColorContext) override;
    HRESULT GetBitsPerPixel(UINT* puiBitsPerPixel) override;
    HRESULT GetChannelCount(UINT* puiChannelCount) override;
    HRESULT GetChannelMask(UINT uiChannelIndex, UINT cbMaskBuffer, BYTE* pbMaskBuffer, UINT* pcbActual) override;

    // IWICPixelFormatInfo2
    HRESULT SupportsTransparency(BOOL* pfSupportsTransparency) override;
    HRESULT GetNumericRepresentation(WICPixelFormatNumericRepresentation* pNumericRepresentation) override;

private:
    const PixelFormatDescription& m_format;
};

} // namespace StandIn::Wic
