#include "native/d2d/rendertargets/BitmapRenderTarget.h"
#include "native/d2d/rendertargets/RenderTarget.h"

#include "support/ComFailure.h"
#include "support/D2DMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using Implementation::COM::Interface;
using Implementation::D2D::RenderTargets::BitmapRenderTarget;
using Implementation::D2D::RenderTargets::RenderTarget;
using testing::_;

namespace {

// One frame operation and, for EndDraw, what Direct2D answers.
struct Step {
    enum Kind { Begin, End, EndWithoutFrame, Flush } kind;
    HRESULT platformResult = S_OK;
};

struct FrameCase {
    const char* name;
    std::vector<Step> steps;
    int platformBeginDraws;
    int platformEndDraws;
};

const std::vector<FrameCase> FrameCases{
    {"EndDraw of a new target", {{Step::EndWithoutFrame}}, 0, 0},
    {"two BeginDraw calls reach Direct2D once", {{Step::Begin}, {Step::Begin}}, 1, 0},
    {"two complete frames", {{Step::Begin}, {Step::End}, {Step::Begin}, {Step::End}, {Step::EndWithoutFrame}}, 2, 2},
    {"a lost target keeps the frame open",
     {{Step::Begin}, {Step::End, D2DERR_RECREATE_TARGET}, {Step::Begin}, {Step::End}, {Step::EndWithoutFrame}},
     1,
     2},
    {"a failed EndDraw ends the frame",
     {{Step::Begin}, {Step::End, E_FAIL}, {Step::EndWithoutFrame}, {Step::Begin}, {Step::End}, {Step::EndWithoutFrame}},
     2,
     2},
    {"a wrong state ends the frame too",
     {{Step::Begin}, {Step::End, D2DERR_WRONG_STATE}, {Step::Begin}, {Step::End}},
     2,
     2},
    {"Flush inside a frame leaves it open", {{Step::Begin}, {Step::Flush}, {Step::Begin}, {Step::End}}, 1, 1},
    {"Flush outside a frame opens none", {{Step::Flush}, {Step::EndWithoutFrame}}, 0, 0},
};

// Runs every case on a fresh target of type Target over a fresh mock.
template <class Target, class Mock>
void RunFrameCases(const std::string& notStarted)
{
    for (const FrameCase& frameCase : FrameCases) {
        SCOPED_TRACE(frameCase.name);
        Mock platform;
        {
            Target target{Interface<typename Mock::InterfaceType>(&platform)};
            std::deque<HRESULT> endResults;
            for (const Step& step : frameCase.steps)
                if (step.kind == Step::End)
                    endResults.push_back(step.platformResult);
            EXPECT_CALL(platform, BeginDraw()).Times(frameCase.platformBeginDraws);
            ON_CALL(platform, EndDraw(nullptr, nullptr)).WillByDefault([&](D2D1_TAG*, D2D1_TAG*) {
                const HRESULT hr = endResults.front();
                endResults.pop_front();
                return hr;
            });
            EXPECT_CALL(platform, EndDraw(nullptr, nullptr)).Times(frameCase.platformEndDraws);
            ON_CALL(platform, Flush(nullptr, nullptr)).WillByDefault(testing::Return(S_OK));
            EXPECT_CALL(platform, Flush(nullptr, nullptr)).Times(testing::AnyNumber());

            for (const Step& step : frameCase.steps) {
                switch (step.kind) {
                case Step::Begin:
                    target.BeginDraw();
                    break;
                case Step::End:
                    EXPECT_EQ(target.EndDraw(nullptr, nullptr), step.platformResult);
                    break;
                case Step::EndWithoutFrame:
                    Testing::ExpectStandardFailure([&] { target.EndDraw(nullptr, nullptr); }, notStarted);
                    break;
                case Step::Flush:
                    EXPECT_EQ(target.Flush(nullptr, nullptr), S_OK);
                    break;
                }
            }
        }
        EXPECT_EQ(platform.references, 0);
    }
}

} // namespace

namespace {

// Each render-target mock with the interface it stands for.
struct PlainTargetMock : Testing::MockRenderTarget {
    using InterfaceType = ID2D1RenderTarget;
};

struct BitmapTargetMock : Testing::MockBitmapRenderTarget {
    using InterfaceType = ID2D1BitmapRenderTarget;
};

} // namespace

TEST(RenderTargetFrame, RenderTargetPairsBeginAndEndDraw)
{
    RunFrameCases<RenderTarget, PlainTargetMock>("D2D::RenderTarget::EndDraw - draw has not been started");
}

TEST(RenderTargetFrame, BitmapRenderTargetPairsBeginAndEndDraw)
{
    RunFrameCases<BitmapRenderTarget, BitmapTargetMock>(
        "D2D::BitmapRenderTarget::EndDraw - draw has not been started");
}

TEST(RenderTargetFrame, EndDrawPassesTheTagsAndReturnsDirect2DsResult)
{
    PlainTargetMock platform;
    RenderTarget target{Interface<ID2D1RenderTarget>(&platform)};
    D2D1_TAG tag1 = 0;
    D2D1_TAG tag2 = 0;
    EXPECT_CALL(platform, BeginDraw());
    EXPECT_CALL(platform, EndDraw(&tag1, &tag2)).WillOnce(testing::Return(S_FALSE));
    target.BeginDraw();
    EXPECT_EQ(target.EndDraw(&tag1, &tag2), S_FALSE);
}

TEST(RenderTargetFrame, ACopyTakesTheFlagThenKeepsItsOwn)
{
    PlainTargetMock platform;
    RenderTarget target{Interface<ID2D1RenderTarget>(&platform)};
    EXPECT_CALL(platform, BeginDraw()).Times(1);
    EXPECT_CALL(platform, EndDraw(_, _)).WillOnce(testing::Return(S_OK));
    target.BeginDraw();
    RenderTarget copy(target);
    copy.BeginDraw(); // already open in the copy: no call
    EXPECT_EQ(copy.EndDraw(nullptr, nullptr), S_OK);
    target.BeginDraw(); // the original's frame is still open: no call
    EXPECT_EQ(platform.references, 2);
}

TEST(BitmapRenderTargetBitmap, GetBitmapAdoptsTheBitmapOrThrowsItsText)
{
    BitmapTargetMock platform;
    Testing::MockD2DBitmap bitmap;
    const BitmapRenderTarget target{Interface<ID2D1BitmapRenderTarget>(&platform)};
    EXPECT_CALL(platform, GetBitmap(_)).WillOnce(Testing::Deliver<0>(&bitmap)).WillOnce(testing::Return(E_FAIL));
    EXPECT_EQ(target.GetBitmap().get(), &bitmap);
    EXPECT_EQ(bitmap.references, 1);
    Testing::ExpectComFailure([&] { target.GetBitmap(); },
                              L"D2D::RenderTargets::BitmapRenderTarget::GetBitmap failed", E_FAIL);
}
