/*
 * Draws through a renderer that carries its own brush, stroke style, width and clip options, then
 * measures the inked pixels against areas worked out by geometry. Each check follows the same
 * path: set the renderer's state, draw one frame with Draw, read the bitmap with Locked and
 * compare the ink. The width and the clip options stay on the renderer between frames, so the
 * order of calls matters. The brush and the style passed in belong to the renderer and go when it
 * is disposed.
 */
#include "support/DrawingTest.h"

#include <numbers>

using namespace DrawingTesting;
using D2D::Types::D2DGraphicsClipOptions;

namespace {

class ManagedGraphicsRenderer : public DrawingTest {};

constexpr double Pi = std::numbers::pi;

// One circle and region pair with the ink expected from it. Null options ask for the default
// behaviour.
struct ClipCase {
    const char* name;
    System::ref<D2DGraphicsClipOptions> options;
    D2D::Types::D2DCircle circle;
    D2DRectangleF region;
    double area;
};

} // namespace

TEST_F(ManagedGraphicsRenderer, ARendererStartsWithStrokeWidthZeroAndDrawsWithTheWidthSet)
{
    const auto renderer = target->CreateD2DGraphicsRenderer(Brush(D2DColor::Code::Black), Style());
    // With a width of zero an outline has no area, so callers set the width before they stroke.
    EXPECT_EQ(renderer->get_StrokeWidth(), 0.0f);
    renderer->set_StrokeWidth(10.0f);
    EXPECT_EQ(renderer->get_StrokeWidth(), 10.0f);
    Draw([&] { renderer->DrawLine(D2DLine2F({50, 100}, {150, 100})); });
    EXPECT_NEAR(InkedArea(Locked()), 1000, 10);
    renderer->Dispose();
}

TEST_F(ManagedGraphicsRenderer, ClipOptionsDecideWhichPairsAreFilled)
{
    const double circle40 = Pi * 40 * 40;
    // The cases share one renderer and run in order. The last two are meaningful only because they
    // follow a case that set both flags. In the half outside cases the circle is centred on the
    // region's left edge, so the half cut from the region equals the half added beyond it and the
    // area stays 140 * 160 = 22400.
    const std::vector<ClipCase> cases{
        {"a contained circle always", nullptr, {{100, 100}, 40}, D2DRectangleF(20, 20, 180, 180), 160 * 160 - circle40},
        {"half outside: nothing by default", nullptr, {{40, 100}, 40}, D2DRectangleF(40, 20, 180, 180), 0},
        {"half outside: the symmetric difference with partial overlaps",
         System::gcnew<D2DGraphicsClipOptions>(false, true), {{40, 100}, 40}, D2DRectangleF(40, 20, 180, 180),
         140 * 160},
        {"disjoint: nothing with partial overlaps only", System::gcnew<D2DGraphicsClipOptions>(false, true),
         {{160, 160}, 20}, D2DRectangleF(20, 20, 120, 120), 0},
        {"disjoint: both with disjoint pairs", System::gcnew<D2DGraphicsClipOptions>(true, false),
         {{160, 160}, 20}, D2DRectangleF(20, 20, 120, 120), 100 * 100 + Pi * 20 * 20},
        {"disjoint: both with every pair", System::gcnew<D2DGraphicsClipOptions>(true, true), {{160, 160}, 20},
         D2DRectangleF(20, 20, 120, 120), 100 * 100 + Pi * 20 * 20},
        // Null after options were set clears both flags again.
        {"half outside: nothing after null options", nullptr, {{40, 100}, 40}, D2DRectangleF(40, 20, 180, 180), 0},
        {"disjoint: nothing after null options", nullptr, {{160, 160}, 20}, D2DRectangleF(20, 20, 120, 120), 0},
    };
    // No stroke width is set, as clipping fills areas and strokes nothing.
    const auto renderer = target->CreateD2DGraphicsRenderer(Brush(D2DColor::Code::Black), Style());
    for (const ClipCase& clip : cases) {
        SCOPED_TRACE(clip.name);
        // Called for null too, since skipping it would leave the previous case's flags in force.
        renderer->SetClipOptions(clip.options);
        Draw([&] { renderer->ClipCircle(clip.circle, clip.region); });
        // The extra 1 gives the cases that expect zero ink a tolerance at all.
        EXPECT_NEAR(InkedArea(Locked()), clip.area, clip.area * 0.01 + 1);
    }
    renderer->Dispose();
}

TEST_F(ManagedGraphicsRenderer, ARendererDrawsEveryShape)
{
    const auto renderer = target->CreateD2DGraphicsRenderer(Brush(D2DColor::Code::Black), Style());
    renderer->set_StrokeWidth(2.0f);
    auto triangle = System::gcnew<D2D::D2DManagedGraphicsRenderer::PointList>();
    // Legs of 40 and 40. The closing side, 40 * sqrt(2) or about 56.6, is not listed as a point
    // but counts in the expected length of about 136.6.
    for (const D2DPoint2F& point : {D2DPoint2F(20, 20), D2DPoint2F(60, 20), D2DPoint2F(60, 60)})
        triangle->Add(point);
    struct ShapeCase {
        const char* name;
        std::function<void()> draw;
        double length; // of the outline
    };
    const std::vector<ShapeCase> cases{
        {"rectangle", [&] { renderer->DrawRectangle(D2DRectangleF(20, 20, 120, 70)); }, 300},
        {"circle", [&] { renderer->DrawCircle({{100, 100}, 50}); }, 2 * Pi * 50},
        {"ellipse", [&] { renderer->DrawEllipse({{100, 100}, 50, 50}); }, 2 * Pi * 50},
        {"closed polyline", [&] { renderer->DrawPolyLine(triangle); }, 80 + 40 * std::numbers::sqrt2},
        {"half-circle arc",
         [&] {
             // Radii of 50 over a chord of 100 leave exactly half a circle, about 157 long.
             renderer->DrawArc(D2D::Types::D2DArcSegment({50, 100}, {150, 100}, {50, 50}, 180.0f,
                                                         D2D::Types::D2DArcSegment::SweepDirectionOption::Clockwise));
         },
         Pi * 50},
    };
    for (const ShapeCase& shape : cases) {
        SCOPED_TRACE(shape.name);
        Draw(shape.draw);
        // Ink is roughly the width of 2 times the length: the rectangle gives 600, with 22 allowed
        // for corners and antialiasing.
        EXPECT_NEAR(InkedArea(Locked()), 2 * shape.length, 2 * shape.length * 0.03 + 4);
    }
    renderer->Dispose();
}
