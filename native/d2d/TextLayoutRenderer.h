// Implementation::D2D::TextLayoutRenderer: draws lines of text in the brush.
#pragma once

#include "TextLayoutRenderer_Base.h"

namespace Implementation::D2D {

class TextLayoutRenderer : public TextLayoutRenderer_Base {
public:
    // The base's four constructors.
    using TextLayoutRenderer_Base::TextLayoutRenderer_Base;
    ~TextLayoutRenderer() override;

    void DrawTextLines(const Math::Point2D<float>& startPoint, const std::list<std::wstring>& textLines) override;
    // An empty list draws nothing and creates no layout.
    void DrawTextLines(const std::list<std::wstring>& textLines) override;
};

} // namespace Implementation::D2D
