// What every geometry of this stand-in gives the geometry engine: its figures.
#pragma once

#include "Path.h"

#include <d2d1.h>

namespace StandIn::D2D::Geometry {

class FigureSource {
public:
    // The figures in the geometry's own space.
    virtual Path Figures() const = 0;
    // S_OK, or why the geometry cannot be used yet (a path that is not closed).
    virtual HRESULT Usable() const { return S_OK; }

protected:
    ~FigureSource() = default;
};

// The source behind a geometry made by this stand-in; null for any other, or none.
const FigureSource* SourceOf(ID2D1Geometry* geometry);
// The figures of a geometry made by this stand-in; E_INVALIDARG for any other, or none.
HRESULT FiguresOf(ID2D1Geometry* geometry, Path& figures);

} // namespace StandIn::D2D::Geometry
