// What an imaging stream is initialised over: memory, a file, another stream or a region of one.
#pragma once

#include <objidl.h>

#include <memory>

namespace StandIn::Wic {

// The storage behind a Stream. Arguments are already checked for null pointers.
class StreamBody {
public:
    virtual ~StreamBody() = default;

    virtual HRESULT Read(void* data, ULONG size, ULONG& read) = 0;
    virtual HRESULT Write(const void* data, ULONG size, ULONG& written) = 0;
    virtual HRESULT Seek(LONGLONG move, DWORD origin, ULONGLONG& position) = 0;
    virtual HRESULT SetSize(ULONGLONG size) = 0;
    virtual HRESULT Commit(DWORD flags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT LockRegion(ULONGLONG offset, ULONGLONG size, DWORD lockType) = 0;
    virtual HRESULT UnlockRegion(ULONGLONG offset, ULONGLONG size, DWORD lockType) = 0;
    // Fills stat (the name only when flags ask for it and the body has one).
    virtual HRESULT Stat(STATSTG& stat, DWORD flags) = 0;
    // A body over the same storage, starting at the same position.
    virtual HRESULT Clone(std::unique_ptr<StreamBody>& clone) = 0;
};

} // namespace StandIn::Wic
