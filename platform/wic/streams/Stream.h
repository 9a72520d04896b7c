// The imaging component's stream: memory, file, stream and sub-stream forms behind IStream.
#pragma once

#include "streams/StreamBody.h"

#include <standin/Object.h>

#include <wincodec.h>

#include <memory>
#include <string_view>

namespace StandIn::Wic {

// Uninitialised until one Initialize* call succeeds; every IStream method fails with
// WINCODEC_ERR_NOTINITIALIZED before that, and a second initialisation with WINCODEC_ERR_WRONGSTATE.
class Stream final : public Object<IWICStream> {
public:
    Stream() = default;
    explicit Stream(std::unique_ptr<StreamBody> body) noexcept;

    // ISequentialStream
    HRESULT Read(void* pv, ULONG cb, ULONG* pcbRead) override;
    HRESULT Write(const void* pv, ULONG cb, ULONG* pcbWritten) override;

    // IStream
    HRESULT Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin, ULARGE_INTEGER* plibNewPosition) override;
    HRESULT SetSize(ULARGE_INTEGER libNewSize) override;
    HRESULT CopyTo(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead, ULARGE_INTEGER* pcbWritten) override;
    HRESULT Commit(DWORD grfCommitFlags) override;
    HRESULT Revert() override;
    HRESULT LockRegion(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb, DWORD dwLockType) override;
    HRESULT UnlockRegion(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb, DWORD dwLockType) override;
    HRESULT Stat(STATSTG* pstatstg, DWORD grfStatFlag) override;
    HRESULT Clone(IStream** ppstm) override;

    // IWICStream
    HRESULT InitializeFromIStream(IStream* pIStream) override;
    // dwDesiredAccess: GENERIC_READ, GENERIC_WRITE or both.
    HRESULT InitializeFromFilename(LPCWSTR wzFileName, DWORD dwDesiredAccess) override;
    HRESULT InitializeFromMemory(WICInProcPointer pbBuffer, DWORD cbBufferSize) override;
    HRESULT InitializeFromIStreamRegion(IStream* pIStream, ULARGE_INTEGER ulOffset, ULARGE_INTEGER ulMaxSize) override;

private:
    // Runs a method on the body: WINCODEC_ERR_NOTINITIALIZED before there is one.
    template <class Body>
    HRESULT WithBody(std::string_view method, Body&& body);
    // Runs an initialisation: WINCODEC_ERR_WRONGSTATE once there is a body.
    template <class Body>
    HRESULT Initializing(std::string_view method, Body&& body);

    HRESULT CopyChunks(IStream& target, ULONGLONG size, ULONGLONG& read, ULONGLONG& written);

    std::unique_ptr<StreamBody> m_body;
};

} // namespace StandIn::Wic
