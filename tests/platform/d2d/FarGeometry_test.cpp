// Geometry far beyond the target and calls given values that are not finite, measured on the pixels
// of a 64 x 64 target against their analytic areas.
#include <support/D2DPlatformTest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace Testing;

constexpr UINT Side = 64;
const double Root2 = std::sqrt(2.0);
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// A case's test is named by the case.
template <class Case>
std::string NameOf(const testing::TestParamInfo<Case>& param)
{
    return param.param.name;
}

class FarGeometry : public D2DPlatformTest {
protected:
    Canvas Open() const { return D2DPlatformTest::Open(GUID_WICPixelFormat32bppPBGRA, Side, Side); }
    Reference<ID2D1StrokeStyle> Style(D2D1_CAP_STYLE cap, const std::vector<FLOAT>& dashes = {},
                                      FLOAT offset = 0) const
    {
        return MakeStyle(D2D1::StrokeStyleProperties(cap, cap, cap, D2D1_LINE_JOIN_MITER, 10.0f,
                                                     dashes.empty() ? D2D1_DASH_STYLE_SOLID : D2D1_DASH_STYLE_CUSTOM,
                                                     offset),
                         dashes);
    }
};

struct FarLine {
    const char* name;
    D2D1_POINT_2F from, to;
    FLOAT width;
    D2D1_CAP_STYLE cap;
    std::vector<FLOAT> dashes; // in widths
    double area;               // of the line's part within the target
};

class FarLines : public FarGeometry, public testing::WithParamInterface<FarLine> {};

TEST_P(FarLines, DrawTheirVisiblePart)
{
    const FarLine& line = GetParam();
    Canvas canvas = Open();
    const auto style = Style(line.cap, line.dashes);
    canvas.Target()->DrawLine(line.from, line.to, canvas.White(), line.width, style.get());
    EXPECT_NEAR(canvas.Finish().Coverage(), line.area, 1 + line.area * 0.005);
}

// A 2-wide diagonal band from the target's corner to (56, 56), and one across the whole target.
const double DiagonalTo56 = 2 * 56 * Root2 - 1;
const double DiagonalAcross = 2 * 64 * Root2 - 2;

const FarLine farLines[] = {
    {"HorizontalAt1e7", {-1e7f, 32}, {1e7f, 32}, 2, D2D1_CAP_STYLE_FLAT, {}, 128},
    {"HorizontalAt1e15", {-1e15f, 32}, {1e15f, 32}, 2, D2D1_CAP_STYLE_FLAT, {}, 128},
    {"HorizontalAt1e30", {-1e30f, 32}, {1e30f, 32}, 2, D2D1_CAP_STYLE_ROUND, {}, 128},
    {"DiagonalFrom1e7", {-1e7f, -1e7f}, {56, 56}, 2, D2D1_CAP_STYLE_FLAT, {}, DiagonalTo56},
    {"DiagonalFrom1e15", {-1e15f, -1e15f}, {56, 56}, 2, D2D1_CAP_STYLE_FLAT, {}, DiagonalTo56},
    {"DiagonalFrom1e30", {-1e30f, -1e30f}, {56, 56}, 2, D2D1_CAP_STYLE_FLAT, {}, DiagonalTo56},
    {"DiagonalAcross1e30", {-1e30f, -1e30f}, {1e30f, 1e30f}, 2, D2D1_CAP_STYLE_SQUARE, {}, DiagonalAcross},
    {"TriangleCappedAt1e7", {-1e7f, 32}, {32, 32}, 2, D2D1_CAP_STYLE_TRIANGLE, {}, 64 + 1},
    {"DashedAt8e6", {-8e6f, 32}, {8e6f, 32}, 2, D2D1_CAP_STYLE_FLAT, {1, 1}, 64},
    {"DashedAt1e15", {-1e15f, 32}, {1e15f, 32}, 2, D2D1_CAP_STYLE_FLAT, {1, 1}, 64},
    // Sixteen dashes on [4k, 4k + 2], each with two caps of 1 (one of the first and the next lost).
    {"TriangleDashedAt1e7", {-1e7f, 32}, {1e7f, 32}, 2, D2D1_CAP_STYLE_TRIANGLE, {1, 1}, 64 + 32},
    {"MillionWideAt1e7", {-1e7f, 32}, {1e7f, 32}, 1e6f, D2D1_CAP_STYLE_FLAT, {}, 64 * 64},
    // Its lower edge runs along y = 32.
    {"MillionWideEdgeAt1e7", {-1e7f, -499968}, {1e7f, -499968}, 1e6f, D2D1_CAP_STYLE_FLAT, {}, 64 * 32},
    {"MillionWideSquareCapped", {-1e7f, -499968}, {1e7f, -499968}, 1e6f, D2D1_CAP_STYLE_SQUARE, {}, 64 * 32},
    // Dashes of a million from 1.05e7 before the target: one runs from -5e5 to 5e5.
    {"MillionWideDashed", {-1.05e7f, 32}, {1e7f, 32}, 1e6f, D2D1_CAP_STYLE_FLAT, {1, 1}, 64 * 64},
    {"MillionWideInAGap", {-1.1e7f, 32}, {1e7f, 32}, 1e6f, D2D1_CAP_STYLE_FLAT, {1, 1}, 0},
};

