#include "encoders/StreamSink.h"

#include <algorithm>

namespace StandIn::Wic {

HRESULT StreamSink::Write(const void* data, std::size_t size)
{
    constexpr std::size_t largestWrite = std::size_t{1} << 30;
    const auto* bytes = static_cast<const BYTE*>(data);
    while (size != 0) {
        const auto chunk = static_cast<ULONG>(std::min(size, largestWrite));
        ULONG written = 0;
        const HRESULT hr = m_stream.Write(bytes, chunk, &written);
        if (FAILED(hr))
            return hr;
        if (written != chunk)
            return WINCODEC_ERR_STREAMWRITE;
        bytes += chunk;
        size -= chunk;
    }
    return S_OK;
}

} // namespace StandIn::Wic
