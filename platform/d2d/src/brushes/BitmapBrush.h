// A brush that paints a bitmap, tiled by its extend modes.
#pragma once

#include "Brush.h"

#include "../Bitmap.h"

namespace StandIn::D2D {

class BitmapBrush final : public Brush<ID2D1BitmapBrush> {
public:
    // Null properties mean clamp in both directions and linear interpolation.
    BitmapBrush(ID2D1Factory* factory, Bitmap* bitmap, const D2D1_BITMAP_BRUSH_PROPERTIES* properties,
                const D2D1_BRUSH_PROPERTIES* brushProperties) noexcept;

    void SetExtendModeX(D2D1_EXTEND_MODE extendModeX) override { m_properties.extendModeX = extendModeX; }
    void SetExtendModeY(D2D1_EXTEND_MODE extendModeY) override { m_properties.extendModeY = extendModeY; }
    void SetInterpolationMode(D2D1_BITMAP_INTERPOLATION_MODE mode) override { m_properties.interpolationMode = mode; }
    void SetBitmap(ID2D1Bitmap* bitmap) override;
    D2D1_EXTEND_MODE GetExtendModeX() const override { return m_properties.extendModeX; }
    D2D1_EXTEND_MODE GetExtendModeY() const override { return m_properties.extendModeY; }
    D2D1_BITMAP_INTERPOLATION_MODE GetInterpolationMode() const override { return m_properties.interpolationMode; }
    void GetBitmap(ID2D1Bitmap** bitmap) const override;

    // Cairo cannot carry the opacity of a surface pattern: the render target composes it.
    double ComposedOpacity() const override { return Opacity(); }

private:
    // The bitmap at its size in device-independent pixels; Cairo has one extend mode for both
    // directions, so the horizontal one is used.
    CairoPattern Pattern() const override;

    Reference<Bitmap> m_bitmap;
    D2D1_BITMAP_BRUSH_PROPERTIES m_properties;
};

} // namespace StandIn::D2D
