// Implementation::D2D::Geometries::CombineMode: how two geometries are combined.
#pragma once

#include <d2d1.h>

namespace Implementation::D2D::Geometries {

class CombineMode {
public:
    // The values of D2D1_COMBINE_MODE.
    enum Option : UINT32 { Union = 0, Intersect = 1, Xor = 2, Exclude = 3 };

    CombineMode(Option option) noexcept : m_option(option) {}

    operator D2D1_COMBINE_MODE() const noexcept { return static_cast<D2D1_COMBINE_MODE>(m_option); }

private:
    Option m_option;
};

} // namespace Implementation::D2D::Geometries
