#include "streams/RegionBody.h"

#include <algorithm>

namespace StandIn::Wic {

RegionBody::RegionBody(Reference<IStream> inner, ULONGLONG offset, ULONGLONG maxSize, ULONGLONG position) noexcept
    : RandomAccessBody(position), m_inner(std::move(inner)), m_offset(offset), m_maxSize(maxSize)
{
}

HRESULT RegionBody::SetSize(ULONGLONG) { return STG_E_INVALIDFUNCTION; }

HRESULT RegionBody::Commit(DWORD flags) { return m_inner->Commit(flags); }

HRESULT RegionBody::Stat(STATSTG& stat, DWORD)
{
    HRESULT hr = m_inner->Stat(&stat, STATFLAG_NONAME);
    if (FAILED(hr))
        return hr;
    stat.pwcsName = nullptr;
    ULONGLONG size = 0;
    hr = Size(size);
    stat.cbSize.QuadPart = size;
    return hr;
}

HRESULT RegionBody::Clone(std::unique_ptr<StreamBody>& clone)
{
    clone = std::make_unique<RegionBody>(m_inner, m_offset, m_maxSize, Position());
    return S_OK;
}

HRESULT RegionBody::Size(ULONGLONG& size)
{
    STATSTG stat{};
    const HRESULT hr = m_inner->Stat(&stat, STATFLAG_NONAME);
    if (FAILED(hr))
        return hr;
    const ULONGLONG innerSize = stat.cbSize.QuadPart;
    size = innerSize > m_offset ? std::min(innerSize - m_offset, m_maxSize) : 0;
    return S_OK;
}

ULONGLONG RegionBody::SeekLimit() const noexcept { return m_maxSize; }

HRESULT RegionBody::SeekInner(ULONGLONG offset)
{
    LARGE_INTEGER move{};
    move.QuadPart = static_cast<LONGLONG>(m_offset + offset);
    return m_inner->Seek(move, STREAM_SEEK_SET, nullptr);
}

HRESULT RegionBody::ReadAt(ULONGLONG offset, void* data, ULONG size, ULONG& read)
{
    read = 0;
    if (offset >= m_maxSize)
        return S_OK;
    const auto wanted = static_cast<ULONG>(std::min<ULONGLONG>(size, m_maxSize - offset));
    if (const HRESULT hr = SeekInner(offset); FAILED(hr))
        return hr;
    // The inner S_FALSE of a short read is dropped: Read tells the end from the count.
    const HRESULT readResult = m_inner->Read(data, wanted, &read);
    return FAILED(readResult) ? readResult : S_OK;
}

HRESULT RegionBody::WriteAt(ULONGLONG offset, const void* data, ULONG size, ULONG& written)
{
    written = 0;
    if (offset > m_maxSize || size > m_maxSize - offset)
        return STG_E_MEDIUMFULL;
    if (const HRESULT hr = SeekInner(offset); FAILED(hr))
        return hr;
    return m_inner->Write(data, size, &written);
}

} // namespace StandIn::Wic
