#include "streams/ForwardingBody.h"

namespace StandIn::Wic {
namespace {

ULARGE_INTEGER Unsigned(ULONGLONG value)
{
    ULARGE_INTEGER result{};
    result.QuadPart = value;
    return result;
}

} // namespace

ForwardingBody::ForwardingBody(Reference<IStream> inner) noexcept : m_inner(std::move(inner)) {}

HRESULT ForwardingBody::Read(void* data, ULONG size, ULONG& read) { return m_inner->Read(data, size, &read); }

HRESULT ForwardingBody::Write(const void* data, ULONG size, ULONG& written)
{
    return m_inner->Write(data, size, &written);
}

HRESULT ForwardingBody::Seek(LONGLONG move, DWORD origin, ULONGLONG& position)
{
    LARGE_INTEGER distance{};
    distance.QuadPart = move;
    ULARGE_INTEGER reached{};
    const HRESULT hr = m_inner->Seek(distance, origin, &reached);
    if (SUCCEEDED(hr))
        position = reached.QuadPart;
    return hr;
}

HRESULT ForwardingBody::SetSize(ULONGLONG size) { return m_inner->SetSize(Unsigned(size)); }

HRESULT ForwardingBody::Commit(DWORD flags) { return m_inner->Commit(flags); }

HRESULT ForwardingBody::Revert() { return m_inner->Revert(); }

HRESULT ForwardingBody::LockRegion(ULONGLONG offset, ULONGLONG size, DWORD lockType)
{
    return m_inner->LockRegion(Unsigned(offset), Unsigned(size), lockType);
}

HRESULT ForwardingBody::UnlockRegion(ULONGLONG offset, ULONGLONG size, DWORD lockType)
{
    return m_inner->UnlockRegion(Unsigned(offset), Unsigned(size), lockType);
}

HRESULT ForwardingBody::Stat(STATSTG& stat, DWORD flags) { return m_inner->Stat(&stat, flags); }

HRESULT ForwardingBody::Clone(std::unique_ptr<StreamBody>& clone)
{
    Reference<IStream> copy;
    const HRESULT hr = m_inner->Clone(copy.Receive());
    if (FAILED(hr))
        return hr;
    clone = std::make_unique<ForwardingBody>(std::move(copy));
    return S_OK;
}

} // namespace StandIn::Wic
