#include "streams/MemoryBody.h"

#include <algorithm>
#include <cstring>

namespace StandIn::Wic {

MemoryBody::MemoryBody(BYTE* buffer, ULONG size, ULONGLONG position) noexcept
    : RandomAccessBody(position), m_buffer(buffer), m_size(size)
{
}

HRESULT MemoryBody::SetSize(ULONGLONG size)
{
    if (size == m_size)
        return S_OK;
    return size > m_size ? STG_E_MEDIUMFULL : STG_E_INVALIDFUNCTION;
}

HRESULT MemoryBody::Stat(STATSTG& stat, DWORD)
{
    stat = STATSTG{};
    stat.type = STGTY_STREAM;
    stat.cbSize.QuadPart = m_size;
    stat.grfMode = STGM_READWRITE;
    return S_OK;
}

HRESULT MemoryBody::Clone(std::unique_ptr<StreamBody>& clone)
{
    clone = std::make_unique<MemoryBody>(m_buffer, m_size, Position());
    return S_OK;
}

HRESULT MemoryBody::Size(ULONGLONG& size)
{
    size = m_size;
    return S_OK;
}

ULONGLONG MemoryBody::SeekLimit() const noexcept { return m_size; }

HRESULT MemoryBody::ReadAt(ULONGLONG offset, void* data, ULONG size, ULONG& read)
{
    read = offset >= m_size ? 0 : static_cast<ULONG>(std::min<ULONGLONG>(size, m_size - offset));
    if (read != 0)
        std::memcpy(data, m_buffer + offset, read);
    return S_OK;
}

HRESULT MemoryBody::WriteAt(ULONGLONG offset, const void* data, ULONG size, ULONG& written)
{
    written = 0;
    if (offset > m_size || size > m_size - offset)
        return STG_E_MEDIUMFULL;
    if (size != 0)
        std::memcpy(m_buffer + offset, data, size);
    written = size;
    return S_OK;
}

} // namespace StandIn::Wic
