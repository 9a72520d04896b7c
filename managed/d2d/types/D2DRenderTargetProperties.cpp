#include "D2DRenderTargetProperties.h"

#include <d2d1.h>

#include <cstdint>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

// The conversion hands the type, usage and feature level over as their plain values.
static_assert(std::int32_t(D2DRenderTargetProperties::TargetTypeOption::Default) == D2D1_RENDER_TARGET_TYPE_DEFAULT);
static_assert(std::int32_t(D2DRenderTargetProperties::TargetTypeOption::Software) == D2D1_RENDER_TARGET_TYPE_SOFTWARE);
static_assert(std::int32_t(D2DRenderTargetProperties::TargetTypeOption::Hardware) == D2D1_RENDER_TARGET_TYPE_HARDWARE);
static_assert(std::int32_t(D2DRenderTargetProperties::TargetUsageOption::NONE) == D2D1_RENDER_TARGET_USAGE_NONE);
static_assert(std::int32_t(D2DRenderTargetProperties::TargetUsageOption::FORCE_BITMAP_REMOTING) ==
              D2D1_RENDER_TARGET_USAGE_FORCE_BITMAP_REMOTING);
static_assert(std::int32_t(D2DRenderTargetProperties::TargetUsageOption::GDI_COMPATIBLE) ==
              D2D1_RENDER_TARGET_USAGE_GDI_COMPATIBLE);
static_assert(std::int32_t(D2DRenderTargetProperties::FeatureLevelOption::DEFAULT) == D2D1_FEATURE_LEVEL_DEFAULT);
static_assert(std::int32_t(D2DRenderTargetProperties::FeatureLevelOption::LEVEL_9) == D2D1_FEATURE_LEVEL_9);
static_assert(std::int32_t(D2DRenderTargetProperties::FeatureLevelOption::LEVEL_10) == D2D1_FEATURE_LEVEL_10);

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
