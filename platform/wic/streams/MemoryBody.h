// A stream body over a caller's fixed buffer: its size is the buffer's and it never grows.
#pragma once

#include "streams/RandomAccessBody.h"

namespace StandIn::Wic {

class MemoryBody final : public RandomAccessBody {
public:
    MemoryBody(BYTE* buffer, ULONG size, ULONGLONG position = 0) noexcept;

    HRESULT SetSize(ULONGLONG size) override;
    HRESULT Stat(STATSTG& stat, DWORD flags) override;
    HRESULT Clone(std::unique_ptr<StreamBody>& clone) override;

private:
    HRESULT Size(ULONGLONG& size) override;
    ULONGLONG SeekLimit() const noexcept override;
    HRESULT ReadAt(ULONGLONG offset, void* data, ULONG size, ULONG& read) override;
    // A write that does not fit before the end fails with STG_E_MEDIUMFULL and writes nothing.
    HRESULT WriteAt(ULONGLONG offset, const void* data, ULONG size, ULONG& written) override;

    BYTE* m_buffer;
    ULONG m_size;
};

} // namespace StandIn::Wic