INSTANTIATE_TEST_SUITE_P(Lines, FarLines, testing::ValuesIn(farLines),
                         NameOf<FarLine>);

struct Phase {
    const char* name;
    FLOAT start;        // the line's first x, the pattern starting there; it ends as far the other way
    D2D1_CAP_STYLE cap; // flat lets Cairo stroke what lies near the target
    double gap;         // the coverage of a pixel of the gaps, which triangle caps reach into
    double covered;     // from x = 4 to 60
};

class DashPhases : public FarGeometry, public testing::WithParamInterface<Phase> {};

// Dashes of 2 on, 2 off from the start: a start one before a multiple of 4 puts them on [4k - 1, 4k + 1].
TEST_P(DashPhases, KeepThePhaseOfWhatWasCutAway)
{
    Canvas canvas = Open();
    const auto style = Style(GetParam().cap, {1, 1});
    canvas.Target()->DrawLine({GetParam().start, 32}, {-GetParam().start, 32}, canvas.White(), 2, style.get());
    const Picture picture = canvas.Finish();
    EXPECT_NEAR(picture.Coverage(4, 0, 60, Side), GetParam().covered, 1);
    for (UINT x = 4; x < 60; ++x)
        EXPECT_NEAR(picture.Blue(x, 32), x % 4 == 0 || x % 4 == 3 ? 1 : GetParam().gap, 0.01) << x;
}

const Phase phases[] = {
    // A triangle cap reaching 1 into a gap covers half of the pixels beside its dash.
    {"NearWithCairo", -4e3f - 1, D2D1_CAP_STYLE_FLAT, 0, 56},
    {"NearWithTheEngine", -4e3f - 1, D2D1_CAP_STYLE_TRIANGLE, 0.5, 56 + 28},
    {"FarWithFlatCaps", -1e7f - 1, D2D1_CAP_STYLE_FLAT, 0, 56},
    {"FarWithTriangleCaps", -1e7f - 1, D2D1_CAP_STYLE_TRIANGLE, 0.5, 56 + 28},
};

INSTANTIATE_TEST_SUITE_P(Starts, DashPhases, testing::ValuesIn(phases),
                         NameOf<Phase>);

// The rectangle from (8, 8) to ten million, 2 wide: its start, the corner (8, 8), shows, so the side
// that comes back to it and the one leaving it still meet in a miter there.
TEST_F(FarGeometry, ARectangleCutByTheBandStillJoinsAtItsStart)
{
    struct Case {
        const char* name;
        std::vector<FLOAT> dashes;
        FLOAT offset;
    } const cases[] = {
        {"solid", {}, 0},
        // 6 on, 2 off from 2 into the pattern: the perimeter is a whole number of periods, so a dash
        // runs through the corner; along the top the dashes cover x from 8 to 12, 14 to 20, ...
        {"dashed", {3, 1}, 1},
    };
    const D2D1_RECT_F rectangle{8, 8, 1e7f, 56};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas = Open();
        const auto style = Style(D2D1_CAP_STYLE_FLAT, c.dashes, c.offset);
        canvas.Target()->DrawRectangle(&rectangle, canvas.White(), 2, style.get());
        const Picture picture = canvas.Finish();
        EXPECT_DOUBLE_EQ(picture.Blue(7, 7), 1);
        EXPECT_DOUBLE_EQ(picture.Blue(10, 7), 1);
        EXPECT_DOUBLE_EQ(picture.Blue(12, 7), c.dashes.empty() ? 1 : 0);
        if (c.dashes.empty()) {
            EXPECT_NEAR(picture.Coverage(), 2 * 57 * 2 + 46 * 2, 1);
        }
    }
}

