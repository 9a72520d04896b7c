// The static conversions from WPF's font and text types, row by row.
#include "directwrite/types/TextFontProperties.h"
#include "directwrite/types/TextFormatProperties.h"

#include <System.Windows.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Nimbrel::Core::Graphics::DirectX::DirectWrite::Types::TextFontProperties;
using Nimbrel::Core::Graphics::DirectX::DirectWrite::Types::TextFormatProperties;
namespace Wpf = System::Windows;

template <class From, class To>
struct Row {
    const char* name;
    From from;
    To to;
};

} // namespace

TEST(TextConversions, FontWeightsByName)
{
    using W = TextFontProperties::FontWeightOption;
    const Row<Wpf::FontWeight, std::int32_t> rows[] = {
        {"Black", Wpf::FontWeights::Black, 900},
        {"Bold", Wpf::FontWeights::Bold, 700},
        {"DemiBold", Wpf::FontWeights::DemiBold, 600},
        {"ExtraBlack", Wpf::FontWeights::ExtraBlack, 950},
        {"ExtraBold", Wpf::FontWeights::ExtraBold, 800},
        {"ExtraLight", Wpf::FontWeights::ExtraLight, 200},
        {"Heavy", Wpf::FontWeights::Heavy, 900},
        {"Light", Wpf::FontWeights::Light, 300},
        {"Medium", Wpf::FontWeights::Medium, 500},
        {"Normal", Wpf::FontWeights::Normal, 400},
        {"Regular", Wpf::FontWeights::Regular, 400},
        {"SemiBold", Wpf::FontWeights::SemiBold, 600},
        {"Thin", Wpf::FontWeights::Thin, 100},
        {"UltraBlack", Wpf::FontWeights::UltraBlack, 950},
        {"UltraBold", Wpf::FontWeights::UltraBold, 800},
        {"UltraLight", Wpf::FontWeights::UltraLight, 200},
        {"450 (unnamed)", Wpf::FontWeight::FromOpenTypeWeight(450), 400},
        {"1 (unnamed)", Wpf::FontWeight::FromOpenTypeWeight(1), 400},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<std::int32_t>(TextFontProperties::ConvertFontWeight(row.from)), row.to);
    }
    EXPECT_EQ(TextFontProperties::ConvertFontWeight(Wpf::FontWeights::Bold), W::Bold);
}

TEST(TextConversions, FontStylesAndStretches)
{
    using S = TextFontProperties::FontStyleOption;
    const Row<Wpf::FontStyle, S> styles[] = {
        {"Italic", Wpf::FontStyles::Italic, S::Italic},
        {"Oblique", Wpf::FontStyles::Oblique, S::Oblique},
        {"Normal", Wpf::FontStyles::Normal, S::Normal},
    };
    for (const auto& row : styles) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextFontProperties::ConvertFontStyle(row.from), row.to);
    }
    const Row<Wpf::FontStretch, std::int32_t> stretches[] = {
        {"Condensed", Wpf::FontStretches::Condensed, 3},
        {"Expanded", Wpf::FontStretches::Expanded, 7},
        {"ExtraCondensed", Wpf::FontStretches::ExtraCondensed, 2},
        {"ExtraExpanded", Wpf::FontStretches::ExtraExpanded, 8},
        {"Medium", Wpf::FontStretches::Medium, 5},
        {"SemiCondensed", Wpf::FontStretches::SemiCondensed, 4},
        {"SemiExpanded", Wpf::FontStretches::SemiExpanded, 6},
        {"UltraCondensed", Wpf::FontStretches::UltraCondensed, 1},
        {"UltraExpanded", Wpf::FontStretches::UltraExpanded, 9},
        {"Normal", Wpf::FontStretches::Normal, 5},
    };
    for (const auto& row : stretches) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<std::int32_t>(TextFontProperties::ConvertFontStretch(row.from)), row.to);
    }
}

TEST(TextConversions, ParagraphSettings)
{
    using Flow = TextFormatProperties::FlowDirectionOption;
    using Alignment = TextFormatProperties::TextAlignmentOption;
    using Wrapping = TextFormatProperties::WordWrappingOption;
    const Row<Wpf::FlowDirection, Flow> flows[] = {
        {"RightToLeft", Wpf::FlowDirection::RightToLeft, Flow::RightToLeft},
        {"LeftToRight", Wpf::FlowDirection::LeftToRight, Flow::LeftToRight},
        {"7", static_cast<Wpf::FlowDirection>(7), Flow::LeftToRight},
    };
    for (const auto& row : flows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextFormatProperties::ConvertFlowDirection(row.from), row.to);
    }
    const Row<Wpf::TextAlignment, Alignment> alignments[] = {
        {"Center", Wpf::TextAlignment::Center, Alignment::Center},
        {"Justify", Wpf::TextAlignment::Justify, Alignment::Trailing},
        {"Right", Wpf::TextAlignment::Right, Alignment::Leading},
        {"Left", Wpf::TextAlignment::Left, Alignment::Leading},
        {"9", static_cast<Wpf::TextAlignment>(9), Alignment::Leading},
    };
    for (const auto& row : alignments) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextFormatProperties::ConvertTextAlignment(row.from), row.to);
    }
    const Row<Wpf::TextWrapping, Wrapping> wrappings[] = {
        {"Wrap", Wpf::TextWrapping::Wrap, Wrapping::Wrap},
        {"WrapWithOverflow", Wpf::TextWrapping::WrapWithOverflow, Wrapping::Wrap},
        {"NoWrap", Wpf::TextWrapping::NoWrap, Wrapping::NoWrap},
        {"5", static_cast<Wpf::TextWrapping>(5), Wrapping::NoWrap},
    };
    for (const auto& row : wrappings) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextFormatProperties::ConvertTextWrapping(row.from), row.to);
    }
}

TEST(TextConversions, TrimmingsCutAtTheirGranularityWithoutADelimiter)
{
    using G = TextFormatProperties::TrimmingOption::GranularityOption;
    const Row<Wpf::TextTrimming, G> rows[] = {
        {"None", Wpf::TextTrimming::None, G::None},
        {"CharacterEllipsis", Wpf::TextTrimming::CharacterEllipsis, G::Character},
        {"WordEllipsis", Wpf::TextTrimming::WordEllipsis, G::Word},
        {"3", static_cast<Wpf::TextTrimming>(3), G::None},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto trimming = TextFormatProperties::ConvertTextTrimming(row.from);
        EXPECT_EQ(trimming.Granularity, row.to);
        EXPECT_EQ(trimming.Delimiter, 0u);
        EXPECT_EQ(trimming.DelimiterCount, 0u);
    }
}
