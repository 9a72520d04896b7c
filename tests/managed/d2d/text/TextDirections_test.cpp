// Where DrawText puts the text for every flow direction the managed API offers, and right-to-left
// text by its reading direction: checked on the pixels against DejaVu Sans's own numbers.
#include "TextTest.h"

#include "support/FontFiles.h"

#include <System.Windows.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace TextTesting;
using Flow = TextFormatProperties::FlowDirectionOption;
using Reading = TextFormatProperties::ReadingDirectionOption;

namespace {

constexpr double Size = 20.0;

// DejaVu Sans as its file says, read with FreeType in font units and scaled to Size pixels.
class SansNumbers {
public:
    SansNumbers()
    {
        if (FT_Init_FreeType(&m_library) != 0 || FT_New_Face(m_library, Testing::FontFileOf("DejaVu Sans").c_str(), 0, &m_face) != 0)
            throw std::runtime_error("cannot open DejaVu Sans");
    }
    ~SansNumbers()
    {
        FT_Done_Face(m_face);
        FT_Done_FreeType(m_library);
    }
    SansNumbers(const SansNumbers&) = delete;
    SansNumbers& operator=(const SansNumbers&) = delete;

    double Ascent() const { return Pixels(m_face->ascender); }
    double LineHeight() const { return Pixels(m_face->height); }
    // From the line's top down to the highest ink of the text.
    double InkTopBelowLineTop(const std::u32string& text) const
    {
        FT_Pos highest = 0;
        for (const char32_t c : text)
            highest = std::max(highest, Glyph(c).horiBearingY);
        return Ascent() - Pixels(highest);
    }
    // From the pen's start to the glyph's ink, and from the glyph's ink to its advance.
    double LeftBearing(char32_t c) const { return Pixels(Glyph(c).horiBearingX); }
    double RightBearing(char32_t c) const
    {
        const FT_Glyph_Metrics metrics = Glyph(c);
        return Pixels(metrics.horiAdvance - metrics.horiBearingX - metrics.width);
    }

private:
    FT_Glyph_Metrics Glyph(char32_t c) const
    {
        if (FT_Load_Char(m_face, c, FT_LOAD_NO_SCALE) != 0)
            throw std::runtime_error("no glyph");
        return m_face->glyph->metrics;
    }

    double Pixels(FT_Pos units) const { return static_cast<double>(units) * Size / m_face->units_per_EM; }

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

const SansNumbers& Sans20()
{
    static const SansNumbers numbers;
    return numbers;
}

struct FlowCase {
    const char* name;
    Flow flow;
};

// The three managed values, and what WPF's right-to-left direction converts to.
std::vector<FlowCase> EveryFlow()
{
    return {
        {"TopToBottom", Flow::TopToBottom},
        {"LeftToRight", Flow::LeftToRight},
        {"RightToLeft", Flow::RightToLeft},
        {"WPF RightToLeft", TextFormatProperties::ConvertFlowDirection(System::Windows::FlowDirection::RightToLeft)},
    };
}

class TextDirections : public TextTest {
protected:
    Box DrawnBox(System::ref<Lines> lines, System::ref<TextFormatProperties> format,
                 System::ref<TextLayoutProperties> layout, D2DPoint2F origin)
    {
        Draw([&] { target->DrawText(lines, format, layout, black, origin, {}); });
        return InkedBox(Locked());
    }
};

} // namespace

TEST_F(TextDirections, NoFlowDirectionMovesTheLinesFromTheOriginWhateverTheBoxHeight)
{
    const SansNumbers& font = Sans20();
    const D2DPoint2F origin(20, 60);
    for (const FlowCase& flow : EveryFlow()) {
        for (const float height : {0.0F, 100.0F}) {
            SCOPED_TRACE(std::string(flow.name) + ", box height " + std::to_string(int(height)));
            auto format = Sans(float(Size));
            format->set_FlowDirection(flow.flow);
            const Box box = DrawnBox(MakeLines({u"Hello", u"World"}), format,
                                     System::gcnew<TextLayoutProperties>(180.0F, height), origin);
            // "Hello" from the top of the first line; "World" down to its baseline one line lower.
            EXPECT_NEAR(box.top, origin.get_Y() + font.InkTopBelowLineTop(U"Hello"), 1.0);
            EXPECT_NEAR(box.bottom, origin.get_Y() + font.LineHeight() + font.Ascent(), 1.0);
            EXPECT_NEAR(box.left, origin.get_X() + font.LeftBearing(U'H'), 1.0);
        }
    }
}

TEST_F(TextDirections, RightToLeftReadingPutsHebrewAgainstTheBoxsRightEdgeInEveryFlow)
{
    const SansNumbers& font = Sans20();
    const std::u32string shalom = U"\u05E9\u05DC\u05D5\u05DD";
    const D2DPoint2F origin(0, 20);
    for (const FlowCase& flow : EveryFlow()) {
        SCOPED_TRACE(flow.name);
        auto format = Sans(float(Size));
        format->set_FlowDirection(flow.flow);
        format->set_ReadingDirection(Reading::RightToLeft);
        const Box box = DrawnBox(MakeLines({u"\u05E9\u05DC\u05D5\u05DD"}), format,
                                 System::gcnew<TextLayoutProperties>(200.0F, 100.0F), origin);
        // The first letter, shin, is the rightmost; its ink ends a bearing before the box's edge.
        EXPECT_NEAR(box.right, origin.get_X() + 200.0 - font.RightBearing(shalom[0]), 1.0);
        EXPECT_NEAR(box.top, origin.get_Y() + font.InkTopBelowLineTop(shalom), 1.0);
    }
}