TEST_F(FarGeometry, AScaledLineIsCutUnderTheTransform)
{
    Canvas canvas = Open();
    const D2D1_MATRIX_3X2_F scaled = D2D1::Matrix3x2F::Scale(2, 2);
    canvas.Target()->SetTransform(&scaled);
    canvas.Target()->DrawLine({-1e15f, 16}, {1e15f, 16}, canvas.White(), 1, nullptr);
    EXPECT_NEAR(canvas.Finish().Coverage(), 128, 1);
}

struct FarFill {
    const char* name;
    void (*fill)(ID2D1RenderTarget*, ID2D1Factory*, ID2D1Brush*);
    double area;
};

class FarFills : public FarGeometry, public testing::WithParamInterface<FarFill> {};

TEST_P(FarFills, FillTheirVisiblePart)
{
    Canvas canvas = Open();
    GetParam().fill(canvas.Target(), Direct2D(), canvas.White());
    EXPECT_NEAR(canvas.Finish().Coverage(), GetParam().area, 1 + GetParam().area * 0.005);
}

void FillRectangle(ID2D1RenderTarget* target, ID2D1Brush* brush, D2D1_RECT_F rect)
{
    target->FillRectangle(&rect, brush);
}

void FillEllipse(ID2D1RenderTarget* target, ID2D1Brush* brush, D2D1_ELLIPSE ellipse)
{
    target->FillEllipse(&ellipse, brush);
}

// The triangle below the diagonal of the target, its corners 1e30 away.
void FillHalfPlane(ID2D1RenderTarget* target, ID2D1Factory* factory, ID2D1Brush* brush)
{
    const auto path = WritePath(factory, [](ID2D1GeometrySink* sink) {
        sink->BeginFigure({-1e30f, -1e30f}, D2D1_FIGURE_BEGIN_FILLED);
        sink->AddLine({1e30f, 1e30f});
        sink->AddLine({-1e30f, 1e30f});
        sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    });
    target->FillGeometry(path.get(), brush, nullptr);
}

// A ring: a circle of 1e15 with one of 1e7 cut from it whose edge runs through the target's middle.
void FillRing(ID2D1RenderTarget* target, ID2D1Factory* factory, ID2D1Brush* brush)
{
    Reference<ID2D1EllipseGeometry> outer, inner;
    const D2D1_ELLIPSE outerEllipse{{32, 32}, 1e15f, 1e15f}, innerEllipse{{32, 32 + 1e7f}, 1e7f, 1e7f};
    ASSERT_EQ(factory->CreateEllipseGeometry(&outerEllipse, outer.Receive()), S_OK);
    ASSERT_EQ(factory->CreateEllipseGeometry(&innerEllipse, inner.Receive()), S_OK);
    ID2D1Geometry* both[] = {outer.get(), inner.get()};
    Reference<ID2D1GeometryGroup> ring;
    ASSERT_EQ(factory->CreateGeometryGroup(D2D1_FILL_MODE_ALTERNATE, both, 2, ring.Receive()), S_OK);
    target->FillGeometry(ring.get(), brush, nullptr);
}

const FarFill farFills[] = {
    {"LeftHalfTo1e30", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         FillRectangle(t, b, {-1e30f, -1e30f, 32, 1e30f});
     }, 2048},
    {"MiddleRowsTo1e15", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         FillRectangle(t, b, {-1e15f, 16, 1e15f, 48});
     }, 2048},
    {"EllipseOf1e30", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         FillEllipse(t, b, {{32, 32}, 1e30f, 1e30f});
     }, 4096},
    // The circle's top runs 32 below the target's top, curving by 5e-5 over the target.
    {"CircleOf1e7EdgeAcross", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         FillEllipse(t, b, {{32, 32 + 1e7f}, 1e7f, 1e7f});
     }, 2048},
    {"TriangleOf1e30", FillHalfPlane, 2048},
    {"RingOf1e15", FillRing, 2048},
};

