#include "ImagingFactory.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

ImagingFactory::ImagingFactory() : ImagingFactory(CLSCTX_INPROC_SERVER) {}

ImagingFactory::ImagingFactory(DWORD clsContext) : ComObject(CreateFactory(clsContext)) {}

ImagingFactory::~ImagingFactory() = default;

IWICImagingFactory* ImagingFactory::CreateFactory(DWORD clsContext)
{
    IWICImagingFactory* factory = nullptr;
    COM::COMUtils::CheckResult(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, clsContext, IID_IWICImagingFactory,
                                                reinterpret_cast<LPVOID*>(&factory)),
                               L"WIC::ImagingFactory failed to CoCreateInstance");
    return factory;
}

void ImagingFactory::Initialize(DWORD clsContext)
{
    GetInterface() = COM::Interface<IWICImagingFactory>(CreateFactory(clsContext));
}

} // namespace Implementation::WIC
