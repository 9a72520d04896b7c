// A factory and path-building helpers for the tests of the geometry objects.
#pragma once

#include <support/D2DPlatformTest.h>

#include <d2d1.h>
#include <standin/Reference.h>

#include <gtest/gtest.h>

#include <numbers>
#include <utility>

namespace ComGeometry {

using StandIn::Reference;

constexpr float Pi = std::numbers::pi_v<float>;

class GeometryTest : public testing::Test {
protected:
    GeometryTest()
    {
        EXPECT_EQ(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, IID_ID2D1Factory, nullptr,
                                    reinterpret_cast<void**>(m_factory.Receive())),
                  S_OK);
    }

    ID2D1Factory* factory() const { return m_factory.get(); }

    Reference<ID2D1RectangleGeometry> Rectangle(float left, float top, float right, float bottom) const
    {
        Reference<ID2D1RectangleGeometry> geometry;
        const D2D1_RECT_F rect{left, top, right, bottom};
        EXPECT_EQ(m_factory->CreateRectangleGeometry(&rect, geometry.Receive()), S_OK);
        return geometry;
    }

    Reference<ID2D1EllipseGeometry> Ellipse(float x, float y, float radiusX, float radiusY) const
    {
        Reference<ID2D1EllipseGeometry> geometry;
        const D2D1_ELLIPSE ellipse{{x, y}, radiusX, radiusY};
        EXPECT_EQ(m_factory->CreateEllipseGeometry(&ellipse, geometry.Receive()), S_OK);
        return geometry;
    }

    // A path written by `write` into its open sink and closed; the sink's Close must succeed.
    template <class Write>
    Reference<ID2D1PathGeometry> Path(Write&& write) const
    {
        return Testing::WritePath(m_factory.get(), std::forward<Write>(write));
    }

    static float Area(ID2D1Geometry* geometry, const D2D1_MATRIX_3X2_F* transform = nullptr, float tolerance = 0.25f)
    {
        FLOAT area = -1;
        EXPECT_EQ(geometry->ComputeArea(transform, tolerance, &area), S_OK);
        return area;
    }

private:
    Reference<ID2D1Factory> m_factory;
};

} // namespace ComGeometry
