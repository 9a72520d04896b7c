// A stream body that keeps its own position over storage it can read and write at any offset.
#pragma once

#include "streams/StreamBody.h"

namespace StandIn::Wic {

class RandomAccessBody : public StreamBody {
public:
    HRESULT Read(void* data, ULONG size, ULONG& read) override;
    HRESULT Write(const void* data, ULONG size, ULONG& written) override;
    HRESULT Seek(LONGLONG move, DWORD origin, ULONGLONG& position) override;
    HRESULT Commit(DWORD flags) override;
    HRESULT Revert() override;
    // Byte-range locks are not served, as over memory.
    HRESULT LockRegion(ULONGLONG offset, ULONGLONG size, DWORD lockType) override;
    HRESULT UnlockRegion(ULONGLONG offset, ULONGLONG size, DWORD lockType) override;

protected:
    explicit RandomAccessBody(ULONGLONG position = 0) noexcept : m_position(position) {}

    ULONGLONG Position() const noexcept { return m_position; }

    // The current size, the furthest position a seek may reach, and the transfers at an offset.
    virtual HRESULT Size(ULONGLONG& size) = 0;
    virtual ULONGLONG SeekLimit() const noexcept = 0;
    virtual HRESULT ReadAt(ULONGLONG offset, void* data, ULONG size, ULONG& read) = 0;
    virtual HRESULT WriteAt(ULONGLONG offset, const void* data, ULONG size, ULONG& written) = 0;

private:
    ULONGLONG m_position;
};

} // namespace StandIn::Wic
