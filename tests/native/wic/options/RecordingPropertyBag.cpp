#include "RecordingPropertyBag.h"

#include <algorithm>

namespace Testing {

namespace {

double ValueOf(const VARIANT& variant)
{
    switch (variant.vt) {
    case VT_R4:
        return variant.fltVal;
    case VT_UI1:
        return variant.bVal;
    case VT_BOOL:
        return variant.boolVal;
    default:
        return 0;
    }
}

bool OtherwiseZero(const PROPBAG2& key)
{
    return key.dwType == 0 && key.cfType == 0 && key.dwHint == 0 && key.clsid == GUID_NULL;
}

std::wstring NameOf(const PROPBAG2& key)
{
    return key.pstrName != nullptr ? std::wstring(key.pstrName) : std::wstring();
}

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

} // namespace

BagWrite Written(const std::wstring& name, VARTYPE vt, double value)
{
    return BagWrite{name, vt, vt, value, true};
}

void PrintTo(const BagWrite& write, std::ostream* os)
{
    *os << "{\"" << Narrow(write.name) << "\", key vt " << write.keyType << ", value vt " << write.valueType << ", "
        << write.value << (write.keyOtherwiseZero ? "" : ", key not zeroed") << "}";
}

void PrintTo(const BagRead& read, std::ostream* os)
{
    *os << "{\"" << Narrow(read.name) << "\", vt " << read.keyType << (read.withErrorLog ? ", error log" : "") << "}";
}

HRESULT RecordingPropertyBag::Write(ULONG cProperties, PROPBAG2* pPropBag, VARIANT* pvarValue)
{
    const std::size_t call = writeCalls.size();
    writeCalls.push_back(cProperties);
    for (ULONG i = 0; i < cProperties; ++i)
        writes.push_back(BagWrite{NameOf(pPropBag[i]), pPropBag[i].vt, pvarValue[i].vt, ValueOf(pvarValue[i]),
                                  OtherwiseZero(pPropBag[i])});
    if (failingWrite == call)
        return writeFailure;
    for (ULONG i = 0; i < cProperties; ++i)
        Keep(NameOf(pPropBag[i]), pvarValue[i]);
    return S_OK;
}

HRESULT RecordingPropertyBag::Read(ULONG cProperties, PROPBAG2* pPropBag, IErrorLog* pErrLog, VARIANT* pvarValue,
                                   HRESULT* phrError)
{
    for (ULONG i = 0; i < cProperties; ++i)
        reads.push_back(BagRead{NameOf(pPropBag[i]), pPropBag[i].vt, pErrLog != nullptr});
    if (readResult < 0)
        return readResult;
    for (ULONG i = 0; i < cProperties; ++i) {
        const VARIANT* value = Find(NameOf(pPropBag[i]));
        if (propertyResult < 0 || value == nullptr) {
            phrError[i] = propertyResult < 0 ? propertyResult : WINCODEC_ERR_PROPERTYNOTFOUND;
            continue;
        }
        pvarValue[i] = *value;
        phrError[i] = S_OK;
    }
    return S_OK;
}

HRESULT RecordingPropertyBag::CountProperties(ULONG* pcProperties)
{
    if (countResult < 0)
        return countResult;
    *pcProperties = static_cast<ULONG>(kept.size());
    return S_OK;
}

HRESULT RecordingPropertyBag::GetPropertyInfo(ULONG iProperty, ULONG cProperties, PROPBAG2* pPropBag,
                                              ULONG* pcProperties)
{
    if (infoResult < 0)
        return infoResult;
    const std::size_t available = iProperty < kept.size() ? kept.size() - iProperty : 0;
    const auto delivered = static_cast<ULONG>(std::min<std::size_t>(available, cProperties));
    for (ULONG i = 0; i < delivered; ++i) {
        pPropBag[i] = PROPBAG2{};
        pPropBag[i].dwType = PROPBAG2_TYPE_DATA;
        pPropBag[i].vt = kept[iProperty + i].second.vt;
    }
    *pcProperties = delivered;
    return S_OK;
}

HRESULT RecordingPropertyBag::LoadObject(LPCOLESTR, DWORD, IUnknown*, IErrorLog*)
{
    return E_NOTIMPL;
}

void RecordingPropertyBag::Keep(const std::wstring& name, const VARIANT& value)
{
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == name; });
    if (found != kept.end())
        found->second = value;
    else
        kept.emplace_back(name, value);
}

const VARIANT* RecordingPropertyBag::Find(const std::wstring& name) const
{
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const auto& entry) { return entry.first == name; });
    return found != kept.end() ? &found->second : nullptr;
}

} // namespace Testing
