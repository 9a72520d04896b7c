// A small stand-in object for the COM runtime tests: two interface chains and a destruction count.
#pragma once

#include <standin/Object.h>

#include <objbase.h>

#include <atomic>

inline constexpr IID IID_ITestBase{0x6a1f0c52, 0x3e0b, 0x4c1d, {0x9a, 0x41, 0x10, 0x22, 0x33, 0x44, 0x55, 0x01}};
inline constexpr IID IID_ITestDerived{0x6a1f0c52, 0x3e0b, 0x4c1d, {0x9a, 0x41, 0x10, 0x22, 0x33, 0x44, 0x55, 0x02}};
inline constexpr IID IID_ITestOther{0x6a1f0c52, 0x3e0b, 0x4c1d, {0x9a, 0x41, 0x10, 0x22, 0x33, 0x44, 0x55, 0x03}};
inline constexpr CLSID CLSID_TestObject{0x6a1f0c52, 0x3e0b, 0x4c1d, {0x9a, 0x41, 0x10, 0x22, 0x33, 0x44, 0x55, 0x10}};
inline constexpr CLSID CLSID_Unregistered{0x6a1f0c52, 0x3e0b, 0x4c1d, {0x9a, 0x41, 0x10, 0x22, 0x33, 0x44, 0x55, 0x11}};

struct ITestBase : IUnknown {
    virtual int Base() = 0;

protected:
    ~ITestBase() = default;
};
template <> struct InterfaceTraits<ITestBase> : InterfaceTraitsOf<IUnknown, IID_ITestBase> {};

struct ITestDerived : ITestBase {
    virtual int Derived() = 0;

protected:
    ~ITestDerived() = default;
};
template <> struct InterfaceTraits<ITestDerived> : InterfaceTraitsOf<ITestBase, IID_ITestDerived> {};

struct ITestOther : IUnknown {
    virtual int Other() = 0;

protected:
    ~ITestOther() = default;
};
template <> struct InterfaceTraits<ITestOther> : InterfaceTraitsOf<IUnknown, IID_ITestOther> {};

class TestObject final : public StandIn::Object<ITestDerived, ITestOther> {
public:
    explicit TestObject(std::atomic<int>* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~TestObject() override
    {
        if (m_destroyed != nullptr)
            ++*m_destroyed;
    }

    int Base() override { return 1; }
    int Derived() override { return 2; }
    int Other() override { return 3; }

    // The class creator served for CLSID_TestObject.
    static HRESULT Create(REFIID riid, void** ppv)
    {
        auto* object = new TestObject;
        const HRESULT hr = object->QueryInterface(riid, ppv);
        object->Release();
        return hr;
    }

private:
    std::atomic<int>* m_destroyed;
};
