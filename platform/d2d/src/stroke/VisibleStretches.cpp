/*
 * Finds which parts of a figure show in the window. Each segment is clipped in device space, and
 * the surviving pieces are joined into runs of user-space points while the full length walked so
 * far is summed. Skipped segments count too, so each run knows its true distance along the figure.
 */
#include "VisibleStretches.h"

#include "../Plane.h"

#include <algorithm>

namespace StandIn::D2D::Stroke {

namespace {

// Exact comparison works because ClipSegment assigns an end only when it lies outside a side.
bool Moved(Point clipped, Point original) { return clipped.x != original.x || clipped.y != original.y; }

void Append(Stretch& stretch, Point point)
{
    if (Moved(point, stretch.points.back()))
        stretch.points.push_back(point);
}

} // namespace

VisibleFigure VisibleStretches(const std::vector<Point>& points, bool closed, const Window& window)
{
    const size_t n = points.size();
    std::vector<Point> device(n);
    std::transform(points.begin(), points.end(), device.begin(), window.toDevice);
    if (window.area.ContainsAll(device.data(), static_cast<int>(n)))
        return {true, {}};

    VisibleFigure visible{false, {}};
    double distance = 0;
    bool continuing = false; // the last stretch runs on into the next segment
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const size_t j = (i + 1) % n;
        const double length = Length(points[j] - points[i]);
        Point a = device[i], b = device[j];
        const bool hit = ClipSegment(a, b, window.area);
        if (hit) {
            const bool enters = Moved(a, device[i]);
            const bool leaves = Moved(b, device[j]);
            // An uncut end keeps its original user point, avoiding rounding through both maps.
            const Point in = enters ? window.toUser(a) : points[i];
            // With identity maps and a left side at 4, a first segment from (0,0) to (10,0) starts
            // its stretch at (4,0) with distance 4.
            if (!continuing || enters)
                visible.stretches.push_back({{in}, distance + Length(in - points[i]), i == 0 && !enters, false});
            Append(visible.stretches.back(), leaves ? window.toUser(b) : points[j]);
            continuing = !leaves;
        } else {
            continuing = false;
        }
        distance += length;
    }
    if (continuing)
        visible.stretches.back().last = true;
    // A segment that only touches the window leaves one point. Such stretches go last, because a
    // following segment may still extend them.
    std::erase_if(visible.stretches, [](const Stretch& stretch) { return stretch.points.size() < 2; });
    return visible;
}

} // namespace StandIn::D2D::Stroke
