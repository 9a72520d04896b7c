#include "Orientation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace StandIn::D2D::Geometry {

namespace {

// Half a unit in the last place of 1, and the relative error the plain determinant may carry.
constexpr double Epsilon = 0x1p-53;
constexpr double ErrorBound = (3 + 16 * Epsilon) * Epsilon;

// A value held exactly as a rounded part and what the rounding left over.
struct Exact {
    double rounded, rest;
};

Exact Sum(double a, double b)
{
    const double x = a + b;
    const double bVirtual = x - a;
    const double aVirtual = x - bVirtual;
    return {x, (a - aVirtual) + (b - bVirtual)};
}

Exact Difference(double a, double b) { return Sum(a, -b); }

Exact Product(double a, double b)
{
    const double x = a * b;
    return {x, std::fma(a, b, -x)};
}

// A sum of doubles kept exactly as non-overlapping parts, smallest first, zeros dropped; its sign
// is the sign of its largest part.
class Expansion {
public:
    void Add(double value)
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_size; ++i) {
            const Exact sum = Sum(value, m_parts[i]);
            value = sum.rounded;
            if (sum.rest != 0)
                m_parts[kept++] = sum.rest;
        }
        if (value != 0)
            m_parts[kept++] = value;
        m_size = kept;
    }

    int Sign() const { return m_size == 0 ? 0 : (m_parts[m_size - 1] > 0 ? 1 : -1); }

private:
    std::array<double, 17> m_parts{};
    std::size_t m_size = 0;
};

// (ax - cx)(by - cy) - (ay - cy)(bx - cx) with every difference and product carried exactly.
int ExactSign(Point a, Point b, Point c)
{
    const Exact acx = Difference(a.x, c.x), bcy = Difference(b.y, c.y);
    const Exact acy = Difference(a.y, c.y), bcx = Difference(b.x, c.x);
    Expansion determinant;
    const auto addProduct = [&](Exact p, Exact q, double sign) {
        for (const double u : {p.rounded, p.rest}) {
            for (const double v : {q.rounded, q.rest}) {
                const Exact product = Product(u, v);
                determinant.Add(sign * product.rest);
                determinant.Add(sign * product.rounded);
            }
        }
    };
    addProduct(acx, bcy, 1);
    addProduct(acy, bcx, -1);
    return determinant.Sign();
}

} // namespace

int Sign(double value) { return (value > 0) - (value < 0); }

int Orientation(Point a, Point b, Point c)
{
    const double left = (a.x - c.x) * (b.y - c.y);
    const double right = (a.y - c.y) * (b.x - c.x);
    const double determinant = left - right;
    // Terms of opposite signs, or a zero, cannot cancel: the rounded sign is the true one.
    if ((left > 0) != (right > 0) || left == 0 || right == 0)
        return Sign(determinant);
    if (std::abs(determinant) >= ErrorBound * (std::abs(left) + std::abs(right)))
        return Sign(determinant);
    return ExactSign(a, b, c);
}

std::vector<Winding> WindingsAround(const std::vector<Polygon>& polygons, const std::vector<Point>& points)
{
    std::vector<Winding> windings(points.size());
    ForEachEdge(polygons, [&](const Edge& e) {
        const double lowY = std::min(e.from.y, e.to.y), highY = std::max(e.from.y, e.to.y);
        const double lowX = std::min(e.from.x, e.to.x), highX = std::max(e.from.x, e.to.x);
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Point p = points[k];
            // An edge wholly to the left of the point neither crosses the ray to its right nor holds it.
            if (p.y < lowY || p.y > highY || p.x > highX)
                continue;
            const int side = Orientation(e.from, e.to, p);
            if (side == 0 && p.x >= lowX)
                windings[k].onEdge = true;
            else if (e.from.y <= p.y && e.to.y > p.y && side > 0)
                ++windings[k].count;
            else if (e.from.y > p.y && e.to.y <= p.y && side < 0)
                --windings[k].count;
        }
    });
    return windings;
}

bool Filled(const Winding& winding, FillMode fill)
{
    return fill == FillMode::Winding ? winding.count != 0 : winding.count % 2 != 0;
}

} // namespace StandIn::D2D::Geometry
