#include "BitmapBrush.h"

#include "../CairoConversions.h"

#include <standin/MethodGuard.h>

namespace StandIn::D2D {
BitmapBrush::BitmapBrush(ID2D1Factory* factory, Bitmap* bitmap, const D2D1_BITMAP_BRUSH_PROPERTIES* properties,
                         const D2D1_BRUSH_PROPERTIES* brushProperties) noexcept
    : Brush(factory, brushProperties), m_bitmap(Reference<Bitmap>::Retain(bitmap)),
      m_properties(properties != nullptr ? *properties : D2D1::BitmapBrushProperties())
{
}

void BitmapBrush::SetBitmap(ID2D1Bitmap* bitmap) { m_bitmap = Reference<Bitmap>::Retain(dynamic_cast<Bitmap*>(bitmap)); }

void BitmapBrush::GetBitmap(ID2D1Bitmap** bitmap) const
{
    HandOutIfGiven(bitmap, m_bitmap);
}

CairoPattern BitmapBrush::Pattern() const
{
    if (!m_bitmap)
        return nullptr;
    const CairoSurface surface = m_bitmap->Surface();
    CairoPattern pattern(cairo_pattern_create_for_surface(surface.get()));
    cairo_pattern_set_extend(pattern.get(), ToCairo(m_properties.extendModeX));
    cairo_pattern_set_filter(pattern.get(), ToCairo(m_properties.interpolationMode));
    cairo_matrix_t toPixels;
    cairo_matrix_init_scale(&toPixels, m_bitmap->DpiX() / DefaultDpi, m_bitmap->DpiY() / DefaultDpi);
    cairo_pattern_set_matrix(pattern.get(), &toPixels);
    return pattern;
}

} // namespace StandIn::D2D
