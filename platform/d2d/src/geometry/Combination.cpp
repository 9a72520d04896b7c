#include "Combination.h"

#include "FigureArea.h"
#include "Flattening.h"
#include "Relation.h"
#include "Simplification.h"
#include "Transforming.h"

#include <array>
#include <cmath>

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

// One filled figure that does not cross itself, so that either fill mode fills the same.
bool IsPlain(const Path& path, double tolerance)
{
    if (path.figures.size() != 1 || !path.figures.front().filled)
        return false;
    if (!std::holds_alternative<std::monostate>(path.shape))
        return true;
    const std::vector<Polygon> filled = FilledPolygons(path, tolerance);
    const std::vector<Polygon> simple = Simplified(filled, FillMode::Winding);
    return simple.size() == 1 && std::abs(std::abs(SignedArea(filled)) - SignedArea(simple)) <= 1e-6 * SignedArea(simple);
}

void Append(Path& result, const Path& operand, Use use)
{
    if (use == Use::None)
        return;
    Figure figure = operand.figures.front();
    figure.closed = true;
    const bool outward = SignedArea(figure) > 0;
    result.figures.push_back(outward == (use == Use::Outer) ? figure : Reversed(figure));
}

Path KeptPath(const Path& first, const Path& second, Kept kept)
{
    Path result{{}, FillMode::Winding, {}};
    Append(result, first, kept.first);
    Append(result, second, kept.second);
    return result;
}

} // namespace

Path Combine(const Path& first, const Path& second, CombineMode mode, double tolerance)
{
    const double usable = UsableTolerance(tolerance);
    const Relation relation = Compare(first, second, usable);
    const bool decided = relation == Relation::Disjoint || relation == Relation::IsContained || relation == Relation::Contains;
    if (decided && IsPlain(first, usable) && IsPlain(second, usable)) {
        const Kept kept = KeptCurves.at(static_cast<size_t>(relation) - 1).at(static_cast<size_t>(mode));
        return KeptPath(first, second, kept);
    }
    const std::vector<Polygon> a = FilledPolygons(first, usable);
    const std::vector<Polygon> b = FilledPolygons(second, usable);
    return PolygonPath(Combined(a, first.fill, b, second.fill, mode));
}

} // namespace StandIn::D2D::Geometry
