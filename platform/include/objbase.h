// COM runtime: apartments, class creation, task memory.
#pragma once

#include "unknwn.h"

enum COINIT : DWORD {
    COINIT_MULTITHREADED = 0x0,
    COINIT_APARTMENTTHREADED = 0x2,
    COINIT_DISABLE_OLE1DDE = 0x4,
    COINIT_SPEED_OVER_MEMORY = 0x8,
};

enum CLSCTX : DWORD {
    CLSCTX_INPROC_SERVER = 0x1,
    CLSCTX_INPROC_HANDLER = 0x2,
    CLSCTX_LOCAL_SERVER = 0x4,
    CLSCTX_REMOTE_SERVER = 0x10,
    CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
};

// Enters the calling thread into an apartment: S_OK the first time, S_FALSE for a nested call of the
// same model, RPC_E_CHANGED_MODE for another model.
PLATFORM_API HRESULT CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit);
PLATFORM_API HRESULT CoInitialize(LPVOID pvReserved);
// Leaves one level of the calling thread's apartment.
PLATFORM_API void CoUninitialize();

// Creates an object of a registered class; CO_E_NOTINITIALIZED on a thread outside any apartment,
// REGDB_E_CLASSNOTREG for a class or class context that is not served.
PLATFORM_API HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid, LPVOID* ppv);

template <class Interface>
HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, Interface** ppv)
{
    return CoCreateInstance(rclsid, pUnkOuter, dwClsContext, uuidof<Interface>(), reinterpret_cast<LPVOID*>(ppv));
}

PLATFORM_API LPVOID CoTaskMemAlloc(SIZE_T cb);
PLATFORM_API void CoTaskMemFree(LPVOID pv);
