#include "Brush.h"

#include "../CairoConversions.h"

#include <standin/MethodGuard.h>

#include <algorithm>

namespace StandIn::D2D {

template <class Interface>
Brush<Interface>::Brush(ID2D1Factory* factory, const D2D1_BRUSH_PROPERTIES* properties) noexcept
    : Resource<Interface>(factory), m_opacity(properties != nullptr ? properties->opacity : 1.0f),
      m_transform(properties != nullptr ? properties->transform : D2D1::IdentityMatrix())
{
}

template <class Interface>
void Brush<Interface>::SetTransform(const D2D1_MATRIX_3X2_F* transform)
{
    if (transform != nullptr)
        m_transform = *transform;
}

template <class Interface>
void Brush<Interface>::GetTransform(D2D1_MATRIX_3X2_F* transform) const
{
    WriteIfGiven(transform, m_transform);
}

template <class Interface>
double Brush<Interface>::Opacity() const noexcept
{
    return std::clamp(static_cast<double>(m_opacity), 0.0, 1.0);
}

namespace {

bool IsIdentity(const D2D1_MATRIX_3X2_F& m) noexcept
{
    return m._11 == 1.0f && m._12 == 0.0f && m._21 == 0.0f && m._22 == 1.0f && m._31 == 0.0f && m._32 == 0.0f;
}

} // namespace

// Cairo's pattern matrix maps user space to pattern space: world to brush (the inverse of the brush
// transform), then brush to pattern; under the identity brush transform, the pattern as it is.
template <class Interface>
CairoPattern Brush<Interface>::Source() const
{
    if (IsIdentity(m_transform))
        return Pattern();
    cairo_matrix_t toBrush = ToCairo(m_transform);
    if (cairo_matrix_invert(&toBrush) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    CairoPattern pattern = Pattern();
    if (!pattern)
        return nullptr;
    cairo_matrix_t toPattern;
    cairo_pattern_get_matrix(pattern.get(), &toPattern);
    cairo_matrix_t combined;
    cairo_matrix_multiply(&combined, &toBrush, &toPattern);
    cairo_pattern_set_matrix(pattern.get(), &combined);
    return pattern;
}

template class Brush<ID2D1SolidColorBrush>;
template class Brush<ID2D1LinearGradientBrush>;
template class Brush<ID2D1RadialGradientBrush>;
template class Brush<ID2D1BitmapBrush>;

} // namespace StandIn::D2D
