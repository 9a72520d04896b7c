// Median cut: the box with the widest channel range is split at the weighted median of that
// channel until there are enough boxes or none can be split.
#include "palettes/MedianCut.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace StandIn::Wic {
namespace {

struct WeightedColor {
    WICColor color;
    std::uint64_t weight;
};

struct Box {
    std::size_t begin;
    std::size_t end;
};

constexpr WICColor opaque = 0xFF000000u;
constexpr std::array<unsigned, 3> channelShifts = {16, 8, 0}; // red, green, blue

unsigned Channel(WICColor color, unsigned shift) { return (color >> shift) & 0xFFu; }

// The distinct colours with the number of pixels of each.
std::vector<WeightedColor> CountColors(std::span<const WICColor> pixels)
{
    std::vector<WICColor> sorted(pixels.begin(), pixels.end());
    for (WICColor& color : sorted)
        color |= opaque;
    std::sort(sorted.begin(), sorted.end());
    std::vector<WeightedColor> counted;
    for (const WICColor color : sorted) {
        if (!counted.empty() && counted.back().color == color)
            ++counted.back().weight;
        else
            counted.push_back({color, 1});
    }
    return counted;
}

struct Spread {
    unsigned shift;
    unsigned range;
};

// The channel with the widest range inside the box.
Spread WidestChannel(const std::vector<WeightedColor>& colors, const Box& box)
{
    Spread widest{channelShifts[0], 0};
    for (const unsigned shift : channelShifts) {
        const auto [low, high] = std::minmax_element(colors.begin() + box.begin, colors.begin() + box.end,
                                                     [&](const WeightedColor& a, const WeightedColor& b) {
                                                         return Channel(a.color, shift) < Channel(b.color, shift);
                                                     });
        const unsigned range = Channel(high->color, shift) - Channel(low->color, shift);
        if (range > widest.range)
            widest = {shift, range};
    }
    return widest;
}

// Sorts the box along its widest channel and splits it where half its pixels lie on each side.
std::pair<Box, Box> Split(std::vector<WeightedColor>& colors, const Box& box, unsigned shift)
{
    const auto first = colors.begin() + box.begin;
    const auto last = colors.begin() + box.end;
    std::sort(first, last, [&](const WeightedColor& a, const WeightedColor& b) {
        return Channel(a.color, shift) < Channel(b.color, shift);
    });
    std::uint64_t total = 0;
    for (auto it = first; it != last; ++it)
        total += it->weight;
    std::uint64_t below = 0;
    std::size_t middle = box.begin;
    while (middle + 1 < box.end && (below + colors[middle].weight) * 2 <= total)
        below += colors[middle++].weight;
    middle = std::max(middle, box.begin + 1);
    return {Box{box.begin, middle}, Box{middle, box.end}};
}

WICColor MeanColor(const std::vector<WeightedColor>& colors, const Box& box)
{
    std::uint64_t total = 0;
    std::array<std::uint64_t, 3> sums{};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        total += colors[i].weight;
        for (std::size_t c = 0; c < channelShifts.size(); ++c)
            sums[c] += Channel(colors[i].color, channelShifts[c]) * colors[i].weight;
    }
    WICColor mean = opaque;
    for (std::size_t c = 0; c < channelShifts.size(); ++c)
        mean |= static_cast<WICColor>((sums[c] + total / 2) / total) << channelShifts[c];
    return mean;
}

} // namespace

std::vector<WICColor> MedianCut(std::span<const WICColor> pixels, UINT count)
{
    std::vector<WICColor> palette;
    if (count == 0)
        return palette;
    std::vector<WeightedColor> colors = CountColors(pixels);
    if (colors.size() <= count) {
        for (const WeightedColor& entry : colors)
            palette.push_back(entry.color);
        return palette;
    }
    std::vector<Box> boxes{Box{0, colors.size()}};
    while (boxes.size() < count) {
        std::size_t chosen = boxes.size();
        Spread widest{0, 0};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            const Spread spread = WidestChannel(colors, boxes[i]);
            if (chosen == boxes.size() || spread.range > widest.range) {
                chosen = i;
                widest = spread;
            }
        }
        if (chosen == boxes.size())
            break;
        const auto [low, high] = Split(colors, boxes[chosen], widest.shift);
        boxes[chosen] = low;
        boxes.push_back(high);
    }
    for (const Box& box : boxes)
        palette.push_back(MeanColor(colors, box));
    return palette;
}

} // namespace StandIn::Wic
