#include "streams/Stream.h"

#include <standin/MethodGuard.h>
#include "Services.h"
#include "streams/FileBody.h"
#include "streams/ForwardingBody.h"
#include "streams/MemoryBody.h"
#include "streams/RegionBody.h"

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

namespace StandIn::Wic {
namespace {

constexpr std::size_t copyChunk = 64 * 1024;
constexpr auto largestPosition = static_cast<ULONGLONG>(std::numeric_limits<LONGLONG>::max());

template <class T>
void StoreQuad(T* out, ULONGLONG value)
{
    if (out != nullptr)
        out->QuadPart = value;
}

} // namespace

Stream::Stream(std::unique_ptr<StreamBody> body) noexcept : m_body(std::move(body)) {}

template <class Body>
HRESULT Stream::WithBody(std::string_view method, Body&& body)
{
    return Guarded(method, [&]() -> HRESULT { return m_body ? body(*m_body) : WINCODEC_ERR_NOTINITIALIZED; });
}

template <class Body>
HRESULT Stream::Initializing(std::string_view method, Body&& body)
{
    return Guarded(method, [&]() -> HRESULT { return m_body ? WINCODEC_ERR_WRONGSTATE : body(); });
}

HRESULT Stream::Read(void* pv, ULONG cb, ULONG* pcbRead)
{
    ULONG read = 0;
    const HRESULT hr = WithBody("IStream::Read", [&](StreamBody& body) {
        return pv == nullptr ? STG_E_INVALIDPOINTER : body.Read(pv, cb, read);
    });
    WriteIfGiven(pcbRead, read);
    return hr;
}

HRESULT Stream::Write(const void* pv, ULONG cb, ULONG* pcbWritten)
{
    ULONG written = 0;
    const HRESULT hr = WithBody("IStream::Write", [&](StreamBody& body) {
        return pv == nullptr ? STG_E_INVALIDPOINTER : body.Write(pv, cb, written);
    });
    WriteIfGiven(pcbWritten, written);
    return hr;
}

HRESULT Stream::Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin, ULARGE_INTEGER* plibNewPosition)
{
    return WithBody("IStream::Seek", [&](StreamBody& body) {
        ULONGLONG position = 0;
        const HRESULT hr = body.Seek(dlibMove.QuadPart, dwOrigin, position);
        if (SUCCEEDED(hr))
            StoreQuad(plibNewPosition, position);
        return hr;
    });
}

HRESULT Stream::SetSize(ULARGE_INTEGER libNewSize)
{
    return WithBody("IStream::SetSize", [&](StreamBody& body) { return body.SetSize(libNewSize.QuadPart); });
}

HRESULT Stream::CopyChunks(IStream& target, ULONGLONG size, ULONGLONG& read, ULONGLONG& written)
{
    std::vector<BYTE> chunk(static_cast<std::size_t>(std::min<ULONGLONG>(size, copyChunk)));
    while (read < size) {
        const auto wanted = static_cast<ULONG>(std::min<ULONGLONG>(chunk.size(), size - read));
        ULONG got = 0;
        const HRESULT readResult = m_body->Read(chunk.data(), wanted, got);
        if (FAILED(readResult))
            return readResult;
        read += got;
        if (got == 0)
            return S_OK;
        ULONG put = 0;
        const HRESULT writeResult = target.Write(chunk.data(), got, &put);
        written += put;
        if (FAILED(writeResult))
            return writeResult;
        if (put != got)
            return STG_E_MEDIUMFULL;
    }
    return S_OK;
}

HRESULT Stream::CopyTo(IStream* pstm, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead, ULARGE_INTEGER* pcbWritten)
{
    ULONGLONG read = 0;
    ULONGLONG written = 0;
    const HRESULT hr = WithBody("IStream::CopyTo", [&](StreamBody&) {
        return pstm == nullptr ? STG_E_INVALIDPOINTER : CopyChunks(*pstm, cb.QuadPart, read, written);
    });
    StoreQuad(pcbRead, read);
    StoreQuad(pcbWritten, written);
    return hr;
}

HRESULT Stream::Commit(DWORD grfCommitFlags)
{
    return WithBody("IStream::Commit", [&](StreamBody& body) { return body.Commit(grfCommitFlags); });
}

