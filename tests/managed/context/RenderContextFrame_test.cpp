// The render context's frame rules: which calls reach Direct2D, what EndDraw and Flush return and
// when the frame stays open.
#include "support/D2DMocks.h"
#include "support/DrawingTest.h"
#include "support/ManagedFailure.h"

#include "native/d2d/rendertargets/RenderTarget.h"

#include <standin/Diagnostics.h>

#include <System/InvalidOperationException.h>

#include <gmock/gmock.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

using namespace DrawingTesting;
using Implementation::COM::Interface;
using Implementation::D2D::RenderTargets::RenderTarget;
using testing::_;

namespace {

class RenderContextFramesOnTheStandIn : public DrawingTest {};

// One frame operation, what Direct2D answers it, and what the render context does.
struct Step {
    enum Kind { Begin, End, Flush } kind;
    // Used only by the mock path, and only for End and Flush; a Begin step ignores it.
    HRESULT platformResult = S_OK;
    enum Outcome { ReturnsTrue, ReturnsFalse, Raises } outcome = ReturnsTrue;
};

// The three counts are the calls that must arrive at the platform, which can be fewer than the
// steps of that kind.
struct FrameCase {
    const char* name;
    std::vector<Step> steps;
    int platformBeginDraws;
    int platformEndDraws;
    int platformFlushes;
};

// In "a lost target keeps the frame open", the first End returns true but closes nothing, so the
// second Begin is swallowed and the second End reaches the platform. The last End finds no frame:
// one BeginDraw and two EndDraw calls arrive from five steps.
const std::vector<FrameCase> FrameCases{
    {"a new context ends and flushes nothing",
     {{Step::End, S_OK, Step::ReturnsFalse}, {Step::Flush, S_OK, Step::ReturnsFalse}},
     0,
     0,
     0},
    {"two BeginDraw calls reach Direct2D once", {{Step::Begin}, {Step::Begin}, {Step::End}}, 1, 1, 0},
    {"a successful EndDraw closes the frame",
     {{Step::Begin}, {Step::End}, {Step::End, S_OK, Step::ReturnsFalse}},
     1,
     1,
     0},
    {"Flush keeps the frame open", {{Step::Begin}, {Step::Flush}, {Step::Begin}, {Step::End}}, 1, 1, 1},
    {"a lost target keeps the frame open",
     {{Step::Begin},
      {Step::End, D2DERR_RECREATE_TARGET},
      {Step::Begin},
      {Step::End},
      {Step::End, S_OK, Step::ReturnsFalse}},
     1,
     2,
     0},
    {"a lost target leaves the next EndDraw reaching Direct2D",
     {{Step::Begin}, {Step::End, D2DERR_RECREATE_TARGET}, {Step::End}, {Step::End, S_OK, Step::ReturnsFalse}},
     1,
     2,
     0},
    {"a lost target in Flush keeps the frame open",
     {{Step::Begin}, {Step::Flush, D2DERR_RECREATE_TARGET}, {Step::End}},
     1,
     1,
     1},
    {"a failed EndDraw closes the frame",
     {{Step::Begin},
      {Step::End, E_FAIL, Step::Raises},
      {Step::End, S_OK, Step::ReturnsFalse},
      {Step::Begin},
      {Step::End}},
     2,
     2,
     0},
    {"a failed Flush keeps the frame open",
     {{Step::Begin}, {Step::Flush, E_FAIL, Step::Raises}, {Step::End}},
     1,
     1,
     1},
};

using MockRenderTarget = Testing::MockRenderTargetOf<ID2D1RenderTarget>;

// Takes the oldest scripted result. The queue must not be empty, since front() on an empty deque
// is undefined.
HRESULT Next(std::deque<HRESULT>& results)
{
    const HRESULT result = results.front();
    results.pop_front();
    return result;
}

bool Perform(D2DRenderContext& target, Step::Kind kind)
{
    switch (kind) {
    case Step::Begin:
        target.BeginDraw();
        // BeginDraw returns nothing; true matches the default outcome of a Begin step.
        return true;
    case Step::End:
        return target.EndDraw();
    case Step::Flush:
        return target.Flush();
    }
    return false;
}

void ExpectOutcome(D2DRenderContext& target, const Step& step)
{
    if (step.outcome != Step::Raises) {
        EXPECT_EQ(Perform(target, step.kind), step.outcome == Step::ReturnsTrue);
        return;
    }
    // The returned bool does not matter here, as an exception is expected. Any kind but Flush gets
    // the EndDraw text, so Raises suits only End and Flush steps.
    Testing::ExpectManagedFailure<System::InvalidOperationException>(
        [&] { Perform(target, step.kind); },
        step.kind == Step::Flush ? u"D2DRenderContext::Flush::Error" : u"D2DRenderContext::EndDraw::Error");
}

// A render context over the double, without a graphics context: frames need none.
System::ref<D2DRenderContext> OverDouble(MockRenderTarget& platform)
{
    // The mock lives on the test's stack, so the reference held through this wrapper must be
    // released before the mock goes out of scope.
    auto native = std::make_unique<RenderTarget>(Interface<ID2D1RenderTarget>(&platform));
    return System::gcnew<D2DRenderContext>(nullptr, Utility::AdoptNative(std::move(native)));
}

struct FaultCase {
    const char* method;
    HRESULT fault;
    // A member pointer lets one loop call either EndDraw or Flush.
    bool (D2DRenderContext::*operation)();
    std::optional<System::String> failure; // the exception's message; none when the call returns true
    Step::Outcome next; // of the EndDraw that follows
};

// A failed EndDraw has closed the frame; a lost target keeps it open, though the stand-in's frame
// ended, so the next EndDraw reports the wrong state; Flush keeps it open whatever it answers.
const std::vector<FaultCase> FaultCases{
    {"ID2D1RenderTarget::EndDraw", D2DERR_RECREATE_TARGET, &D2DRenderContext::EndDraw, std::nullopt,
     Step::Raises},
    {"ID2D1RenderTarget::EndDraw", E_FAIL, &D2DRenderContext::EndDraw, u"D2DRenderContext::EndDraw::Error",
     Step::ReturnsFalse},
    {"ID2D1RenderTarget::EndDraw", D2DERR_WRONG_STATE, &D2DRenderContext::EndDraw, u"D2DRenderContext::EndDraw::Error",
     Step::ReturnsFalse},
    {"ID2D1RenderTarget::Flush", D2DERR_RECREATE_TARGET, &D2DRenderContext::Flush, std::nullopt,
     Step::ReturnsTrue},
    {"ID2D1RenderTarget::Flush", E_OUTOFMEMORY, &D2DRenderContext::Flush, u"D2DRenderContext::Flush::Error",
     Step::ReturnsTrue},
};

// A black line from (40, 100) to (160, 100), 10 wide with flat caps: the rectangle (40, 95)-(160, 105).
constexpr double LineArea = 120.0 * 10.0;
const Box LineBox{40, 95, 160, 105};

void DrawTheLine(D2DRenderContext& target, const System::ref<D2D::D2DSolidColorBrush>& brush,
                 const System::ref<D2D::D2DStrokeStyle>& style)
{
    target.DrawLine(D2DLine2F({40, 100}, {160, 100}), brush, style, 10.0f);
}

// What a mistake may use.
struct Tools {
    // The target and the bitmap are borrowed from the fixture, so a Tools must not outlive the
    // test that fills it.
    D2DRenderContext& target;
    WIC::WICBitmap& bitmap;
    System::ref<D2D::D2DSolidColorBrush> brush;
    System::ref<D2D::D2DStrokeStyle> style;
};

// A mistake that makes the frame's EndDraw fail: the calls up to that EndDraw.
struct Mistake {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so whatever a mistake needs
    // has to come through Tools.
    void (*make)(const Tools& tools);
};

constexpr auto NearestNeighbor = D2DRenderContext::BitmapInterpolationMode::NearestNeighbor;

// Every entry must leave a frame open, because an EndDraw without one returns false instead of
// raising. Calls made outside a frame raise nothing themselves; their error is held back and
// surfaces in the EndDraw of the frame begun after them.
const Mistake Mistakes[] = {
    {"PopWithoutPush",
     [](const Tools& t) {
         t.target.BeginDraw();
         t.target.PopAxisAlignedClip();
     }},
    {"DrawOutsideAFrame",
     [](const Tools& t) {
         DrawTheLine(t.target, t.brush, t.style);
         t.target.BeginDraw();
     }},
    {"ClearOutsideAFrame",
     [](const Tools& t) {
         t.target.Clear(System::gcnew<D2DColor>(D2DColor::Code::White));
         t.target.BeginDraw();
     }},
    {"ClipOutsideAFrame",
     [](const Tools& t) {
         t.target.ClipCircle({{100, 100}, 40}, D2DRectangleF(20, 20, 180, 180), t.brush);
         t.target.BeginDraw();
     }},
    {"PixelDataOutsideAFrame",
     [](const Tools& t) {
         // 16 bytes at stride 8 satisfy the buffer checks for 2 x 2 pixels, so only the missing
         // frame is wrong. A short buffer would raise here, before EndDraw.
         t.target.DrawPixelData(System::gcnew<System::array<std::uint8_t>>(16), 8, {2, 2},
                                D2DRectangleF(0, 0, 10, 10), System::gcnew<D2D::Types::D2DPixelFormat>(), 1.0f,
                                NearestNeighbor);
         t.target.BeginDraw();
     }},
    {"AntiAliasModeOutOfRange",
     [](const Tools& t) {
         t.target.BeginDraw();
         // Direct2D defines only the modes 0 and 1. The setter does not raise for 2; the failure
         // appears in EndDraw.
         t.target.set_AntiAliasMode(static_cast<D2DRenderContext::AntiAliasModeType>(2));
     }},
    {"FrameBegunOnALockedBitmap",
     [](const Tools& t) {
         // The lock covers the whole bitmap and is held only across BeginDraw. It is released
         // before EndDraw, which still fails, and the later frame can then use the bitmap.
         auto lock = t.bitmap.ReadLock(WIC::WICBitmap::LockRegion(0, 0, Side, Side));
         t.target.BeginDraw();
         t.bitmap.ReleaseLock(lock);
     }},
};

} // namespace

