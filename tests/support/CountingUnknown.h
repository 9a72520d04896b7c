// A fake COM object of a two-interface chain that counts AddRef and Release calls, for the
// reference-holder tests.
#pragma once

#include "CountedObject.h"

#include <unknwn.h>

namespace Testing {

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

} // namespace Testing

template <>
struct InterfaceTraits<Testing::ICountingBase> : InterfaceTraitsOf<IUnknown, Testing::IID_ICountingBase> {};
template <>
struct InterfaceTraits<Testing::ICountingDerived>
    : InterfaceTraitsOf<Testing::ICountingBase, Testing::IID_ICountingDerived> {};

namespace Testing {

// QueryInterface answers for IUnknown and both interfaces, or fails with queryResult.
using CountingUnknown = CountedObject<ICountingDerived>;

} // namespace Testing
