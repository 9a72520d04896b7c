// A fake COM object that counts AddRef and Release calls, for the reference-holder tests.
#pragma once

#include <unknwn.h>

namespace Testing {

struct ICountingDerived;

// Two interfaces of one chain, so up-casts can be checked.
struct ICountingBase : IUnknown {
protected:
    ~ICountingBase() = default;
};

struct ICountingDerived : ICountingBase {
protected:
    ~ICountingDerived() = default;
};

inline constexpr IID IID_ICountingBase{0x1d2e3f40, 0x1111, 0x4222, {0x83, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x01}};
inline constexpr IID IID_ICountingDerived{0x1d2e3f40, 0x1111, 0x4222, {0x83, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x02}};

class CountingUnknown final : public ICountingDerived {
public:
    // QueryInterface answers for IUnknown and both interfaces, or fails with queryResult.
    HRESULT QueryInterface(REFIID riid, void** ppvObject) override
    {
        ++queries;
        if (queryResult < 0 || !(riid == IID_IUnknown || riid == IID_ICountingBase || riid == IID_ICountingDerived)) {
            *ppvObject = nullptr;
            return queryResult < 0 ? queryResult : E_NOINTERFACE;
        }
        *ppvObject = static_cast<ICountingDerived*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override
    {
        ++addRefs;
        return static_cast<ULONG>(++references);
    }
    ULONG Release() override
    {
        ++releases;
        return static_cast<ULONG>(--references);
    }

    long references = 1; // the creator's
    int addRefs = 0;
    int releases = 0;
    int queries = 0;
    HRESULT queryResult = S_OK;
};

} // namespace Testing