HRESULT Stream::Revert()
{
    return WithBody("IStream::Revert", [](StreamBody& body) { return body.Revert(); });
}

HRESULT Stream::LockRegion(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb, DWORD dwLockType)
{
    return WithBody("IStream::LockRegion", [&](StreamBody& body) {
        return body.LockRegion(libOffset.QuadPart, cb.QuadPart, dwLockType);
    });
}

HRESULT Stream::UnlockRegion(ULARGE_INTEGER libOffset, ULARGE_INTEGER cb, DWORD dwLockType)
{
    return WithBody("IStream::UnlockRegion", [&](StreamBody& body) {
        return body.UnlockRegion(libOffset.QuadPart, cb.QuadPart, dwLockType);
    });
}

HRESULT Stream::Stat(STATSTG* pstatstg, DWORD grfStatFlag)
{
    return WithBody("IStream::Stat", [&](StreamBody& body) {
        if (pstatstg == nullptr)
            return STG_E_INVALIDPOINTER;
        if ((grfStatFlag & ~DWORD{STATFLAG_NONAME | STATFLAG_NOOPEN}) != 0)
            return STG_E_INVALIDFLAG;
        return body.Stat(*pstatstg, grfStatFlag);
    });
}

HRESULT Stream::Clone(IStream** ppstm)
{
    WriteIfGiven(ppstm, nullptr);
    return WithBody("IStream::Clone", [&](StreamBody& body) {
        if (ppstm == nullptr)
            return STG_E_INVALIDPOINTER;
        std::unique_ptr<StreamBody> clone;
        const HRESULT hr = body.Clone(clone);
        if (SUCCEEDED(hr))
            *ppstm = new Stream(std::move(clone));
        return hr;
    });
}

HRESULT Stream::InitializeFromIStream(IStream* pIStream)
{
    return Initializing("IWICStream::InitializeFromIStream", [&] {
        // A stream over itself would never end a call or a reference.
        if (pIStream == nullptr || pIStream == static_cast<IStream*>(this))
            return E_INVALIDARG;
        m_body = std::make_unique<ForwardingBody>(Reference<IStream>::Retain(pIStream));
        return S_OK;
    });
}

HRESULT Stream::InitializeFromFilename(LPCWSTR wzFileName, DWORD dwDesiredAccess)
{
    return Initializing("IWICStream::InitializeFromFilename", [&] {
        const bool read = (dwDesiredAccess & GENERIC_READ) != 0;
        const bool write = (dwDesiredAccess & GENERIC_WRITE) != 0;
        if (wzFileName == nullptr || (!read && !write) || (dwDesiredAccess & ~(GENERIC_READ | GENERIC_WRITE)) != 0)
            return E_INVALIDARG;
        return FileBody::Open(wzFileName, read, write, m_body);
    });
}

HRESULT Stream::InitializeFromMemory(WICInProcPointer pbBuffer, DWORD cbBufferSize)
{
    return Initializing("IWICStream::InitializeFromMemory", [&] {
        if (pbBuffer == nullptr)
            return E_INVALIDARG;
        m_body = std::make_unique<MemoryBody>(pbBuffer, cbBufferSize);
        return S_OK;
    });
}

HRESULT Stream::InitializeFromIStreamRegion(IStream* pIStream, ULARGE_INTEGER ulOffset, ULARGE_INTEGER ulMaxSize)
{
    return Initializing("IWICStream::InitializeFromIStreamRegion", [&] {
        if (pIStream == nullptr || pIStream == static_cast<IStream*>(this) || ulOffset.QuadPart > largestPosition)
            return E_INVALIDARG;
        // The window ends where the inner stream's positions end.
        const ULONGLONG maxSize = std::min(ulMaxSize.QuadPart, largestPosition - ulOffset.QuadPart);
        m_body = std::make_unique<RegionBody>(Reference<IStream>::Retain(pIStream), ulOffset.QuadPart, maxSize);
        return S_OK;
    });
}

HRESULT CreateStream(IWICStream** stream)
{
    if (stream == nullptr)
        return E_INVALIDARG;
    *stream = new (std::nothrow) Stream;
    return *stream != nullptr ? S_OK : E_OUTOFMEMORY;
}

} // namespace StandIn::Wic
