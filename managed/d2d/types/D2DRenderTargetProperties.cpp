#include "D2DRenderTargetProperties.h"

#include <d2d1.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

D2DRenderTargetProperties::D2DRenderTargetProperties(TargetTypeOption targetType, TargetUsageOption usage,
                                                     FeatureLevelOption level, System::ref<ResolutionDPI> resolution,
                                                     System::ref<D2DPixelFormat> pixelFormat) noexcept
    : m_targetType(targetType), m_targetUsage(usage), m_featureLevel(level), m_resolution(std::move(resolution)),
      m_pixelFormat(std::move(pixelFormat))
{
}

D2DRenderTargetProperties::D2DRenderTargetProperties(TargetTypeOption targetType, TargetUsageOption usage,
                                                     FeatureLevelOption level, System::ref<D2DPixelFormat> pixelFormat)
    : D2DRenderTargetProperties(targetType, usage, level, System::gcnew<ResolutionDPI>(0.0f, 0.0f),
                                std::move(pixelFormat))
{
}

D2DRenderTargetProperties::D2DRenderTargetProperties(System::ref<D2DPixelFormat> pixelFormat)
    : D2DRenderTargetProperties(TargetTypeOption::Default, TargetUsageOption::NONE, FeatureLevelOption::DEFAULT,
                                std::move(pixelFormat))
{
}

D2DRenderTargetProperties::D2DRenderTargetProperties()
    : D2DRenderTargetProperties(System::gcnew<D2DPixelFormat>())
{
}

D2D1_RENDER_TARGET_PROPERTIES D2DRenderTargetProperties::get_D2D1_RenderTargetProperties() const
{
    return {static_cast<D2D1_RENDER_TARGET_TYPE>(m_targetType),
            m_pixelFormat->get_D2D1PixelFormat(),
            m_resolution->get_X(),
            m_resolution->get_Y(),
            static_cast<D2D1_RENDER_TARGET_USAGE>(m_targetUsage),
            static_cast<D2D1_FEATURE_LEVEL>(m_featureLevel)};
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
