// The base of every Direct2D resource: it keeps the factory that made it.
#pragma once

#include <d2d1.h>
#include <standin/MethodGuard.h>
#include <standin/Object.h>
#include <standin/Reference.h>

namespace StandIn::D2D {

template <class Interface>
class Resource : public Object<Interface> {
public:
    explicit Resource(ID2D1Factory* factory) noexcept : m_factory(Reference<ID2D1Factory>::Retain(factory)) {}

    void GetFactory(ID2D1Factory** factory) const override
    {
        HandOutIfGiven(factory, m_factory);
    }

    ID2D1Factory* Factory() const noexcept { return m_factory.get(); }

private:
    Reference<ID2D1Factory> m_factory;
};

} // namespace StandIn::D2D
