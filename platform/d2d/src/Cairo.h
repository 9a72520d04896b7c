// Owners of Cairo objects.
#pragma once

#include <cairo.h>

#include <memory>

namespace StandIn::D2D {

struct CairoRelease {
    void operator()(cairo_t* context) const noexcept { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const noexcept { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const noexcept { cairo_pattern_destroy(pattern); }
    void operator()(cairo_path_t* path) const noexcept { cairo_path_destroy(path); }
};

using CairoContext = std::unique_ptr<cairo_t, CairoRelease>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoRelease>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, CairoRelease>;
using CairoPath = std::unique_ptr<cairo_path_t, CairoRelease>;

} // namespace StandIn::D2D
