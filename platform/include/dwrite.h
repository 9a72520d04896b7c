// DirectWrite: the factory. Text formats and layouts are declared with the text code.
#pragma once

#include "unknwn.h"

enum DWRITE_FACTORY_TYPE : UINT32 {
    DWRITE_FACTORY_TYPE_SHARED = 0,
    DWRITE_FACTORY_TYPE_ISOLATED = 1,
};

inline constexpr IID IID_IDWriteFactory{0xb859ee5a, 0xd838, 0x4b5b, {0xa2, 0xe8, 0x1a, 0xdc, 0x7d, 0x93, 0xdb, 0x48}};
inline constexpr IID IID_IDWriteFontCollection{0xa84cee02, 0x3eea, 0x4eee, {0xa8, 0x27, 0x87, 0xc1, 0xa0, 0x2a, 0x0f, 0xcc}};

struct IDWriteFontCollection;

struct IDWriteFactory : IUnknown {
    virtual HRESULT GetSystemFontCollection(IDWriteFontCollection** fontCollection, BOOL checkForUpdates) = 0;

protected:
    ~IDWriteFactory() = default;
};
template <> struct InterfaceTraits<IDWriteFactory> : InterfaceTraitsOf<IUnknown, IID_IDWriteFactory> {};

// Creates a factory: a shared factory is one object per process, an isolated one is new each time.
// E_INVALIDARG for an unknown type, E_NOINTERFACE for an interface the factory does not implement.
PLATFORM_API HRESULT DWriteCreateFactory(DWRITE_FACTORY_TYPE factoryType, REFIID iid, IUnknown** factory);
