// D2D::Types::D2DRenderTargetProperties: how a render target is made: its type, usage, feature level,
// resolution and pixel format.
#pragma once

#include "D2DPixelFormat.h"

#include <System/Object.h>
#include <System/ref.h>

#include <cstdint>
#include <utility>

struct D2D1_RENDER_TARGET_PROPERTIES;

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

class D2DRenderTargetProperties final : public System::Object {
public:
    // Direct2D's render-target types, by the same numbers.
    enum class TargetTypeOption : std::int32_t {
        Default = 0,
        Software = 1,
        Hardware = 2,
    };
    // Direct2D's render-target usages, by the same numbers.
    enum class TargetUsageOption : std::int32_t {
        NONE = 0,
        FORCE_BITMAP_REMOTING = 1,
        GDI_COMPATIBLE = 2,
    };
    // Direct2D's feature levels, by the same numbers.
    enum class FeatureLevelOption : std::int32_t {
        DEFAULT = 0,
        LEVEL_9 = 0x9100,
        LEVEL_10 = 0xA000,
    };

    // Dots per inch along x and y; 0 by 0 asks for Direct2D's default resolution.
    class ResolutionDPI final : public System::Object {
    public:
        ResolutionDPI(float x, float y) noexcept : m_x(x), m_y(y) {}

        float get_X() const noexcept { return m_x; }
        void set_X(float value) noexcept { m_x = value; }
        float get_Y() const noexcept { return m_y; }
        void set_Y(float value) noexcept { m_y = value; }

    private:
        float m_x;
        float m_y;
    };

    // The objects given are stored, not copied.
    D2DRenderTargetProperties(TargetTypeOption targetType, TargetUsageOption usage, FeatureLevelOption level,
                              System::ref<ResolutionDPI> resolution, System::ref<D2DPixelFormat> pixelFormat) noexcept;
    // Resolution 0 by 0.
    D2DRenderTargetProperties(TargetTypeOption targetType, TargetUsageOption usage, FeatureLevelOption level,
                              System::ref<D2DPixelFormat> pixelFormat);
    // Default, NONE, DEFAULT; resolution 0 by 0.
    explicit D2DRenderTargetProperties(System::ref<D2DPixelFormat> pixelFormat);
    // Default, NONE, DEFAULT; resolution 0 by 0; B8G8R8A8_UNORM, Premultiplied.
    D2DRenderTargetProperties();

    TargetTypeOption get_TargetType() const noexcept { return m_targetType; }
    void set_TargetType(TargetTypeOption value) noexcept { m_targetType = value; }
    TargetUsageOption get_TargetUsage() const noexcept { return m_targetUsage; }
    void set_TargetUsage(TargetUsageOption value) noexcept { m_targetUsage = value; }
    FeatureLevelOption get_FeatureLevel() const noexcept { return m_featureLevel; }
    void set_FeatureLevel(FeatureLevelOption value) noexcept { m_featureLevel = value; }
    System::ref<D2DPixelFormat> get_PixelFormatType() const noexcept { return m_pixelFormat; }
    void set_PixelFormatType(System::ref<D2DPixelFormat> value) noexcept { m_pixelFormat = std::move(value); }
    System::ref<ResolutionDPI> get_Resolution() const noexcept { return m_resolution; }
    void set_Resolution(System::ref<ResolutionDPI> value) noexcept { m_resolution = std::move(value); }

    // Internal: used by the library itself, not part of the public API.

    // {type, {format, alphaMode}, dpiX, dpiY, usage, minLevel}; NullReferenceException when the
    // resolution or the pixel format is null.
    D2D1_RENDER_TARGET_PROPERTIES get_D2D1_RenderTargetProperties() const;

private:
    TargetTypeOption m_targetType;
    TargetUsageOption m_targetUsage;
    FeatureLevelOption m_featureLevel;
    System::ref<ResolutionDPI> m_resolution;
    System::ref<D2DPixelFormat> m_pixelFormat;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
