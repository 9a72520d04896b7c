// A colour context: an ICC profile's bytes or an EXIF colour space.
#pragma once

#include <standin/SetOnce.h>

#include <standin/Object.h>

#include <wincodec.h>

#include <string_view>
#include <vector>

namespace StandIn::Wic {

// Initialised once (WINCODEC_ERR_WRONGSTATE afterwards). The profile is kept as bytes and never
// interpreted: no colour transform is made from it.
class ColorContext final : public Object<IWICColorContext> {
public:
    ColorContext() = default;

    HRESULT InitializeFromFilename(LPCWSTR wzFilename) override;
    HRESULT InitializeFromMemory(const BYTE* pbBuffer, UINT cbBufferSize) override;
    // 1 (sRGB) or 2 (Adobe RGB), else E_INVALIDARG.
    HRESULT InitializeFromExifColorSpace(UINT value) override;
    HRESULT GetType(WICColorContextType* pType) override;
    // The profile of a profile context; WINCODEC_ERR_WRONGSTATE for an EXIF one.
    HRESULT GetProfileBytes(UINT cbBuffer, BYTE* pbBuffer, UINT* pcbActual) override;
    // The colour space of an EXIF context; WINCODEC_ERR_WRONGSTATE for a profile one.
    HRESULT GetExifColorSpace(UINT* pValue) override;

private:
    struct Contents {
        WICColorContextType type = WICColorContextUninitialized;
        std::vector<BYTE> profile;
        UINT exifColorSpace = 0;
    };

    // Runs a query on contents of the given type: WINCODEC_ERR_NOTINITIALIZED before any,
    // WINCODEC_ERR_WRONGSTATE for the other type.
    template <class Query>
    HRESULT Read(std::string_view method, WICColorContextType type, Query&& query);

    SetOnce<Contents> m_contents;
};

} // namespace StandIn::Wic
