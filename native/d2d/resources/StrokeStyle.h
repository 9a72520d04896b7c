// Implementation::D2D::Resources::StrokeStyle: the stroke style lines and outlines are drawn with.
#pragma once

#include "StrokeStyle_Base.h"

namespace Implementation::D2D::Resources {

class StrokeStyle : public StrokeStyle_Base<ID2D1StrokeStyle> {
public:
    StrokeStyle() noexcept = default;
    // Shares the style (one more reference).
    explicit StrokeStyle(const COM::Interface<ID2D1StrokeStyle>& comInterface) noexcept;
    StrokeStyle(const StrokeStyle& src) noexcept;
    StrokeStyle& operator=(const StrokeStyle& rhs) noexcept;
    ~StrokeStyle() override;
};

} // namespace Implementation::D2D::Resources
