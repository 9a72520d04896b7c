// Direct2D's void getters may be handed a null out pointer, which they skip.
#pragma once

#include <type_traits>

namespace StandIn::D2D {

// Writes the value through the out pointer, if there is one.
template <class T>
void WriteIfGiven(T* out, const std::type_identity_t<T>& value)
{
    if (out != nullptr)
        *out = value;
}

} // namespace StandIn::D2D
