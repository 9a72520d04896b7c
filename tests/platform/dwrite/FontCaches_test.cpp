// The fonts and locale contexts a factory keeps, and the heap behind them, over many sizes and locales.
#include "TextTest.h"

#include <standin/DWriteDiagnostics.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

using namespace TextTest;

// The sanitizers' count of live heap bytes; absent from other builds.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

std::size_t LiveHeap()
{
    return __sanitizer_get_current_allocated_bytes != nullptr ? __sanitizer_get_current_allocated_bytes() : 0;
}

// What a long loop may hold beyond what its first thousand rounds held: Pango keeps some 10 kB for
// each new size or locale, which over the rest of the loop would be well past this.
constexpr std::size_t heapSlack = 4 << 20;

class FontCaches : public Fixture {
protected:
    // The fonts and contexts the factory keeps.
    std::pair<std::size_t, std::size_t> Cached() const
    {
        std::pair<std::size_t, std::size_t> counts;
        EXPECT_TRUE(StandIn::DWrite::CountCachedFonts(factory.get(), &counts.first, &counts.second));
        return counts;
    }

    void Measure(FLOAT size, const std::wstring& locale) const
    {
        Ref<IDWriteTextFormat> format;
        ASSERT_EQ(factory->CreateTextFormat(sans, nullptr, DWRITE_FONT_WEIGHT_NORMAL, DWRITE_FONT_STYLE_NORMAL,
                                            DWRITE_FONT_STRETCH_NORMAL, size, locale.c_str(), format.Receive()),
                  S_OK);
        EXPECT_GT(Metrics(Layout(L"Hello", format.get()).get()).width, 0);
    }

    // Runs round(i) count times; checks that neither the cache count (of which picks one) nor the
    // live heap peaks higher after the first thousand rounds than in them.
    template <class Round, class Count>
    void ExpectBounded(int count, Round&& round, Count&& pick) const
    {
        struct Peaks {
            std::size_t cached = 0;
            std::size_t heap = 0;
        };
        Peaks first;
        Peaks later;
        for (int i = 0; i < count; ++i) {
            round(i);
            if (i % 100 != 99)
                continue;
            Peaks& peaks = i < 1000 ? first : later;
            peaks.cached = std::max(peaks.cached, pick(Cached()));
            peaks.heap = std::max(peaks.heap, LiveHeap());
        }
        // A few kept, far fewer than the rounds that made new ones.
        EXPECT_GT(first.cached, 0u);
        EXPECT_LT(first.cached, 100u);
        EXPECT_LE(later.cached, first.cached);
        EXPECT_LT(later.heap, first.heap + heapSlack);
    }
};

} // namespace

TEST_F(FontCaches, StayBoundedOverThousandsOfSizesAndLocales)
{
    EXPECT_EQ(Cached(), std::make_pair(std::size_t{0}, std::size_t{0}));
    ExpectBounded(
        4000, [&](int i) { Measure(8 + static_cast<FLOAT>(i) / 8, L"en-us"); },
        [](const std::pair<std::size_t, std::size_t>& counts) { return counts.first; });
    ExpectBounded(
        3000, [&](int i) { Measure(12, L"x-locale" + std::to_wstring(i)); },
        [](const std::pair<std::size_t, std::size_t>& counts) { return counts.second; });
}
