// Implementation::D2D::Geometries::GeometrySimplification: what a simplified geometry may contain.
#pragma once

#include <d2d1.h>

namespace Implementation::D2D::Geometries {

class GeometrySimplification {
public:
    // The values of D2D1_GEOMETRY_SIMPLIFICATION_OPTION.
    enum Option : UINT32 { CubicsAndLines = 0, Lines = 1 };

    GeometrySimplification(Option option) noexcept : m_option(option) {}

    operator D2D1_GEOMETRY_SIMPLIFICATION_OPTION() const noexcept
    {
        return static_cast<D2D1_GEOMETRY_SIMPLIFICATION_OPTION>(m_option);
    }

private:
    Option m_option;
};

} // namespace Implementation::D2D::Geometries