INSTANTIATE_TEST_SUITE_P(Fills, FarFills, testing::ValuesIn(farFills),
                         NameOf<FarFill>);

struct NotFinite {
    const char* name;
    void (*draw)(ID2D1RenderTarget*, ID2D1Factory*, ID2D1Brush*);
};

class NotFiniteCalls : public FarGeometry, public testing::WithParamInterface<NotFinite> {};

// The call draws nothing and records E_INVALIDARG; the calls around it draw as ever.
TEST_P(NotFiniteCalls, DrawNothingAndAreReportedAtEndDraw)
{
    Canvas canvas = Open();
    ID2D1RenderTarget* target = canvas.Target();
    const D2D1_RECT_F before{0, 0, 64, 16}, after{0, 48, 64, 64};
    target->FillRectangle(&before, canvas.White());
    GetParam().draw(target, Direct2D(), canvas.White());
    target->FillRectangle(&after, canvas.White());
    EXPECT_EQ(target->EndDraw(), E_INVALIDARG);
    const Picture picture = Read(canvas.Bitmap());
    EXPECT_DOUBLE_EQ(picture.Coverage(0, 0, Side, 16), 64 * 16);
    EXPECT_DOUBLE_EQ(picture.Coverage(0, 16, Side, 48), 0);
    EXPECT_DOUBLE_EQ(picture.Coverage(0, 48, Side, Side), 64 * 16);
}

// A path geometry of one figure from (8, 32) through the point, to (56, 32).
void DrawPathThrough(ID2D1RenderTarget* target, ID2D1Factory* factory, ID2D1Brush* brush, D2D1_POINT_2F point)
{
    const auto path = WritePath(factory, [&](ID2D1GeometrySink* sink) {
        sink->BeginFigure({8, 32}, D2D1_FIGURE_BEGIN_FILLED);
        sink->AddLine(point);
        sink->AddLine({56, 32});
        sink->EndFigure(D2D1_FIGURE_END_OPEN);
    });
    target->DrawGeometry(path.get(), brush, 2, nullptr);
}

// An arc from (8, 32) to (56, 32) of the radius.
void DrawArc(ID2D1RenderTarget* target, ID2D1Factory* factory, ID2D1Brush* brush, FLOAT radius)
{
    const auto path = WritePath(factory, [&](ID2D1GeometrySink* sink) {
        sink->BeginFigure({8, 32}, D2D1_FIGURE_BEGIN_HOLLOW);
        const D2D1_ARC_SEGMENT arc{{56, 32}, {radius, radius}, 0, D2D1_SWEEP_DIRECTION_CLOCKWISE, D2D1_ARC_SIZE_SMALL};
        sink->AddArc(&arc);
        sink->EndFigure(D2D1_FIGURE_END_OPEN);
    });
    target->DrawGeometry(path.get(), brush, 2, nullptr);
}

void FillPathThrough(ID2D1RenderTarget* target, ID2D1Factory* factory, ID2D1Brush* brush, D2D1_POINT_2F point)
{
    const auto path = WritePath(factory, [&](ID2D1GeometrySink* sink) {
        sink->BeginFigure({8, 20}, D2D1_FIGURE_BEGIN_FILLED);
        sink->AddLine(point);
        sink->AddLine({56, 40});
        sink->EndFigure(D2D1_FIGURE_END_CLOSED);
    });
    target->FillGeometry(path.get(), brush, nullptr);
}

void DrawBitmapInto(ID2D1RenderTarget* target, D2D1_RECT_F destination)
{
    Reference<ID2D1Bitmap> bitmap;
    const D2D1_BITMAP_PROPERTIES properties =
        D2D1::BitmapProperties(D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED));
    const UINT32 white[4] = {0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff};
    ASSERT_EQ(target->CreateBitmap({2, 2}, white, 8, &properties, bitmap.Receive()), S_OK);
    target->DrawBitmap(bitmap.get(), &destination, 1.0f, D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR, nullptr);
}

