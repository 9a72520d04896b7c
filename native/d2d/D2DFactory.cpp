#include "D2DFactory.h"

#include "native/com/COMUtils.h"

namespace Implementation::D2D {

const D2DFactory::Options D2DFactory::DebugNone{D2D1_DEBUG_LEVEL_NONE};
const D2DFactory::Options D2DFactory::DebugError{D2D1_DEBUG_LEVEL_ERROR};
const D2DFactory::Options D2DFactory::DebugWarning{D2D1_DEBUG_LEVEL_WARNING};
const D2DFactory::Options D2DFactory::DebugInformation{D2D1_DEBUG_LEVEL_INFORMATION};

D2DFactory::D2DFactory(const SingleThreaded&, const Options& options)
    : ComObject(CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, options))
{
}

D2DFactory::D2DFactory(const MultiThreaded&, const Options& options)
    : ComObject(CreateFactory(D2D1_FACTORY_TYPE_MULTI_THREADED, options))
{
}

D2DFactory::~D2DFactory() = default;

ID2D1Factory* D2DFactory::CreateFactory(D2D1_FACTORY_TYPE type, const Options& options)
{
    ID2D1Factory* factory = nullptr;
    D2D1_FACTORY_OPTIONS platformOptions{options.debugLevel};
    COM::COMUtils::CheckResult(
        D2D1CreateFactory(type, IID_ID2D1Factory, &platformOptions, reinterpret_cast<void**>(&factory)),
        L"D2D::D2DFactory::CreateFactory failed");
    return factory;
}

void D2DFactory::Initialize(const SingleThreaded&, const Options& options)
{
    GetInterface() = COM::Interface<ID2D1Factory>(CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, options));
}

void D2DFactory::Initialize(const MultiThreaded&, const Options& options)
{
    GetInterface() = COM::Interface<ID2D1Factory>(CreateFactory(D2D1_FACTORY_TYPE_MULTI_THREADED, options));
}

} // namespace Implementation::D2D
