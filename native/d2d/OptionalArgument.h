// An optional argument of a Direct2D call: converted to its Direct2D structure and passed by
// address, or NULL when the caller gave none.
#pragma once

#include "native/d2d/math/Matrix.h"

namespace Implementation::D2D {

template <class Converted>
class OptionalArgument {
public:
    template <class Value>
    explicit OptionalArgument(const Value* value) noexcept : m_present(value != nullptr)
    {
        if (m_present)
            m_value = Convert(*value);
    }

    const Converted* get() const noexcept { return m_present ? &m_value : nullptr; }

private:
    template <class Value>
    static Converted Convert(const Value& value) noexcept
    {
        if constexpr (requires { value.ToD2D1(); })
            return value.ToD2D1();
        else
            return Math::ConvertToD2D1Matrix(value);
    }

    bool m_present;
    Converted m_value{};
};

} // namespace Implementation::D2D
