// A fake property bag: records every Write and Read, keeps what was written and answers reads from it.
#pragma once

#include "support/CountedObject.h"

#include <ocidl.h>
#include <oleauto.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

// One property of a Write as the bag saw it. value is the variant member that valueType names.
struct BagWrite {
    std::wstring name;
    VARTYPE keyType = VT_EMPTY;
    VARTYPE valueType = VT_EMPTY;
    double value = 0;
    // dwType, cfType, dwHint and clsid of the key all zero.
    bool keyOtherwiseZero = true;

    bool operator==(const BagWrite&) const = default;
};

// The record a well-formed write of (name, vt, value) leaves.
BagWrite Written(const std::wstring& name, VARTYPE vt, double value);

void PrintTo(const BagWrite& write, std::ostream* os);

// One property of a Read.
struct BagRead {
    std::wstring name;
    VARTYPE keyType = VT_EMPTY;
    bool withErrorLog = false;

    bool operator==(const BagRead&) const = default;
};

void PrintTo(const BagRead& read, std::ostream* os);

class RecordingPropertyBag final : public CountedObject<IPropertyBag2> {
public:
    // Records each property; fails the call that failingWrite counts (0 = the first) with writeFailure,
    // keeping nothing of it. Otherwise keeps the values under their names.
    HRESULT Write(ULONG cProperties, PROPBAG2* pPropBag, VARIANT* pvarValue) override;
    // Records each property; readResult < 0 fails the call. Each property gets its kept value, or
    // propertyResult when that is a failure, or WINCODEC_ERR_PROPERTYNOTFOUND for a name never written.
    HRESULT Read(ULONG cProperties, PROPBAG2* pPropBag, IErrorLog* pErrLog, VARIANT* pvarValue,
                 HRESULT* phrError) override;
    HRESULT CountProperties(ULONG* pcProperties) override;
    // Keys (type and vt, no name) of the kept values from iProperty on.
    HRESULT GetPropertyInfo(ULONG iProperty, ULONG cProperties, PROPBAG2* pPropBag, ULONG* pcProperties) override;
    HRESULT LoadObject(LPCOLESTR pstrName, DWORD dwHint, IUnknown* pUnkObject, IErrorLog* pErrLog) override;

    std::vector<BagWrite> writes;
    std::vector<ULONG> writeCalls; // the property count of each Write
    std::vector<BagRead> reads;
    std::vector<std::pair<std::wstring, VARIANT>> kept;

    std::optional<std::size_t> failingWrite;
    HRESULT writeFailure = E_FAIL;
    HRESULT readResult = S_OK;
    HRESULT propertyResult = S_OK;
    HRESULT countResult = S_OK;
    HRESULT infoResult = S_OK;

private:
    void Keep(const std::wstring& name, const VARIANT& value);
    const VARIANT* Find(const std::wstring& name) const;
};

} // namespace Testing
