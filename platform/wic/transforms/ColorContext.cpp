#include "transforms/ColorContext.h"

#include <standin/MethodGuard.h>
#include "components/BufferCopy.h"
#include "decoders/StreamBytes.h"

namespace StandIn::Wic {
namespace {

constexpr UINT exifSrgb = 1;
constexpr UINT exifAdobeRgb = 2;

} // namespace

template <class Query>
HRESULT ColorContext::Read(std::string_view method, WICColorContextType type, Query&& query)
{
    return m_contents.Read(method, [&](const Contents& contents) -> HRESULT {
        return contents.type == type ? query(contents) : WINCODEC_ERR_WRONGSTATE;
    });
}

HRESULT ColorContext::InitializeFromFilename(LPCWSTR wzFilename)
{
    return Guarded("IWICColorContext::InitializeFromFilename", [&]() -> HRESULT {
        if (wzFilename == nullptr)
            return E_INVALIDARG;
        std::vector<BYTE> profile;
        if (const HRESULT hr = ReadFile(wzFilename, profile); FAILED(hr))
            return hr;
        if (profile.empty())
            return E_INVALIDARG;
        return m_contents.Set({WICColorContextProfile, std::move(profile), 0});
    });
}

HRESULT ColorContext::InitializeFromMemory(const BYTE* pbBuffer, UINT cbBufferSize)
{
    return Guarded("IWICColorContext::InitializeFromMemory", [&] {
        if (pbBuffer == nullptr || cbBufferSize == 0)
            return E_INVALIDARG;
        return m_contents.Set({WICColorContextProfile, std::vector<BYTE>(pbBuffer, pbBuffer + cbBufferSize), 0});
    });
}

HRESULT ColorContext::InitializeFromExifColorSpace(UINT value)
{
    return Guarded("IWICColorContext::InitializeFromExifColorSpace", [&] {
        if (value != exifSrgb && value != exifAdobeRgb)
            return E_INVALIDARG;
        return m_contents.Set({WICColorContextExifColorSpace, {}, value});
    });
}

HRESULT ColorContext::GetType(WICColorContextType* pType)
{
    return Guarded("IWICColorContext::GetType", [&] {
        if (pType == nullptr)
            return E_INVALIDARG;
        const Contents* contents = m_contents.Get();
        *pType = contents != nullptr ? contents->type : WICColorContextUninitialized;
        return S_OK;
    });
}

HRESULT ColorContext::GetProfileBytes(UINT cbBuffer, BYTE* pbBuffer, UINT* pcbActual)
{
    return Read("IWICColorContext::GetProfileBytes", WICColorContextProfile, [&](const Contents& contents) {
        return CopyToBuffer<BYTE>(contents.profile, cbBuffer, pbBuffer, pcbActual);
    });
}

HRESULT ColorContext::GetExifColorSpace(UINT* pValue)
{
    return Read("IWICColorContext::GetExifColorSpace", WICColorContextExifColorSpace, [&](const Contents& contents) {
        if (pValue == nullptr)
            return E_INVALIDARG;
        *pValue = contents.exifColorSpace;
        return S_OK;
    });
}

} // namespace StandIn::Wic
