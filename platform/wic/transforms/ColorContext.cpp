#include "transforms/ColorContext.h"

#include "MethodGuard.h"
#include "components/BufferCopy.h"
#include "decoders/StreamBytes.h"

namespace StandIn::Wic {
namespace {

constexpr UINT exifSrgb = 1;
constexpr UINT exifAdobeRgb = 2;

} // namespace

HRESULT ColorContext::Assign(WICColorContextType type, std::vector<BYTE> profile, UINT exifColorSpace)
{
    const std::lock_guard lock(m_mutex);
    if (m_type != WICColorContextUninitialized)
        return WINCODEC_ERR_WRONGSTATE;
    m_type = type;
    m_profile = std::move(profile);
    m_exifColorSpace = exifColorSpace;
    return S_OK;
}

template <class Query>
HRESULT ColorContext::Read(std::string_view method, WICColorContextType type, Query&& query)
{
    return Guarded(method, [&]() -> HRESULT {
        const std::lock_guard lock(m_mutex);
        if (m_type == WICColorContextUninitialized)
            return WINCODEC_ERR_NOTINITIALIZED;
        if (m_type != type)
            return WINCODEC_ERR_WRONGSTATE;
        return query();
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
        return Assign(WICColorContextProfile, std::move(profile), 0);
    });
}

HRESULT ColorContext::InitializeFromMemory(const BYTE* pbBuffer, UINT cbBufferSize)
{
    return Guarded("IWICColorContext::InitializeFromMemory", [&] {
        if (pbBuffer == nullptr || cbBufferSize == 0)
            return E_INVALIDARG;
        return Assign(WICColorContextProfile, std::vector<BYTE>(pbBuffer, pbBuffer + cbBufferSize), 0);
    });
}

HRESULT ColorContext::InitializeFromExifColorSpace(UINT value)
{
    return Guarded("IWICColorContext::InitializeFromExifColorSpace", [&] {
        if (value != exifSrgb && value != exifAdobeRgb)
            return E_INVALIDARG;
        return Assign(WICColorContextExifColorSpace, {}, value);
    });
}

HRESULT ColorContext::GetType(WICColorContextType* pType)
{
    return Guarded("IWICColorContext::GetType", [&] {
        if (pType == nullptr)
            return E_INVALIDARG;
        const std::lock_guard lock(m_mutex);
        *pType = m_type;
        return S_OK;
    });
}

HRESULT ColorContext::GetProfileBytes(UINT cbBuffer, BYTE* pbBuffer, UINT* pcbActual)
{
    return Read("IWICColorContext::GetProfileBytes", WICColorContextProfile,
                [&] { return CopyToBuffer<BYTE>(m_profile, cbBuffer, pbBuffer, pcbActual); });
}

HRESULT ColorContext::GetExifColorSpace(UINT* pValue)
{
    return Read("IWICColorContext::GetExifColorSpace", WICColorContextExifColorSpace, [&] {
        if (pValue == nullptr)
            return E_INVALIDARG;
        *pValue = m_exifColorSpace;
        return S_OK;
    });
}

} // namespace StandIn::Wic
