// Drawing one laid-out line's glyphs on a Cairo context.
#pragma once

typedef struct _cairo cairo_t;
typedef struct _PangoLayoutLine PangoLayoutLine;

namespace StandIn::DWrite {

// Draws the line with its baseline's start at cr's current point, in cr's source: as glyphs with
// anti-aliasing, else as filled outlines so that the target's aliasing applies to them too.
void DrawLine(cairo_t* cr, PangoLayoutLine* line, bool antialiased);

} // namespace StandIn::DWrite
