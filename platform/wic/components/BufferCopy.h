// WIC's convention for variable-length results (names, version strings, channel masks).
#pragma once

#include <winerror.h>
#include <wtypesbase.h>

#include <algorithm>
#include <span>

namespace StandIn::Wic {

// *actual receives the number of elements the result needs. A null buffer with capacity 0 asks for
// that number alone; a buffer of capacity elements receives the result when it is large enough,
// else WINCODEC_ERR_INSUFFICIENTBUFFER and nothing is written.
template <class T>
HRESULT CopyToBuffer(std::span<const T> result, UINT capacity, T* buffer, UINT* actual)
{
    if (actual == nullptr)
        return E_POINTER;
    if (buffer == nullptr && capacity != 0)
        return E_INVALIDARG;
    *actual = static_cast<UINT>(result.size());
    if (buffer == nullptr)
        return S_OK;
    if (capacity < result.size())
        return WINCODEC_ERR_INSUFFICIENTBUFFER;
    std::copy(result.begin(), result.end(), buffer);
    return S_OK;
}

} // namespace StandIn::Wic
