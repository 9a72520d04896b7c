#include "Factory.h"

#include <standin/D2DDiagnostics.h>
#include <standin/MethodGuard.h>
#include <standin/Reference.h>

namespace StandIn::D2D {

namespace {

constexpr FLOAT DefaultDpi = 96.0f;

bool IsFactoryType(D2D1_FACTORY_TYPE type)
{
    return type == D2D1_FACTORY_TYPE_SINGLE_THREADED || type == D2D1_FACTORY_TYPE_MULTI_THREADED;
}

bool IsDebugLevel(D2D1_DEBUG_LEVEL level) { return level <= D2D1_DEBUG_LEVEL_INFORMATION; }

} // namespace

Factory::Factory(D2D1_FACTORY_TYPE type, D2D1_DEBUG_LEVEL debugLevel) noexcept : m_type(type), m_debugLevel(debugLevel)
{
}

HRESULT Factory::ReloadSystemMetrics() { return TakeFault("ID2D1Factory::ReloadSystemMetrics"); }

void Factory::GetDesktopDpi(FLOAT* dpiX, FLOAT* dpiY)
{
    if (dpiX != nullptr)
        *dpiX = DefaultDpi;
    if (dpiY != nullptr)
        *dpiY = DefaultDpi;
}

bool DescribeFactory(ID2D1Factory* factory, D2D1_FACTORY_TYPE* type, D2D1_DEBUG_LEVEL* debugLevel)
{
    const auto* ours = dynamic_cast<const Factory*>(factory);
    if (ours == nullptr)
        return false;
    *type = ours->type();
    *debugLevel = ours->debugLevel();
    return true;
}

} // namespace StandIn::D2D

HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType, REFIID riid, const D2D1_FACTORY_OPTIONS* pFactoryOptions,
                          void** ppIFactory)
{
    using namespace StandIn::D2D;
    return StandIn::Creating("D2D1CreateFactory", ppIFactory, [&]() -> HRESULT {
        const D2D1_DEBUG_LEVEL debugLevel =
            pFactoryOptions != nullptr ? pFactoryOptions->debugLevel : D2D1_DEBUG_LEVEL_NONE;
        if (!IsFactoryType(factoryType) || !IsDebugLevel(debugLevel))
            return E_INVALIDARG;
        const auto factory = StandIn::Reference<Factory>::Adopt(new Factory(factoryType, debugLevel));
        return factory->QueryInterface(riid, ppIFactory);
    });
}
