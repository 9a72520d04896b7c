#include "D2DStrokeStyle.h"

#include "native/d2d/resources/StrokeStyle.h"

#include "internal/d2d/Disposal.h"

#include <System/GC.h>

#include <algorithm>

namespace Nimbrel::Core::Graphics::DirectX::D2D {

using Implementation::D2D::Resources::StrokeStyle;
using Properties = Types::D2DStrokeStyleProperties;

D2DStrokeStyle::D2DStrokeStyle(const Implementation::COM::Interface<ID2D1StrokeStyle>& strokeStyle)
    : D2DStrokeStyle(std::make_unique<StrokeStyle>(strokeStyle))
{
}

D2DStrokeStyle::D2DStrokeStyle(std::unique_ptr<StrokeStyle> strokeStyle)
    : m_handle(Utility::AdoptNative(std::move(strokeStyle)))
{
}

D2DStrokeStyle::~D2DStrokeStyle() = default;

System::ref<System::array<float>> D2DStrokeStyle::get_Dashes() const
{
    const boost::multi_array<float, 1> dashes = get_Handle().GetDashes();
    auto copy = System::gcnew<System::array<float>>(static_cast<std::int64_t>(dashes.num_elements()));
    std::copy(dashes.begin(), dashes.end(), copy->begin());
    return copy;
}

Properties::CapStyle D2DStrokeStyle::get_StartCapStyle() const
{
    return static_cast<Properties::CapStyle>(get_Handle().GetStartCapStyle());
}

Properties::CapStyle D2DStrokeStyle::get_EndCapStyle() const
{
    return static_cast<Properties::CapStyle>(get_Handle().GetEndCapStyle());
}

Properties::CapStyle D2DStrokeStyle::get_DashCapStyle() const
{
    return static_cast<Properties::CapStyle>(get_Handle().GetDashCapStyle());
}

Properties::LineJoin D2DStrokeStyle::get_LineJoinStyle() const
{
    return static_cast<Properties::LineJoin>(get_Handle().GetLineJoinStyle());
}

float D2DStrokeStyle::get_MiterLimit() const { return get_Handle().GetMiterLimit(); }

float D2DStrokeStyle::get_DashOffset() const { return get_Handle().GetDashOffset(); }

Properties::DashStyleType D2DStrokeStyle::get_DashStyle() const
{
    return static_cast<Properties::DashStyleType>(get_Handle().GetDashStyle());
}

StrokeStyle& D2DStrokeStyle::get_Handle() const { return m_handle->get_Handle(); }

void D2DStrokeStyle::Dispose()
{
    DisposeAndClear(m_handle);
    System::GC::SuppressFinalize(this);
}

void D2DStrokeStyle::Finalize() { DisposeAndClear(m_handle); }

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
