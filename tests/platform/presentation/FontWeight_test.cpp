// System::Windows::FontWeight and FontWeights: the named weights, their OpenType values and equality.
#include <System.Windows.h>

#include <System/ArgumentOutOfRangeException.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using System::Windows::FontWeight;
using System::Windows::FontWeights;

struct NamedWeight {
    const char* name;
    const FontWeight& weight;
    std::int32_t openTypeWeight;
};

const NamedWeight NamedWeights[] = {
    {"Thin", FontWeights::Thin, 100},
    {"ExtraLight", FontWeights::ExtraLight, 200},
    {"UltraLight", FontWeights::UltraLight, 200},
    {"Light", FontWeights::Light, 300},
    {"Normal", FontWeights::Normal, 400},
    {"Regular", FontWeights::Regular, 400},
    {"Medium", FontWeights::Medium, 500},
    {"DemiBold", FontWeights::DemiBold, 600},
    {"SemiBold", FontWeights::SemiBold, 600},
    {"Bold", FontWeights::Bold, 700},
    {"ExtraBold", FontWeights::ExtraBold, 800},
    {"UltraBold", FontWeights::UltraBold, 800},
    {"Black", FontWeights::Black, 900},
    {"Heavy", FontWeights::Heavy, 900},
    {"ExtraBlack", FontWeights::ExtraBlack, 950},
    {"UltraBlack", FontWeights::UltraBlack, 950},
};

} // namespace

TEST(FontWeight, NamedWeightsHaveTheirOpenTypeValuesAndEqualWhatTheyShare)
{
    for (const NamedWeight& named : NamedWeights) {
        SCOPED_TRACE(named.name);
        EXPECT_EQ(named.weight.ToOpenTypeWeight(), named.openTypeWeight);
        EXPECT_EQ(named.weight, FontWeight::FromOpenTypeWeight(named.openTypeWeight));
        for (const NamedWeight& other : NamedWeights)
            EXPECT_EQ(named.weight == other.weight, named.openTypeWeight == other.openTypeWeight) << other.name;
    }
}

TEST(FontWeight, DefaultIsNormalAndWeightsOrderByValue)
{
    EXPECT_EQ(FontWeight(), FontWeights::Normal);
    EXPECT_LT(FontWeights::Light, FontWeights::Bold);
    EXPECT_NE(FontWeight::FromOpenTypeWeight(450), FontWeights::Normal);
    EXPECT_EQ(FontWeight::FromOpenTypeWeight(1).ToOpenTypeWeight(), 1);
    EXPECT_EQ(FontWeight::FromOpenTypeWeight(999).ToOpenTypeWeight(), 999);
}

TEST(FontWeight, ValuesOutsideOpenTypesRangeAreRefused)
{
    for (const std::int32_t value : {0, 1000, -400}) {
        SCOPED_TRACE(value);
        try {
            FontWeight::FromOpenTypeWeight(value);
            ADD_FAILURE() << "no exception";
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.get_ParamName(), u"weightValue");
        }
    }
}
