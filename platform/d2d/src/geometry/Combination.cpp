#include "Combination.h"

#include "FigureArea.h"
#include "Flattening.h"
#include "Orientation.h"
#include "Relation.h"
#include "Shapes.h"
#include "Simplification.h"
#include "Transforming.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace StandIn::D2D::Geometry {

namespace {

// How each operand appears in the result: left out, as it runs outward, or run against it as a hole.
enum class Use { None, Outer, Hole };

struct Kept {
    Use first, second;
};

// Per relation (disjoint, is contained, contains) and per mode (union, intersect, xor, exclude).
constexpr std::array<std::array<Kept, 4>, 3> KeptCurves{{
    {{{Use::Outer, Use::Outer}, {Use::None, Use::None}, {Use::Outer, Use::Outer}, {Use::Outer, Use::None}}},
    {{{Use::None, Use::Outer}, {Use::Outer, Use::None}, {Use::Hole, Use::Outer}, {Use::None, Use::None}}},
    {{{Use::Outer, Use::None}, {Use::None, Use::Outer}, {Use::Outer, Use::Hole}, {Use::Outer, Use::Hole}}},
}};

constexpr double LargestFloat = std::numeric_limits<float>::max();

// An infinite side reaches as far as a float does, so that what is written stays finite.
Rectangle WithinFloats(const Rectangle& r)
{
    const auto bounded = [](double side) { return std::clamp(side, -LargestFloat, LargestFloat); };
    return {bounded(r.left), bounded(r.top), bounded(r.right), bounded(r.bottom)};
}

Figure Outward(Figure figure)
{
    figure.closed = true;
    return SignedArea(figure) > 0 ? figure : Reversed(figure);
}

// Whether the polygon is convex, decided exactly: it never turns both ways, and it runs each way along
// each axis once (which a star that turns one way twice round does not).
bool Convex(const Polygon& polygon)
{
    const size_t n = polygon.size();
    int turn = 0, xChanges = 0, yChanges = 0, lastX = 0, lastY = 0;
    for (size_t i = 0; i < n; ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        if (const int side = Orientation(a, b, c); side != 0) {
            if (turn == -side)
                return false;
            turn = side;
        }
        const auto count = [](int step, int& last, int& changes) {
            if (step == 0)
                return;
            changes += last != 0 && step != last;
            last = step;
        };
        count(Sign(b.x - a.x), lastX, xChanges);
        count(Sign(b.y - a.y), lastY, yChanges);
    }
    // The count started at the first move, so the change back to it is missing from each.
    return xChanges <= 2 && yChanges <= 2;
}

// An operand as a result keeps it whole: figures that run outward, holes against them, filling it alike
// under either fill mode. A rectangle, an ellipse or one figure that does not cross itself keeps its
// curves; anything else is its outline of polygons, found on a grid of its own size.
std::vector<Figure> OutwardFigures(const Path& path, double tolerance)
{
    if (const auto* rectangle = std::get_if<Rectangle>(&path.shape))
        return RectanglePath(WithinFloats(*rectangle)).figures;
    if (std::holds_alternative<Ellipse>(path.shape))
        return {Outward(path.figures.front())};
    const std::vector<Polygon> filled = FilledPolygons(path, tolerance);
    const bool single = path.figures.size() == 1 && path.figures.front().filled;
    if (single && Convex(filled.front()))
        return {Outward(path.figures.front())};
    const std::vector<Polygon> simple = Simplified(filled, path.fill);
    const bool plain = single && simple.size() == 1 &&
                       std::abs(std::abs(SignedArea(filled)) - SignedArea(simple)) <= 1e-6 * SignedArea(simple);
    return plain ? std::vector<Figure>{Outward(path.figures.front())} : PolygonPath(simple).figures;
}

void Append(Path& result, const Path& operand, Use use, double tolerance)
{
    if (use == Use::None)
        return;
    for (const Figure& figure : OutwardFigures(operand, tolerance))
        result.figures.push_back(use == Use::Outer ? figure : Reversed(figure));
}

Path KeptPath(const Path& first, const Path& second, Kept kept, double tolerance)
{
    Path result{{}, FillMode::Winding, {}};
    Append(result, first, kept.first, tolerance);
    Append(result, second, kept.second, tolerance);
    return result;
}

} // namespace

Path Combine(const Path& first, const Path& second, CombineMode mode, double tolerance)
{
    const double usable = UsableTolerance(tolerance);
    const Relation relation = Compare(first, second, usable);
    if (relation == Relation::Disjoint || relation == Relation::IsContained || relation == Relation::Contains) {
        const Kept kept = KeptCurves.at(static_cast<size_t>(relation) - 1).at(static_cast<size_t>(mode));
        return KeptPath(first, second, kept, usable);
    }
    const std::vector<Polygon> a = FilledPolygons(first, usable);
    const std::vector<Polygon> b = FilledPolygons(second, usable);
    return PolygonPath(Combined(a, first.fill, b, second.fill, mode));
}

} // namespace StandIn::D2D::Geometry
