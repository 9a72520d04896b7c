#include "ImagingFactory.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

namespace {

// The pattern of every creating call: the platform fills out, a failure throws, the result adopts.
template <class T, class Call>
COM::Interface<T> Created(Call&& call, const wchar_t* failureText)
{
    T* created = nullptr;
    COM::COMUtils::CheckResult(call(&created), failureText);
    return COM::Interface<T>(created);
}

} // namespace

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

COM::Interface<IWICBitmap> ImagingFactory::CreateBitmap(const BitmapCreateOptions& request) const
{
    return Created<IWICBitmap>(
        [&](IWICBitmap** bitmap) {
            return Factory()->CreateBitmap(request.width, request.height, request.pixelFormat, request.cacheOption,
                                           bitmap);
        },
        L"ImagingFactory::CreateBitmap failed");
}

COM::Interface<IWICBitmap> ImagingFactory::CreateBitmap(const MemoryBlock_BitmapCreateOptions& request) const
{
    return Created<IWICBitmap>(
        [&](IWICBitmap** bitmap) {
            return Factory()->CreateBitmapFromMemory(request.width, request.height, request.pixelFormat,
                                                     request.stride, request.bufferSize, request.bufferAddress,
                                                     bitmap);
        },
        L"ImagingFactory::CreateBitmap failed");
}

COM::Interface<IWICStream> ImagingFactory::CreateStream() const
{
    return Created<IWICStream>([&](IWICStream** stream) { return Factory()->CreateStream(stream); },
                               L"ImagingFactory::CreateStream failed");
}

COM::Interface<IWICBitmapEncoder> ImagingFactory::CreateEncoder(const GUID& containerFormat) const
{
    return Created<IWICBitmapEncoder>(
        [&](IWICBitmapEncoder** encoder) { return Factory()->CreateEncoder(containerFormat, nullptr, encoder); },
        L"ImagingFactory::CreateEncoder failed");
}

COM::Interface<IWICComponentInfo> ImagingFactory::CreateComponentInfo(const GUID& clsidComponent) const
{
    return Created<IWICComponentInfo>(
        [&](IWICComponentInfo** info) { return Factory()->CreateComponentInfo(clsidComponent, info); },
        L"ImagingFactory::CreateComponentInfo failed");
}

template <class T>
COM::Interface<T> ImagingFactory::CreateTypedComponentInfo(const GUID& clsidComponent) const
{
    return CreateComponentInfo(clsidComponent).template QueryInterface<T>(uuidof<T>());
}

template COM::Interface<IWICPixelFormatInfo>
ImagingFactory::CreateTypedComponentInfo<IWICPixelFormatInfo>(const GUID& clsidComponent) const;

} // namespace Implementation::WIC
