// What the render target asks of a brush of this stand-in.
#pragma once

#include "../Cairo.h"

namespace StandIn::D2D {

class Paint {
public:
    // The brush as a Cairo source for user space = world space (the brush transform applied), or null
    // when it paints nothing (a singular transform, no bitmap).
    virtual CairoPattern Source() const = 0;
    // The opacity the source does not carry itself; the render target composes it.
    virtual double ComposedOpacity() const = 0;

protected:
    ~Paint() = default;
};

} // namespace StandIn::D2D
