#include "TextTest.h"

#include <algorithm>

namespace TextTesting {

Box InkedBoxOfRows(const RgbaImage& image, std::uint32_t top, std::uint32_t bottom)
{
    RgbaImage rows{image.width, 0, {}};
    for (std::uint32_t y = top; y < std::min(bottom, image.height); ++y, ++rows.height)
        for (std::uint32_t x = 0; x < image.width; ++x)
            for (const std::uint8_t channel : image.At(x, y))
                rows.rgba.push_back(channel);
    Box box = InkedBox(rows);
    if (box.right != 0) {
        box.top += top;
        box.bottom += top;
    }
    return box;
}

float TextTest::LineHeight(System::String text)
{
    const auto renderer = target->CreateD2DNormalTextLayoutRenderer(Brush(D2DColor::Code::Black), Sans(), Layout());
    const float height = renderer->GetTextMetrics(text)->get_Height();
    renderer->Dispose();
    return height;
}

RgbaImage TextTest::DrawnText(System::ref<Lines> lines, D2DPoint2F origin)
{
    Draw([&] { target->DrawText(lines, Sans(), Layout(), black, origin, {}); });
    return Locked();
}

RgbaImage TextTest::DrawnShadowedText(System::ref<Lines> lines, D2DPoint2F origin, D2DVector2F offset)
{
    const auto grey = Grey();
    Draw([&] { target->DrawShadowedText(lines, Sans(), Layout(), black, grey, offset, origin, {}); });
    grey->Dispose();
    return Locked();
}

} // namespace TextTesting