TEST(RenderContextFrames, FollowTheFrameTableOverADouble)
{
    for (const FrameCase& frameCase : FrameCases) {
        SCOPED_TRACE(frameCase.name);
        // A fresh mock for each case starts its counts at zero. It is declared after the trace and
        // so destroyed before it, which lets a count that falls short be reported under the case's
        // name.
        MockRenderTarget platform;
        {
            const auto target = OverDouble(platform);
            std::deque<HRESULT> endResults;
            std::deque<HRESULT> flushResults;
            // Queues a result even for steps that should not reach the platform. Such a result
            // stays in the queue for the next call of its kind, so it must equal that call's own;
            // in the table both are S_OK.
            for (const Step& step : frameCase.steps) {
                if (step.kind == Step::End)
                    endResults.push_back(step.platformResult);
                else if (step.kind == Step::Flush)
                    flushResults.push_back(step.platformResult);
            }
            EXPECT_CALL(platform, BeginDraw()).Times(frameCase.platformBeginDraws);
            // The expectations below set only counts, so these defaults supply the answers. The
            // queues are captured by reference and must outlive the calls.
            ON_CALL(platform, EndDraw(_, _)).WillByDefault([&](auto, auto) { return Next(endResults); });
            ON_CALL(platform, Flush(_, _)).WillByDefault([&](auto, auto) { return Next(flushResults); });
            EXPECT_CALL(platform, EndDraw(_, _)).Times(frameCase.platformEndDraws);
            EXPECT_CALL(platform, Flush(_, _)).Times(frameCase.platformFlushes);
            for (const Step& step : frameCase.steps)
                ExpectOutcome(*target, step);
            target->Dispose();
        }
        // Checked after the inner scope, once the context is disposed and its handle gone: no
        // reference to the mock may remain.
        EXPECT_EQ(platform.references, 0);
    }
}

