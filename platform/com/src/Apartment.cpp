// Apartments: a per-thread count of CoInitializeEx calls and the concurrency model they chose.
#include "Apartment.h"

#include <objbase.h>
#include <standin/Faults.h>

namespace {

constexpr DWORD knownFlags =
    COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE | COINIT_SPEED_OVER_MEMORY;

// Only the threading bit decides the model; the other flags are hints.
constexpr DWORD ModelOf(DWORD coInit) noexcept { return coInit & COINIT_APARTMENTTHREADED; }

struct ThreadApartment {
    ULONG entries = 0;
    DWORD model = COINIT_MULTITHREADED;
};

thread_local ThreadApartment t_apartment;

} // namespace

bool StandIn::InApartment() noexcept { return t_apartment.entries != 0; }

HRESULT CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit)
{
    if (pvReserved != nullptr || (dwCoInit & ~knownFlags) != 0)
        return E_INVALIDARG;
    if (const HRESULT fault = StandIn::TakeFault("CoInitializeEx"); fault < 0)
        return fault;
    const DWORD model = ModelOf(dwCoInit);
    if (t_apartment.entries == 0) {
        t_apartment = {1, model};
        return S_OK;
    }
    if (t_apartment.model != model)
        return RPC_E_CHANGED_MODE;
    ++t_apartment.entries;
    return S_FALSE;
}

HRESULT CoInitialize(LPVOID pvReserved) { return CoInitializeEx(pvReserved, COINIT_APARTMENTTHREADED); }

void CoUninitialize()
{
    if (t_apartment.entries != 0)
        --t_apartment.entries;
}
