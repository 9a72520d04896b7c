// The fixture of the managed text tests: DejaVu Sans 20 on the drawing fixture's white bitmap, black
// text, and the inked rows and columns of a drawing.
#pragma once

#include "support/DrawingTest.h"

#include <initializer_list>

namespace TextTesting {

using namespace DrawingTesting;
using D2D::Types::D2DVector2F;
using DirectWrite::Types::TextFormatProperties;
using DirectWrite::Types::TextLayoutProperties;

using Lines = System::array<System::String>;

inline System::ref<Lines> MakeLines(std::initializer_list<System::String> lines) { return System::gcnew<Lines>(lines); }

// The inked box of the rows from top to bottom (exclusive).
Box InkedBoxOfRows(const RgbaImage& image, std::uint32_t top, std::uint32_t bottom);

class TextTest : public DrawingTest {
protected:
    static System::ref<TextFormatProperties> Sans(float size = 20.0F)
    {
        return System::gcnew<TextFormatProperties>(u"DejaVu Sans", u"en-us", size);
    }
    static System::ref<TextLayoutProperties> Layout() { return System::gcnew<TextLayoutProperties>(180.0F, 100.0F); }

    // The height of one line of the text in DejaVu Sans 20, as the platform measures it.
    float LineHeight(System::String text = u"H");
    // The drawing of DrawText, or of DrawShadowedText with a grey shadow at the offset.
    RgbaImage DrawnText(System::ref<Lines> lines, D2DPoint2F origin);
    RgbaImage DrawnShadowedText(System::ref<Lines> lines, D2DPoint2F origin, D2DVector2F offset);

    System::ref<D2D::D2DSolidColorBrush> Grey() const
    {
        return target->CreateSolidColorBrush(System::gcnew<D2DColor>(0.5F, 0.5F, 0.5F, 1.0F));
    }
};

} // namespace TextTesting
