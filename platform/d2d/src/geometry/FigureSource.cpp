#include "FigureSource.h"

namespace StandIn::D2D::Geometry {

const FigureSource* SourceOf(ID2D1Geometry* geometry) { return dynamic_cast<const FigureSource*>(geometry); }

HRESULT FiguresOf(ID2D1Geometry* geometry, Path& figures)
{
    const FigureSource* source = SourceOf(geometry);
    if (source == nullptr)
        return E_INVALIDARG;
    if (const HRESULT usable = source->Usable(); FAILED(usable))
        return usable;
    figures = source->Figures();
    return S_OK;
}

} // namespace StandIn::D2D::Geometry
