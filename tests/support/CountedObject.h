// A base for fake and mocked platform objects: counts AddRef and Release, answers QueryInterface
// for the interface it implements and that interface's bases.
#pragma once

#include <unknwn.h>

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace Testing {

// Whether riid names I or one of the interfaces I derives from.
template <class I>
constexpr bool InInterfaceChain(REFIID riid) noexcept
{
    if (riid == uuidof<I>())
        return true;
    if constexpr (std::is_void_v<typename InterfaceTraits<I>::Base>)
        return false;
    else
        return InInterfaceChain<typename InterfaceTraits<I>::Base>(riid);
}

// The object lives on the test's stack; it starts with the one reference its creator holds (the
// one a creating call hands over), so a test ends with references == 0 once every holder let go.
template <class I>
class CountedObject : public I {
public:
    CountedObject() = default;
    CountedObject(const CountedObject&) = delete;
    CountedObject& operator=(const CountedObject&) = delete;
    virtual ~CountedObject() = default;

    HRESULT QueryInterface(REFIID riid, void** ppvObject) override
    {
        if (queryResult < 0 || !InInterfaceChain<I>(riid)) {
            *ppvObject = nullptr;
            return queryResult < 0 ? queryResult : E_NOINTERFACE;
        }
        *ppvObject = static_cast<I*>(this);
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

    long references = 1;
    int addRefs = 0;
    int releases = 0;
    // A failing code makes every QueryInterface fail with it.
    HRESULT queryResult = S_OK;
};

// The answer of a call that hands out an object: adds a reference to object, writes it through
// argument N and succeeds.
template <std::size_t N, class T>
auto Deliver(T* object)
{
    return [object](auto&&... args) {
        object->AddRef();
        *std::get<N>(std::tie(args...)) = object;
        return S_OK;
    };
}

} // namespace Testing
