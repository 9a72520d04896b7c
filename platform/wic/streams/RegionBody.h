// A stream body over a window of another stream: offset and maximum size fixed at creation.
#pragma once

#include <standin/Reference.h>
#include "streams/RandomAccessBody.h"

namespace StandIn::Wic {

class RegionBody final : public RandomAccessBody {
public:
    RegionBody(Reference<IStream> inner, ULONGLONG offset, ULONGLONG maxSize, ULONGLONG position = 0) noexcept;

    // The window is fixed: its size follows the inner stream up to the maximum.
    HRESULT SetSize(ULONGLONG size) override;
    HRESULT Commit(DWORD flags) override;
    HRESULT Stat(STATSTG& stat, DWORD flags) override;
    HRESULT Clone(std::unique_ptr<StreamBody>& clone) override;

private:
    HRESULT Size(ULONGLONG& size) override;
    ULONGLONG SeekLimit() const noexcept override;
    HRESULT ReadAt(ULONGLONG offset, void* data, ULONG size, ULONG& read) override;
    // A write reaching past the window fails with STG_E_MEDIUMFULL and writes nothing.
    HRESULT WriteAt(ULONGLONG offset, const void* data, ULONG size, ULONG& written) override;

    HRESULT SeekInner(ULONGLONG offset);

    Reference<IStream> m_inner;
    ULONGLONG m_offset;
    ULONGLONG m_maxSize;
};

} // namespace StandIn::Wic
