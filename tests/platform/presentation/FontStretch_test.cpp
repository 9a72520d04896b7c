// System::Windows::FontStretch and FontStretches: the named stretches, their OpenType values and equality.
#include <System.Windows.h>

#include <System/ArgumentOutOfRangeException.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using System::Windows::FontStretch;
using System::Windows::FontStretches;

struct NamedStretch {
    const char* name;
    const FontStretch& stretch;
    std::int32_t openTypeStretch;
};

const NamedStretch NamedStretches[] = {
    {"UltraCondensed", FontStretches::UltraCondensed, 1},
    {"ExtraCondensed", FontStretches::ExtraCondensed, 2},
    {"Condensed", FontStretches::Condensed, 3},
    {"SemiCondensed", FontStretches::SemiCondensed, 4},
    {"Normal", FontStretches::Normal, 5},
    {"Medium", FontStretches::Medium, 5},
    {"SemiExpanded", FontStretches::SemiExpanded, 6},
    {"Expanded", FontStretches::Expanded, 7},
    {"ExtraExpanded", FontStretches::ExtraExpanded, 8},
    {"UltraExpanded", FontStretches::UltraExpanded, 9},
};

} // namespace

TEST(FontStretch, NamedStretchesHaveTheirOpenTypeValuesAndEqualWhatTheyShare)
{
    for (const NamedStretch& named : NamedStretches) {
        SCOPED_TRACE(named.name);
        EXPECT_EQ(named.stretch.ToOpenTypeStretch(), named.openTypeStretch);
        EXPECT_EQ(named.stretch, FontStretch::FromOpenTypeStretch(named.openTypeStretch));
        for (const NamedStretch& other : NamedStretches)
            EXPECT_EQ(named.stretch == other.stretch, named.openTypeStretch == other.openTypeStretch) << other.name;
    }
}

TEST(FontStretch, DefaultIsNormalAndOutOfRangeValuesAreRefused)
{
    EXPECT_EQ(FontStretch(), FontStretches::Normal);
    EXPECT_LT(FontStretches::Condensed, FontStretches::Expanded);
    for (const std::int32_t value : {0, 10}) {
        SCOPED_TRACE(value);
        try {
            FontStretch::FromOpenTypeStretch(value);
            ADD_FAILURE() << "no exception";
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.get_ParamName(), u"stretchValue");
        }
    }
}
