#include "StrokeStyle.h"

namespace Implementation::D2D::Resources {

StrokeStyle::StrokeStyle(const COM::Interface<ID2D1StrokeStyle>& comInterface) noexcept
    : StrokeStyle_Base(comInterface)
{
}

StrokeStyle::StrokeStyle(const StrokeStyle& src) noexcept = default;

StrokeStyle& StrokeStyle::operator=(const StrokeStyle& rhs) noexcept = default;

StrokeStyle::~StrokeStyle() = default;

} // namespace Implementation::D2D::Resources