const NotFinite notFinite[] = {
    {"LineFromNaN", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         t->DrawLine({NaN, 32}, {56, 32}, b, 2, nullptr);
     }},
    {"LineToInfinity", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         t->DrawLine({8, 32}, {Inf, 32}, b, 2, nullptr);
     }},
    {"LineOfNaNWidth", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         t->DrawLine({8, 32}, {56, 32}, b, NaN, nullptr);
     }},
    {"LineOfInfiniteWidth", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         t->DrawLine({8, 32}, {56, 32}, b, Inf, nullptr);
     }},
    {"RectangleToNaN", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         const D2D1_RECT_F r{8, 20, NaN, 40};
         t->DrawRectangle(&r, b, 2, nullptr);
     }},
    {"FilledRectangleFromMinusInfinity", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         const D2D1_RECT_F r{-Inf, 20, 56, 40};
         t->FillRectangle(&r, b);
     }},
    {"RoundedRectangleOfInfiniteRadius", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         const D2D1_ROUNDED_RECT r{{8, 20, 56, 40}, Inf, 4};
         t->DrawRoundedRectangle(&r, b, 2, nullptr);
     }},
    {"FilledRoundedRectangleOfNaNRadius", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         const D2D1_ROUNDED_RECT r{{8, 20, 56, 40}, 4, NaN};
         t->FillRoundedRectangle(&r, b);
     }},
    {"EllipseOfNaNRadius", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         const D2D1_ELLIPSE e{{32, 32}, NaN, 8};
         t->DrawEllipse(&e, b, 2, nullptr);
     }},
    {"FilledEllipseOfInfiniteRadius", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         const D2D1_ELLIPSE e{{32, 32}, 8, Inf};
         t->FillEllipse(&e, b);
     }},
    {"EllipseAtNaN", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush* b) {
         const D2D1_ELLIPSE e{{NaN, 32}, 8, 8};
         t->DrawEllipse(&e, b, 2, nullptr);
     }},
    {"GeometryThroughNaN", [](ID2D1RenderTarget* t, ID2D1Factory* f, ID2D1Brush* b) {
         DrawPathThrough(t, f, b, {32, NaN});
     }},
    {"GeometryThroughInfinity", [](ID2D1RenderTarget* t, ID2D1Factory* f, ID2D1Brush* b) {
         DrawPathThrough(t, f, b, {Inf, 20});
     }},
    {"ArcOfNaNRadius", [](ID2D1RenderTarget* t, ID2D1Factory* f, ID2D1Brush* b) { DrawArc(t, f, b, NaN); }},
    {"ArcOfInfiniteRadius", [](ID2D1RenderTarget* t, ID2D1Factory* f, ID2D1Brush* b) { DrawArc(t, f, b, Inf); }},
    {"FilledGeometryThroughNaN", [](ID2D1RenderTarget* t, ID2D1Factory* f, ID2D1Brush* b) {
         FillPathThrough(t, f, b, {NaN, 30});
     }},
    {"BitmapIntoNaN", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush*) {
         DrawBitmapInto(t, {8, 20, 56, NaN});
     }},
    {"BitmapIntoInfinity", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush*) {
         DrawBitmapInto(t, {8, 20, Inf, 40});
     }},
    {"ClipToNaNAroundALine", [](ID2D1RenderTarget* t, ID2D1Factory*, ID2D1Brush*) {
         // The clip is refused and pushed as none, so its pop matches; nothing is drawn inside it.
         const D2D1_RECT_F clip{NaN, 0, 64, 64};
         t->PushAxisAlignedClip(&clip, D2D1_ANTIALIAS_MODE_ALIASED);
         t->PopAxisAlignedClip();
     }},
};

INSTANTIATE_TEST_SUITE_P(Calls, NotFiniteCalls, testing::ValuesIn(notFinite),
                         NameOf<NotFinite>);

// Outside a frame, a call given such a value is drawing out of state, as any other call there.
TEST_F(FarGeometry, ANotFiniteCallOutsideAFrameIsOutOfState)
{
    const Reference<IWICBitmap> bitmap = MakeBitmap(Side, Side, GUID_WICPixelFormat32bppPBGRA);
    const auto target = MakeTarget(bitmap.get());
    const auto brush = MakeBrush(target.get(), {1, 1, 1, 1});
    target->DrawLine({NaN, 0}, {1, 1}, brush.get(), 1, nullptr);
    target->BeginDraw();
    EXPECT_EQ(target->EndDraw(), D2DERR_WRONG_STATE);
}

} // namespace
