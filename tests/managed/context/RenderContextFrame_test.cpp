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
#include <vector>

using namespace DrawingTesting;
using Implementation::COM::Interface;
using Implementation::D2D::RenderTargets::RenderTarget;
using testing::_;

namespace {

// One frame operation, what Direct2D answers it, and what the render context returns.
struct Step {
    enum Kind { Begin, End, Flush } kind;
    HRESULT platformResult = S_OK;
    bool returns = true;
};

struct FrameCase {
    const char* name;
    std::vector<Step> steps;
    int platformBeginDraws;
    int platformEndDraws;
    int platformFlushes;
};

const std::vector<FrameCase> FrameCases{
    {"a new context ends and flushes nothing", {{Step::End, S_OK, false}, {Step::Flush, S_OK, false}}, 0, 0, 0},
    {"two BeginDraw calls reach Direct2D once", {{Step::Begin}, {Step::Begin}, {Step::End}}, 1, 1, 0},
    {"a successful EndDraw closes the frame", {{Step::Begin}, {Step::End}, {Step::End, S_OK, false}}, 1, 1, 0},
    {"Flush keeps the frame open", {{Step::Begin}, {Step::Flush}, {Step::Begin}, {Step::End}}, 1, 1, 1},
    {"a lost target keeps the frame open",
     {{Step::Begin}, {Step::End, D2DERR_RECREATE_TARGET}, {Step::Begin}, {Step::End}, {Step::End, S_OK, false}},
     1,
     2,
     0},
    {"a lost target in Flush keeps the frame open",
     {{Step::Begin}, {Step::Flush, D2DERR_RECREATE_TARGET}, {Step::End}},
     1,
     1,
     1},
};

using MockRenderTarget = Testing::MockRenderTargetOf<ID2D1RenderTarget>;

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
        return true;
    case Step::End:
        return target.EndDraw();
    case Step::Flush:
        return target.Flush();
    }
    return false;
}

// A render context over the double, without a graphics context: frames need none.
System::ref<D2DRenderContext> OverDouble(MockRenderTarget& platform)
{
    auto native = std::make_unique<RenderTarget>(Interface<ID2D1RenderTarget>(&platform));
    return System::gcnew<D2DRenderContext>(nullptr, Utility::AdoptNative(std::move(native)));
}

struct FaultCase {
    const char* method;
    HRESULT fault;
    bool (D2DRenderContext::*operation)();
    std::optional<System::String> failure; // the exception's message; none when the call returns true
};

const std::vector<FaultCase> FaultCases{
    {"ID2D1RenderTarget::EndDraw", D2DERR_RECREATE_TARGET, &D2DRenderContext::EndDraw, std::nullopt},
    {"ID2D1RenderTarget::EndDraw", E_FAIL, &D2DRenderContext::EndDraw, u"D2DRenderContext::EndDraw::Error"},
    {"ID2D1RenderTarget::EndDraw", D2DERR_WRONG_STATE, &D2DRenderContext::EndDraw, u"D2DRenderContext::EndDraw::Error"},
    {"ID2D1RenderTarget::Flush", D2DERR_RECREATE_TARGET, &D2DRenderContext::Flush, std::nullopt},
    {"ID2D1RenderTarget::Flush", E_OUTOFMEMORY, &D2DRenderContext::Flush, u"D2DRenderContext::Flush::Error"},
};

} // namespace

TEST(RenderContextFrames, FollowTheFrameTableOverADouble)
{
    for (const FrameCase& frameCase : FrameCases) {
        SCOPED_TRACE(frameCase.name);
        MockRenderTarget platform;
        {
            const auto target = OverDouble(platform);
            std::deque<HRESULT> endResults;
            std::deque<HRESULT> flushResults;
            for (const Step& step : frameCase.steps)
                (step.kind == Step::End ? endResults : flushResults).push_back(step.platformResult);
            EXPECT_CALL(platform, BeginDraw()).Times(frameCase.platformBeginDraws);
            ON_CALL(platform, EndDraw(_, _)).WillByDefault([&](auto, auto) { return Next(endResults); });
            ON_CALL(platform, Flush(_, _)).WillByDefault([&](auto, auto) { return Next(flushResults); });
            EXPECT_CALL(platform, EndDraw(_, _)).Times(frameCase.platformEndDraws);
            EXPECT_CALL(platform, Flush(_, _)).Times(frameCase.platformFlushes);
            for (const Step& step : frameCase.steps)
                EXPECT_EQ(Perform(*target, step.kind), step.returns);
            target->Dispose();
        }
        EXPECT_EQ(platform.references, 0);
    }
}

TEST_F(DrawingTest, FrameFailuresFromTheStandInFollowTheFrameTable)
{
    for (const FaultCase& faultCase : FaultCases) {
        SCOPED_TRACE(testing::Message() << faultCase.method << " 0x" << std::hex << faultCase.fault);
        target->BeginDraw();
        StandIn::Diagnostics::FailNext(faultCase.method, faultCase.fault);
        if (faultCase.failure)
            Testing::ExpectManagedFailure<System::InvalidOperationException>(
                [&] { ((*target).*faultCase.operation)(); }, *faultCase.failure);
        else
            EXPECT_TRUE(((*target).*faultCase.operation)());
        // The frame is still open: the next EndDraw reaches Direct2D and closes it.
        EXPECT_TRUE(target->EndDraw());
        EXPECT_FALSE(target->EndDraw());
    }
}
