// The fixture of the drawing tests: a graphics context, a 200 x 200 Pbgra32 bitmap, a render context
// over it, and the drawn pixels read back through a lock and through a PNG decoded by libpng.
#pragma once

#include <Nimbrel.Core.Graphics.DirectX.h>

#include "support/ComApartment.h"
#include "support/Decoders.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <utility>

namespace DrawingTesting {

using namespace Nimbrel::Core::Graphics::DirectX;
using D2D::Types::D2DColor;
using D2D::Types::D2DLine2F;
using D2D::Types::D2DPoint2F;
using D2D::Types::D2DRectangleF;
using D2D::Types::D2DStrokeStyleProperties;
using Testing::Decoders::RgbaImage;

inline constexpr std::uint32_t Side = 200;

// The inked pixels' bounding box, right and bottom exclusive; all zero when nothing is inked.
struct Box {
    std::uint32_t left = 0;
    std::uint32_t top = 0;
    std::uint32_t right = 0;
    std::uint32_t bottom = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

std::ostream& operator<<(std::ostream& stream, const Box& box);

// Black ink on white: the sum of every pixel's darkness, in pixels (an edge pixel half covered
// counts one half).
double InkedArea(const RgbaImage& image);
// Pixels at least half inked.
Box InkedBox(const RgbaImage& image);

class DrawingTest : public Testing::ComTest {
protected:
    void SetUp() override;
    // Disposes what the fixture made, then checks that no platform object is left.
    void TearDown() override;

    System::ref<D2D::D2DSolidColorBrush> Brush(D2DColor::Code code) const;
    System::ref<D2D::D2DStrokeStyle> Style(D2DStrokeStyleProperties::CapStyle cap) const;
    System::ref<D2D::D2DStrokeStyle> Style() const { return Style(D2DStrokeStyleProperties::CapStyle::Flat); }

    // One frame on white: BeginDraw, Clear, the drawing, EndDraw (which must succeed).
    void Draw(const std::function<void()>& drawing);

    // The bitmap's pixels as RGBA, read through a lock, and the same image through PNG and libpng.
    RgbaImage Locked() const;
    RgbaImage Decoded() const;
    // Both readings, for checks that must hold on each.
    std::array<RgbaImage, 2> Images() const { return {Locked(), Decoded()}; }

    System::ref<D2DGraphicsContext> context;
    System::ref<WIC::WICBitmap> bitmap;
    System::ref<D2DRenderContext> target;
    System::ref<D2D::D2DSolidColorBrush> black;
};

} // namespace DrawingTesting
