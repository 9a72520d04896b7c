#include "GeometryObject.h"

#include "Bounds.h"
#include "CairoFigures.h"
#include "Combination.h"
#include "Conversions.h"
#include "Flattening.h"
#include "Joins.h"
#include "Measures.h"
#include "Relation.h"
#include "Simplification.h"
#include "SinkWriter.h"
#include "StrokeStyles.h"
#include "Tessellation.h"
#include "Transforming.h"

#include <standin/MethodGuard.h>

#include <algorithm>
#include <string_view>

namespace StandIn::D2D::Geometry {

namespace {

// The frame of a geometry method: the fault hook, a geometry that can be used, and its figures under
// the world transform.
template <class Body>
HRESULT Serve(std::string_view method, const FigureSource& source, const D2D1_MATRIX_3X2_F* worldTransform, Body&& body)
{
    return Guarded(method, [&]() -> HRESULT {
        if (const HRESULT usable = source.Usable(); FAILED(usable))
            return usable;
        return body(Transformed(source.Figures(), ToMatrix(worldTransform)));
    });
}

// The engine's style for a stroke of a width that is not negative.
HRESULT EngineStyleFor(FLOAT width, ID2D1StrokeStyle* style, Stroke::Style& engineStyle)
{
    if (!(width >= 0))
        return E_INVALIDARG;
    return StrokeStyleFor(style, width, engineStyle);
}

// The same for the methods that stroke, where the pen is transformed with the figures.
template <class Body>
HRESULT ServeStroke(std::string_view method, const FigureSource& source, FLOAT width, ID2D1StrokeStyle* style,
                    const D2D1_MATRIX_3X2_F* worldTransform, FLOAT tolerance, Body&& body)
{
    return Serve(method, source, nullptr, [&](const Path& figures) -> HRESULT {
        Stroke::Style engineStyle;
        if (const HRESULT known = EngineStyleFor(width, style, engineStyle); FAILED(known))
            return known;
        return body(WidenedPolygons(figures, width, engineStyle, ToMatrix(worldTransform), tolerance));
    });
}

D2D1_RECT_F ToRect(const Box& box)
{
    return {static_cast<FLOAT>(box.left), static_cast<FLOAT>(box.top), static_cast<FLOAT>(box.right),
            static_cast<FLOAT>(box.bottom)};
}

// The figures of the other geometry of a comparison or combination, under its transform; a NaN or an
// infinity that leaves either geometry no shape makes the call invalid.
HRESULT OtherFigures(const Path& own, ID2D1Geometry* inputGeometry, const D2D1_MATRIX_3X2_F* transform, Path& other)
{
    Path figures;
    if (const HRESULT found = FiguresOf(inputGeometry, figures); FAILED(found))
        return found;
    other = Transformed(figures, ToMatrix(transform));
    return Meaningful(own) && Meaningful(other) ? S_OK : E_INVALIDARG;
}

HRESULT WriteTo(ID2D1SimplifiedGeometrySink* sink, const Path& path)
{
    if (sink == nullptr)
        return E_INVALIDARG;
    SinkWriter(sink).Write(path);
    return S_OK;
}

} // namespace

template <class Interface>
HRESULT GeometryObject<Interface>::GetBounds(const D2D1_MATRIX_3X2_F* worldTransform, D2D1_RECT_F* bounds) const
{
    return Serve("ID2D1Geometry::GetBounds", *this, worldTransform,
                 [&](const Path& figures) { return Answer(bounds, ToRect(Geometry::Bounds(figures))); });
}

template <class Interface>
HRESULT GeometryObject<Interface>::GetWidenedBounds(FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle,
                                                    const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                                    D2D1_RECT_F* bounds) const
{
    return ServeStroke("ID2D1Geometry::GetWidenedBounds", *this, strokeWidth, strokeStyle, worldTransform,
                       flatteningTolerance,
                       [&](const std::vector<Polygon>& stroke) { return Answer(bounds, ToRect(Geometry::Bounds(stroke))); });
}

template <class Interface>
HRESULT GeometryObject<Interface>::StrokeContainsPoint(D2D1_POINT_2F point, FLOAT strokeWidth,
                                                       ID2D1StrokeStyle* strokeStyle,
                                                       const D2D1_MATRIX_3X2_F* worldTransform,
                                                       FLOAT flatteningTolerance, BOOL* contains) const
{
    return ServeStroke("ID2D1Geometry::StrokeContainsPoint", *this, strokeWidth, strokeStyle, worldTransform,
                       flatteningTolerance, [&](const std::vector<Polygon>& stroke) {
                           const bool inside = PolygonsContain(stroke, Geometry::FillMode::Winding, ToPoint(point),
                                                               UsableTolerance(flatteningTolerance));
                           return Answer(contains, inside ? TRUE : FALSE);
                       });
}

template <class Interface>
HRESULT GeometryObject<Interface>::FillContainsPoint(D2D1_POINT_2F point, const D2D1_MATRIX_3X2_F* worldTransform,
                                                     FLOAT flatteningTolerance, BOOL* contains) const
{
    return Serve("ID2D1Geometry::FillContainsPoint", *this, worldTransform, [&](const Path& figures) {
        return Answer(contains, FillContains(figures, ToPoint(point), flatteningTolerance) ? TRUE : FALSE);
    });
}

template <class Interface>
HRESULT GeometryObject<Interface>::CompareWithGeometry(ID2D1Geometry* inputGeometry,
                                                       const D2D1_MATRIX_3X2_F* inputGeometryTransform,
                                                       FLOAT flatteningTolerance, D2D1_GEOMETRY_RELATION* relation) const
{
    return Serve("ID2D1Geometry::CompareWithGeometry", *this, nullptr, [&](const Path& figures) -> HRESULT {
        if (relation == nullptr)
            return E_POINTER;
        Path other;
        if (const HRESULT found = OtherFigures(figures, inputGeometry, inputGeometryTransform, other); FAILED(found))
            return found;
        const Relation answer = Compare(figures, other, flatteningTolerance);
        *relation = static_cast<D2D1_GEOMETRY_RELATION>(answer);
        return S_OK;
    });
}

template <class Interface>
HRESULT GeometryObject<Interface>::Simplify(D2D1_GEOMETRY_SIMPLIFICATION_OPTION simplificationOption,
                                            const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                            ID2D1SimplifiedGeometrySink* geometrySink) const
{
    return Serve("ID2D1Geometry::Simplify", *this, worldTransform, [&](const Path& figures) -> HRESULT {
        if (simplificationOption > D2D1_GEOMETRY_SIMPLIFICATION_OPTION_LINES || geometrySink == nullptr)
            return E_INVALIDARG;
        const auto option = static_cast<Simplification>(simplificationOption);
        SinkWriter writer(geometrySink);
        writer.WriteFillMode(figures);
        writer.Write(Geometry::Simplify(figures, option, flatteningTolerance));
        return S_OK;
    });
}

template <class Interface>
HRESULT GeometryObject<Interface>::Tessellate(const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                              ID2D1TessellationSink* tessellationSink) const
{
    return Serve("ID2D1Geometry::Tessellate", *this, worldTransform, [&](const Path& figures) -> HRESULT {
        if (tessellationSink == nullptr)
            return E_INVALIDARG;
        std::vector<D2D1_TRIANGLE> triangles;
        for (const Triangle& t : Tessellated(figures, flatteningTolerance))
            triangles.push_back({ToD2D(t.a), ToD2D(t.b), ToD2D(t.c)});
        if (!triangles.empty())
            tessellationSink->AddTriangles(triangles.data(), static_cast<UINT32>(triangles.size()));
        return S_OK;
    });
}

template <class Interface>
HRESULT GeometryObject<Interface>::CombineWithGeometry(ID2D1Geometry* inputGeometry, D2D1_COMBINE_MODE combineMode,
                                                       const D2D1_MATRIX_3X2_F* inputGeometryTransform,
                                                       FLOAT flatteningTolerance,
                                                       ID2D1SimplifiedGeometrySink* geometrySink) const
{
    return Serve("ID2D1Geometry::CombineWithGeometry", *this, nullptr, [&](const Path& figures) -> HRESULT {
        if (combineMode > D2D1_COMBINE_MODE_EXCLUDE)
            return E_INVALIDARG;
        Path other;
        if (const HRESULT found = OtherFigures(figures, inputGeometry, inputGeometryTransform, other); FAILED(found))
            return found;
        const Path combined = Combine(figures, other, static_cast<CombineMode>(combineMode), flatteningTolerance);
        return WriteTo(geometrySink, combined);
    });
}

template <class Interface>
HRESULT GeometryObject<Interface>::Outline(const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                           ID2D1SimplifiedGeometrySink* geometrySink) const
{
    return Serve("ID2D1Geometry::Outline", *this, worldTransform, [&](const Path& figures) {
        return WriteTo(geometrySink, Geometry::Outline(figures, flatteningTolerance));
    });
}

template <class Interface>
HRESULT GeometryObject<Interface>::ComputeArea(const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                               FLOAT* area) const
{
    return Serve("ID2D1Geometry::ComputeArea", *this, worldTransform, [&](const Path& figures) {
        return Answer(area, static_cast<FLOAT>(Area(figures, flatteningTolerance)));
    });
}

template <class Interface>
HRESULT GeometryObject<Interface>::ComputeLength(const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                                 FLOAT* length) const
{
    return Serve("ID2D1Geometry::ComputeLength", *this, worldTransform, [&](const Path& figures) {
        return Answer(length, static_cast<FLOAT>(Length(figures, flatteningTolerance)));
    });
}

template <class Interface>
HRESULT GeometryObject<Interface>::ComputePointAtLength(FLOAT length, const D2D1_MATRIX_3X2_F* worldTransform,
                                                        FLOAT flatteningTolerance, D2D1_POINT_2F* point,
                                                        D2D1_POINT_2F* unitTangentVector) const
{
    return Serve("ID2D1Geometry::ComputePointAtLength", *this, worldTransform, [&](const Path& figures) -> HRESULT {
        PointAndTangent at{{0, 0}, {0, 0}};
        PointAtLength(figures, length, flatteningTolerance, at);
        // Either out pointer may be left out.
        WriteIfGiven(point, ToD2D(at.point));
        WriteIfGiven(unitTangentVector, ToD2D(at.tangent));
        return S_OK;
    });
}

template <class Interface>
HRESULT GeometryObject<Interface>::Widen(FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle,
                                         const D2D1_MATRIX_3X2_F* worldTransform, FLOAT flatteningTolerance,
                                         ID2D1SimplifiedGeometrySink* geometrySink) const
{
    return Serve("ID2D1Geometry::Widen", *this, nullptr, [&](const Path& figures) -> HRESULT {
        Stroke::Style style;
        if (const HRESULT known = EngineStyleFor(strokeWidth, strokeStyle, style); FAILED(known))
            return known;
        return WriteTo(geometrySink,
                       Geometry::Widen(figures, strokeWidth, style, ToMatrix(worldTransform), flatteningTolerance));
    });
}

template <class Interface>
void GeometryObject<Interface>::AppendFillPath(DrawnPath& path) const
{
    if (SUCCEEDED(Usable()))
        AppendFilled(path, Figures());
}

template <class Interface>
D2D::Shape GeometryObject<Interface>::StrokedShape() const
{
    Path figures = SUCCEEDED(Usable()) ? Figures() : Path{};
    const bool open = std::any_of(figures.figures.begin(), figures.figures.end(), [](const Figure& figure) {
        if (WhollyStroked(figure))
            return !figure.closed;
        const std::vector<Figure> pieces = StrokedPieces(figure);
        return std::any_of(pieces.begin(), pieces.end(), [](const Figure& piece) { return !piece.closed; });
    });
    const double sharpest = SharpestJoin(figures);
    return {[figures = std::move(figures)](DrawnPath& path) { AppendStroked(path, figures); }, open, sharpest};
}

template <class Interface>
D2D1_FILL_MODE GeometryObject<Interface>::FillMode() const
{
    if (FAILED(Usable()))
        return D2D1_FILL_MODE_ALTERNATE;
    return Figures().fill == Geometry::FillMode::Winding ? D2D1_FILL_MODE_WINDING : D2D1_FILL_MODE_ALTERNATE;
}

template class GeometryObject<ID2D1RectangleGeometry>;
template class GeometryObject<ID2D1RoundedRectangleGeometry>;
template class GeometryObject<ID2D1EllipseGeometry>;
template class GeometryObject<ID2D1GeometryGroup>;
template class GeometryObject<ID2D1TransformedGeometry>;
template class GeometryObject<ID2D1PathGeometry>;

} // namespace StandIn::D2D::Geometry
