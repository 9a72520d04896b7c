// VARIANT: initialising, clearing and copying by the ownership rules of each variant type.
#include <oleauto.h>

#include <algorithm>
#include <array>

namespace {

// What a variant type owns: how to free it and how to duplicate it (null: the value is plain data).
struct VariantOwnership {
    VARTYPE vt;
    void (*release)(VARIANT& variant);
    HRESULT (*duplicate)(VARIANT& copy);
};

void ReleaseString(VARIANT& variant) { SysFreeString(variant.bstrVal); }

void ReleaseReference(VARIANT& variant)
{
    if (variant.punkVal != nullptr)
        variant.punkVal->Release();
}

// copy holds the source's bits; the string it points to becomes its own.
HRESULT DuplicateString(VARIANT& copy)
{
    if (copy.bstrVal == nullptr)
        return S_OK;
    copy.bstrVal = SysAllocStringLen(copy.bstrVal, SysStringLen(copy.bstrVal));
    return copy.bstrVal != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT DuplicateReference(VARIANT& copy)
{
    if (copy.punkVal != nullptr)
        copy.punkVal->AddRef();
    return S_OK;
}

constexpr std::array<VariantOwnership, 18> variantTypes{{
    {VT_EMPTY, nullptr, nullptr},
    {VT_NULL, nullptr, nullptr},
    {VT_I2, nullptr, nullptr},
    {VT_I4, nullptr, nullptr},
    {VT_R4, nullptr, nullptr},
    {VT_R8, nullptr, nullptr},
    {VT_BSTR, ReleaseString, DuplicateString},
    {VT_ERROR, nullptr, nullptr},
    {VT_BOOL, nullptr, nullptr},
    {VT_UNKNOWN, ReleaseReference, DuplicateReference},
    {VT_I1, nullptr, nullptr},
    {VT_UI1, nullptr, nullptr},
    {VT_UI2, nullptr, nullptr},
    {VT_UI4, nullptr, nullptr},
    {VT_I8, nullptr, nullptr},
    {VT_UI8, nullptr, nullptr},
    {VT_INT, nullptr, nullptr},
    {VT_UINT, nullptr, nullptr},
}};

// The ownership rules of vt, or null for a type a VARIANT cannot hold.
const VariantOwnership* OwnershipOf(VARTYPE vt)
{
    const auto found = std::find_if(variantTypes.begin(), variantTypes.end(),
                                    [vt](const VariantOwnership& entry) { return entry.vt == vt; });
    return found != variantTypes.end() ? &*found : nullptr;
}

} // namespace

void VariantInit(VARIANTARG* pvarg)
{
    pvarg->vt = VT_EMPTY;
    pvarg->wReserved1 = 0;
    pvarg->wReserved2 = 0;
    pvarg->wReserved3 = 0;
}

HRESULT VariantClear(VARIANTARG* pvarg)
{
    if (pvarg == nullptr)
        return E_INVALIDARG;
    // A type we do not know may own something we cannot free; leave it as it is.
    const VariantOwnership* ownership = OwnershipOf(pvarg->vt);
    if (ownership == nullptr)
        return DISP_E_BADVARTYPE;
    if (ownership->release != nullptr)
        ownership->release(*pvarg);
    VariantInit(pvarg);
    return S_OK;
}

HRESULT VariantCopy(VARIANTARG* pvargDest, const VARIANTARG* pvargSrc)
{
    if (pvargDest == nullptr || pvargSrc == nullptr)
        return E_INVALIDARG;
    if (pvargDest == pvargSrc)
        return S_OK;
    const VariantOwnership* ownership = OwnershipOf(pvargSrc->vt);
    if (ownership == nullptr)
        return DISP_E_BADVARTYPE;
    if (const HRESULT cleared = VariantClear(pvargDest); FAILED(cleared))
        return cleared;
    VARIANT copy = *pvargSrc;
    if (ownership->duplicate != nullptr) {
        if (const HRESULT duplicated = ownership->duplicate(copy); FAILED(duplicated))
            return duplicated;
    }
    *pvargDest = copy;
    return S_OK;
}
