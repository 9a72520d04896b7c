// A native wrapper with the double of the platform interface it wraps: the parameter of the typed
// tests that run the same cases over several wrappers.
#pragma once

namespace Testing {

template <class W, class M, class I>
struct Wrapped {
    using Wrapper = W;
    using Mock = M;
    using InterfaceType = I;
};

} // namespace Testing
