// Brush<Interface>: what fills and strokes are painted with.
#pragma once

#include "Paint.h"

#include "../Cairo.h"
#include "../Resource.h"

namespace StandIn::D2D {

// Opacity and transform, common to every brush interface.
template <class Interface>
class Brush : public Resource<Interface>, public Paint {
public:
    void SetOpacity(FLOAT opacity) override { m_opacity = opacity; }
    void SetTransform(const D2D1_MATRIX_3X2_F* transform) override;
    FLOAT GetOpacity() const override { return m_opacity; }
    void GetTransform(D2D1_MATRIX_3X2_F* transform) const override;

    CairoPattern Source() const override;
    double ComposedOpacity() const override { return 1.0; }

protected:
    // Null properties mean opacity 1 and the identity.
    Brush(ID2D1Factory* factory, const D2D1_BRUSH_PROPERTIES* properties) noexcept;

    // The opacity clamped to 0..1.
    double Opacity() const noexcept;

    // The pattern in brush space, with its own brush-to-pattern matrix; opacity baked in where it can be.
    virtual CairoPattern Pattern() const = 0;

private:
    FLOAT m_opacity;
    D2D1_MATRIX_3X2_F m_transform;
};

} // namespace StandIn::D2D
