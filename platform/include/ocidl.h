// Property bags: PROPBAG2, IPropertyBag2, IErrorLog.
#pragma once

#include "objidl.h"
#include "oleauto.h"

inline constexpr IID IID_IErrorLog{0x3127CA40, 0x446E, 0x11CE, {0x81, 0x35, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};
inline constexpr IID IID_IPropertyBag2{0x22F55882, 0x280B, 0x11d0, {0xA8, 0xA9, 0x00, 0xA0, 0xC9, 0x0C, 0x20, 0x04}};

enum PROPBAG2_TYPE : DWORD {
    PROPBAG2_TYPE_UNDEFINED = 0,
    PROPBAG2_TYPE_DATA = 1,
    PROPBAG2_TYPE_URL = 2,
    PROPBAG2_TYPE_OBJECT = 3,
    PROPBAG2_TYPE_STREAM = 4,
    PROPBAG2_TYPE_STORAGE = 5,
    PROPBAG2_TYPE_MONIKER = 6,
};

struct PROPBAG2 {
    DWORD dwType;
    VARTYPE vt;
    WORD cfType;
    DWORD dwHint;
    LPOLESTR pstrName;
    CLSID clsid;
};

struct EXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    void* pvReserved;
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
    HRESULT scode;
};

struct IErrorLog : IUnknown {
    virtual HRESULT AddError(LPCOLESTR pszPropName, EXCEPINFO* pExcepInfo) = 0;

protected:
    ~IErrorLog() = default;
};
template <> struct InterfaceTraits<IErrorLog> : InterfaceTraitsOf<IUnknown, IID_IErrorLog> {};

struct IPropertyBag2 : IUnknown {
    virtual HRESULT Read(ULONG cProperties, PROPBAG2* pPropBag, IErrorLog* pErrLog, VARIANT* pvarValue,
                         HRESULT* phrError) = 0;
    virtual HRESULT Write(ULONG cProperties, PROPBAG2* pPropBag, VARIANT* pvarValue) = 0;
    virtual HRESULT CountProperties(ULONG* pcProperties) = 0;
    virtual HRESULT GetPropertyInfo(ULONG iProperty, ULONG cProperties, PROPBAG2* pPropBag, ULONG* pcProperties) = 0;
    virtual HRESULT LoadObject(LPCOLESTR pstrName, DWORD dwHint, IUnknown* pUnkObject, IErrorLog* pErrLog) = 0;

protected:
    ~IPropertyBag2() = default;
};
template <> struct InterfaceTraits<IPropertyBag2> : InterfaceTraitsOf<IUnknown, IID_IPropertyBag2> {};
