// Two threads, each with a graphics context of its own, measure and draw text at once and get what
// one thread alone gets: the same metrics to the bit and the same pixels.
#include <Nimbrel.Core.Graphics.DirectX.h>

#include "native/directwrite/standin/TextCanvas.h"

#include "support/ComApartment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace Nimbrel::Core::Graphics::DirectX;
using DirectWrite::Types::TextFormatProperties;

namespace {

struct Drawn {
    std::vector<FLOAT> metrics; // left, top, width, width with white space, height, line count
    Testing::TextPicture picture;

    bool operator==(const Drawn&) const = default;
};

// A context of its own (on this thread's apartment), then a few strings measured and drawn, wrapped,
// aliased or not.
std::vector<Drawn> Work(bool sharedDirectWrite)
{
    const Testing::ComApartment apartment;
    const auto context = System::gcnew<D2DGraphicsContext>();
    const auto control = System::gcnew<Types::ExecutionControlContext>();
    control->set_UseSharedDirectWriteFactory(sharedDirectWrite);
    context->InitializeContext(control);
    const auto format = context->CreateTextFormat(
        System::gcnew<TextFormatProperties>(u"DejaVu Sans", System::String::Empty, 16.0F));
    std::vector<Drawn> results;
    for (int round = 0; round < 12; ++round) {
        const std::wstring text = L"Thread text " + std::to_wstring(round) + L" wraps in its box";
        const Implementation::DirectWrite::TextLayout layout = Testing::Layout(
            context->get_DirectWriteFactoryHandle(), format->get_NativeInstanceHandle(), text, 120.0F, 100.0F);
        DWRITE_TEXT_METRICS m{};
        layout.GetMetrics(m);
        Testing::TextCanvas canvas(context->get_ImagingFactoryHandle(), context->get_D2DFactoryHandle(), 130, 110);
        if (round % 2 != 0)
            canvas.Target().SetTextAntialiasMode(D2D1_TEXT_ANTIALIAS_MODE_ALIASED);
        canvas.Draw(layout, 5.0F, 5.0F);
        results.push_back(Drawn{{m.left, m.top, m.width, m.widthIncludingTrailingWhitespace, m.height,
                                 FLOAT(m.lineCount)},
                                canvas.Finish()});
    }
    format->Dispose();
    context->Dispose();
    return results;
}

} // namespace

TEST(TextThreads, TwoContextsOnTwoThreadsGiveWhatOneThreadGives)
{
    // The default context shares one DirectWrite factory across the process; the other option gives
    // each context its own.
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "shared DirectWrite factory" : "isolated DirectWrite factories");
        const std::vector<Drawn> alone = Work(shared);
        ASSERT_EQ(alone.size(), 12u);
        EXPECT_GT(alone[0].metrics[5], 1.0F) << "the text wraps";
        std::vector<Drawn> first;
        std::vector<Drawn> second;
        std::thread a([&] { first = Work(shared); });
        std::thread b([&] { second = Work(shared); });
        a.join();
        b.join();
        EXPECT_TRUE(first == alone);
        EXPECT_TRUE(second == alone);
    }
}
