// OLE Automation: VARIANT and BSTR.
#pragma once

#include "objbase.h"

using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_UNKNOWN = 13,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_LPSTR = 30,
    VT_LPWSTR = 31,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
};

struct VARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONGLONG llVal;
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        CHAR cVal;
        USHORT uiVal;
        ULONG ulVal;
        ULONGLONG ullVal;
        INT intVal;
        UINT uintVal;
        LPWSTR pwszVal;
    };
};
using VARIANTARG = VARIANT;
using PROPVARIANT = VARIANT;

// Empties a variant (VT_EMPTY) without freeing anything it held.
PLATFORM_API void VariantInit(VARIANTARG* pvarg);
// Frees what the variant owns (a BSTR, a reference) and empties it.
PLATFORM_API HRESULT VariantClear(VARIANTARG* pvarg);
// Deep copy: a BSTR is duplicated, a reference added.
PLATFORM_API HRESULT VariantCopy(VARIANTARG* pvargDest, const VARIANTARG* pvargSrc);

PLATFORM_API BSTR SysAllocString(const OLECHAR* psz);
PLATFORM_API BSTR SysAllocStringLen(const OLECHAR* strIn, UINT ui);
PLATFORM_API void SysFreeString(BSTR bstrString);
PLATFORM_API UINT SysStringLen(BSTR pbstr);
