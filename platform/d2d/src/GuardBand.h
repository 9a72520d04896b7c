// The band around the target within which Cairo draws exactly. Cairo holds paths in 24.8 fixed
// point, and its scan converter goes wrong on edges longer than about 2^17 pixels, so what is handed
// to it is kept within 2^15 pixels of the target, in device space: cut to the band in double
// precision, which leaves every pixel of the target as it would be.
#pragma once

#include "Cairo.h"
#include "DrawnPath.h"
#include "stroke/Window.h"

#include <d2d1.h>

namespace StandIn::D2D {

// Device pixels past what is drawn that anti-aliasing can still colour.
inline constexpr double ShownMargin = 4;

class GuardBand {
public:
    // Around a target of `pixels`, under cr's current matrix (user space to device pixels).
    GuardBand(cairo_t* cr, D2D1_SIZE_U pixels) noexcept;

    // Whether the path, and everything within `reach` device pixels of it, lies within the band.
    bool Holds(const DrawnPath& path, double reach) const;
    // Writes the path into cr's current path for a fill or a clip: as it is when it lies within the
    // band, else cut to the band in device space (what the fill covers inside the band unchanged).
    void AppendFilled(cairo_t* cr, const DrawnPath& path) const;
    // The target widened by `reach` device pixels, with the maps to and from user space.
    Stroke::Window Around(double reach) const noexcept;
    // Device pixels per user unit, at most, in any direction.
    double Scale() const noexcept;

private:
    Stroke::Affine m_toDevice;
    Stroke::Affine m_toUser;
    Stroke::Rect m_target;
    Stroke::Rect m_band;
};

} // namespace StandIn::D2D
