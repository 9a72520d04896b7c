// A stream body that hands every call to another stream, position included.
#pragma once

#include <standin/Reference.h>
#include "streams/StreamBody.h"

namespace StandIn::Wic {

class ForwardingBody final : public StreamBody {
public:
    explicit ForwardingBody(Reference<IStream> inner) noexcept;

    HRESULT Read(void* data, ULONG size, ULONG& read) override;
    HRESULT Write(const void* data, ULONG size, ULONG& written) override;
    HRESULT Seek(LONGLONG move, DWORD origin, ULONGLONG& position) override;
    HRESULT SetSize(ULONGLONG size) override;
    HRESULT Commit(DWORD flags) override;
    HRESULT Revert() override;
    HRESULT LockRegion(ULONGLONG offset, ULONGLONG size, DWORD lockType) override;
    HRESULT UnlockRegion(ULONGLONG offset, ULONGLONG size, DWORD lockType) override;
    HRESULT Stat(STATSTG& stat, DWORD flags) override;
    // Clones the inner stream.
    HRESULT Clone(std::unique_ptr<StreamBody>& clone) override;

private:
    Reference<IStream> m_inner;
};

} // namespace StandIn::Wic
