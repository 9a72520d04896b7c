#include "streams/RandomAccessBody.h"

#include <array>
#include <limits>

namespace StandIn::Wic {

HRESULT RandomAccessBody::Read(void* data, ULONG size, ULONG& read)
{
    const HRESULT hr = ReadAt(m_position, data, size, read);
    if (FAILED(hr))
        return hr;
    m_position += read;
    // A short read reports the end of the stream.
    return read == size ? S_OK : S_FALSE;
}

HRESULT RandomAccessBody::Write(const void* data, ULONG size, ULONG& written)
{
    const HRESULT hr = WriteAt(m_position, data, size, written);
    m_position += written;
    return hr;
}

HRESULT RandomAccessBody::Seek(LONGLONG move, DWORD origin, ULONGLONG& position)
{
    ULONGLONG end = 0;
    if (origin == STREAM_SEEK_END) {
        const HRESULT hr = Size(end);
        if (FAILED(hr))
            return hr;
    }
    const std::array<ULONGLONG, 3> bases{0, m_position, end};
    if (origin >= bases.size())
        return STG_E_INVALIDFUNCTION;
    const ULONGLONG base = bases[origin];
    constexpr auto largest = static_cast<ULONGLONG>(std::numeric_limits<LONGLONG>::max());
    if (base > largest)
        return STG_E_INVALIDFUNCTION;
    // Computed in signed arithmetic that cannot overflow: both terms are at most LONGLONG's range.
    const auto signedBase = static_cast<LONGLONG>(base);
    if (move > 0 && signedBase > std::numeric_limits<LONGLONG>::max() - move)
        return STG_E_INVALIDFUNCTION;
    const LONGLONG target = signedBase + move;
    if (target < 0 || static_cast<ULONGLONG>(target) > SeekLimit())
        return STG_E_INVALIDFUNCTION;
    m_position = static_cast<ULONGLONG>(target);
    position = m_position;
    return S_OK;
}

HRESULT RandomAccessBody::Commit(DWORD) { return S_OK; }

HRESULT RandomAccessBody::Revert() { return S_OK; }

HRESULT RandomAccessBody::LockRegion(ULONGLONG, ULONGLONG, DWORD) { return STG_E_INVALIDFUNCTION; }

HRESULT RandomAccessBody::UnlockRegion(ULONGLONG, ULONGLONG, DWORD) { return STG_E_INVALIDFUNCTION; }

} // namespace StandIn::Wic
