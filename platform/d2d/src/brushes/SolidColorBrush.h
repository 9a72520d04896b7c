// A brush of one colour.
#pragma once

#include "Brush.h"

namespace StandIn::D2D {

class SolidColorBrush final : public Brush<ID2D1SolidColorBrush> {
public:
    SolidColorBrush(ID2D1Factory* factory, const D2D1_COLOR_F& color, const D2D1_BRUSH_PROPERTIES* properties) noexcept
        : Brush(factory, properties), m_color(color)
    {
    }

    void SetColor(const D2D1_COLOR_F* color) override;
    D2D1_COLOR_F GetColor() const override { return m_color; }

private:
    // The colour with its alpha times the opacity (the transform does not move a colour).
    CairoPattern Pattern() const override;

    D2D1_COLOR_F m_color;
};

// Straight colour floats clamped to 0..1, alpha times opacity.
CairoPattern SolidPattern(const D2D1_COLOR_F& color, double opacity);

} // namespace StandIn::D2D
