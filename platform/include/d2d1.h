// Direct2D: the factory. Render targets, resources and geometries are declared with the drawing code.
#pragma once

#include "unknwn.h"

enum D2D1_FACTORY_TYPE : UINT32 {
    D2D1_FACTORY_TYPE_SINGLE_THREADED = 0,
    D2D1_FACTORY_TYPE_MULTI_THREADED = 1,
};

enum D2D1_DEBUG_LEVEL : UINT32 {
    D2D1_DEBUG_LEVEL_NONE = 0,
    D2D1_DEBUG_LEVEL_ERROR = 1,
    D2D1_DEBUG_LEVEL_WARNING = 2,
    D2D1_DEBUG_LEVEL_INFORMATION = 3,
};

struct D2D1_FACTORY_OPTIONS {
    D2D1_DEBUG_LEVEL debugLevel;
};

inline constexpr IID IID_ID2D1Factory{0x06152247, 0x6f50, 0x465a, {0x92, 0x45, 0x11, 0x8b, 0xfd, 0x3b, 0x60, 0x07}};

struct ID2D1Factory : IUnknown {
    virtual HRESULT ReloadSystemMetrics() = 0;
    virtual void GetDesktopDpi(FLOAT* dpiX, FLOAT* dpiY) = 0;

protected:
    ~ID2D1Factory() = default;
};
template <> struct InterfaceTraits<ID2D1Factory> : InterfaceTraitsOf<IUnknown, IID_ID2D1Factory> {};

// Creates a factory: E_INVALIDARG for an unknown factory type or debug level, E_NOINTERFACE for an
// interface the factory does not implement. Null options mean debug level none.
PLATFORM_API HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType, REFIID riid, const D2D1_FACTORY_OPTIONS* pFactoryOptions,
                                       void** ppIFactory);
