// System::Windows::FontStyle and FontStyles: three distinct styles, the default one Normal.
#include <System.Windows.h>

#include <gtest/gtest.h>

using System::Windows::FontStyle;
using System::Windows::FontStyles;

TEST(FontStyle, TheThreeStylesAreDistinctAndTheDefaultIsNormal)
{
    EXPECT_EQ(FontStyle(), FontStyles::Normal);
    EXPECT_NE(FontStyles::Normal, FontStyles::Oblique);
    EXPECT_NE(FontStyles::Normal, FontStyles::Italic);
    EXPECT_NE(FontStyles::Oblique, FontStyles::Italic);
    EXPECT_EQ(FontStyle(FontStyles::Italic), FontStyles::Italic);
}