TEST_F(RenderContextFramesOnTheStandIn, FrameFailuresFromTheStandInFollowTheFrameTable)
{
    const auto style = Style();
    // One target serves every case, so each has to leave its frame closed for the next.
    for (const FaultCase& faultCase : FaultCases) {
        SCOPED_TRACE(testing::Message() << faultCase.method << " 0x" << std::hex << faultCase.fault);
        target->BeginDraw();
        // Armed with the frame already open, since otherwise EndDraw or Flush would return false
        // without meeting the fault.
        StandIn::Diagnostics::FailNext(faultCase.method, faultCase.fault);
        if (faultCase.failure)
            Testing::ExpectManagedFailure<System::InvalidOperationException>(
                [&] { ((*target).*faultCase.operation)(); }, *faultCase.failure);
        else
            EXPECT_TRUE(((*target).*faultCase.operation)());
        // Shows whether the frame was still open. After E_FAIL from EndDraw it is closed and this
        // returns false; after a failed Flush it is open and this returns true.
        ExpectOutcome(*target, {Step::End, S_OK, faultCase.next});
        // Whatever happened, the next frame draws.
        Draw([&] { DrawTheLine(*target, black, style); });
        EXPECT_NEAR(InkedArea(Locked()), LineArea, 1.0);
    }
}

class FailedFrame : public DrawingTest, public testing::WithParamInterface<Mistake> {};

// The failed EndDraw raises its fixed message and has closed the frame: the next frame draws.
TEST_P(FailedFrame, IsFollowedByAFrameThatDraws)
{
    const auto style = Style();
    GetParam().make({*target, *bitmap, black, style});
    Testing::ExpectManagedFailure<System::InvalidOperationException>([&] { target->EndDraw(); },
                                                                    u"D2DRenderContext::EndDraw::Error");
    Draw([&] { DrawTheLine(*target, black, style); });
    // One copy of the pixels serves both checks: the area shows how much was inked, the box where.
    const RgbaImage drawn = Locked();
    EXPECT_NEAR(InkedArea(drawn), LineArea, 1.0);
    EXPECT_EQ(InkedBox(drawn), LineBox);
}

INSTANTIATE_TEST_SUITE_P(EveryMistake, FailedFrame, testing::ValuesIn(Mistakes),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });
