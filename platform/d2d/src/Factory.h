// The drawing stand-in's factory.
#pragma once

#include <d2d1.h>
#include <standin/Object.h>

namespace StandIn::D2D {

// Direct2D's factory. Choices of this stand-in: 96 DPI desktop; the factory type only records the
// caller's threading promise (no Direct2D object here shares mutable state between threads).
class Factory final : public Object<ID2D1Factory> {
public:
    Factory(D2D1_FACTORY_TYPE type, D2D1_DEBUG_LEVEL debugLevel) noexcept;

    HRESULT ReloadSystemMetrics() override;
    void GetDesktopDpi(FLOAT* dpiX, FLOAT* dpiY) override;

    D2D1_FACTORY_TYPE type() const noexcept { return m_type; }
    D2D1_DEBUG_LEVEL debugLevel() const noexcept { return m_debugLevel; }

private:
    D2D1_FACTORY_TYPE m_type;
    D2D1_DEBUG_LEVEL m_debugLevel;
};

} // namespace StandIn::D2D
