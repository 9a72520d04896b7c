#include "ImagingFactory.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

using COM::COMUtils;

ImagingFactory::ImagingFactory() : ImagingFactory(CLSCTX_INPROC_SERVER) {}

ImagingFactory::ImagingFactory(DWORD clsContext) : ComObject(CreateFactory(clsContext)) {}

ImagingFactory::~ImagingFactory() = default;

IWICImagingFactory* ImagingFactory::CreateFactory(DWORD clsContext)
{
    IWICImagingFactory* factory = nullptr;
    COMUtils::CheckResult(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, clsContext, IID_IWICImagingFactory,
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
    return COMUtils::Delivered<IWICBitmap>(
        [&](IWICBitmap** bitmap) {
            return Factory()->CreateBitmap(request.width, request.height, request.pixelFormat, request.cacheOption,
                                           bitmap);
        },
        L"ImagingFactory::CreateBitmap failed");
}

COM::Interface<IWICBitmap> ImagingFactory::CreateBitmap(const MemoryBlock_BitmapCreateOptions& request) const
{
    return COMUtils::Delivered<IWICBitmap>(
        [&](IWICBitmap** bitmap) {
            return Factory()->CreateBitmapFromMemory(request.width, request.height, request.pixelFormat,
                                                     request.stride, request.bufferSize, request.bufferAddress,
                                                     bitmap);
        },
        L"ImagingFactory::CreateBitmap failed");
}

COM::Interface<IWICStream> ImagingFactory::CreateStream() const
{
    return COMUtils::Delivered<IWICStream>([&](IWICStream** stream) { return Factory()->CreateStream(stream); },
                               L"ImagingFactory::CreateStream failed");
}

COM::Interface<IWICBitmapEncoder> ImagingFactory::CreateEncoder(const GUID& containerFormat) const
{
    return COMUtils::Delivered<IWICBitmapEncoder>(
        [&](IWICBitmapEncoder** encoder) { return Factory()->CreateEncoder(containerFormat, nullptr, encoder); },
        L"ImagingFactory::CreateEncoder failed");
}

COM::Interface<IWICComponentInfo> ImagingFactory::CreateComponentInfo(const GUID& clsidComponent) const
{
    return COMUtils::Delivered<IWICComponentInfo>(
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

COM::Interface<IWICBitmap> ImagingFactory::CreateBitmap(const COM::Interface<IWICBitmapSource>& bitmapSource,
                                                        WICBitmapCreateCacheOption cacheOption) const
{
    return COMUtils::Delivered<IWICBitmap>(
        [&](IWICBitmap** bitmap) {
            return Factory()->CreateBitmapFromSource(bitmapSource.get_type<IWICBitmapSource>(), cacheOption, bitmap);
        },
        L"ImagingFactory::CreateBitmap failed");
}

COM::Interface<IWICBitmapDecoder> ImagingFactory::CreateDecoder(const GUID& containerFormat) const
{
    return COMUtils::Delivered<IWICBitmapDecoder>(
        [&](IWICBitmapDecoder** decoder) { return Factory()->CreateDecoder(containerFormat, nullptr, decoder); },
        L"ImagingFactory::CreateDecoder failed");
}

COM::Interface<IWICBitmapDecoder> ImagingFactory::CreateDecoder(const GUID& containerFormat, const GUID& vendorGuid) const
{
    return COMUtils::Delivered<IWICBitmapDecoder>(
        [&](IWICBitmapDecoder** decoder) { return Factory()->CreateDecoder(containerFormat, &vendorGuid, decoder); },
        L"ImagingFactory::CreateDecoder failed");
}

COM::Interface<IWICBitmapEncoder> ImagingFactory::CreateEncoder(const GUID& containerFormat, const GUID& vendorGuid) const
{
    return COMUtils::Delivered<IWICBitmapEncoder>(
        [&](IWICBitmapEncoder** encoder) { return Factory()->CreateEncoder(containerFormat, &vendorGuid, encoder); },
        L"ImagingFactory::CreateEncoder failed");
}

COM::Interface<IWICFastMetadataEncoder>
ImagingFactory::CreateFastMetadataEncoder(COM::Interface<IWICBitmapDecoder>& decoder) const
{
    return COMUtils::Delivered<IWICFastMetadataEncoder>(
        [&](IWICFastMetadataEncoder** encoder) {
            return Factory()->CreateFastMetadataEncoderFromDecoder(decoder.get(), encoder);
        },
        L"ImagingFactory::CreateFastMetadataEncoder failed");
}

COM::Interface<IWICFastMetadataEncoder>
ImagingFactory::CreateFastMetadataEncoder(COM::Interface<IWICBitmapFrameDecode>& frameDecoder) const
{
    return COMUtils::Delivered<IWICFastMetadataEncoder>(
        [&](IWICFastMetadataEncoder** encoder) {
            return Factory()->CreateFastMetadataEncoderFromFrameDecode(frameDecoder.get(), encoder);
        },
        L"ImagingFactory::CreateFastMetadataEncoder failed");
}

COM::Interface<IWICPalette> ImagingFactory::CreatePalette() const
{
    return COMUtils::Delivered<IWICPalette>([&](IWICPalette** palette) { return Factory()->CreatePalette(palette); },
                                L"ImagingFactory::CreatePalette failed");
}

COM::Interface<IWICColorContext> ImagingFactory::CreateColorContext() const
{
    return COMUtils::Delivered<IWICColorContext>([&](IWICColorContext** context) { return Factory()->CreateColorContext(context); },
                                     L"ImagingFactory::CreateColorContext failed");
}

COM::Interface<IWICFormatConverter> ImagingFactory::CreateFormatConverter() const
{
    return COMUtils::Delivered<IWICFormatConverter>(
        [&](IWICFormatConverter** converter) { return Factory()->CreateFormatConverter(converter); },
        L"ImagingFactory::CreateFormatConverter failed");
}

COM::Interface<IWICMetadataQueryWriter> ImagingFactory::CreateQueryWriter(const GUID& metaDataFormat) const
{
    return COMUtils::Delivered<IWICMetadataQueryWriter>(
        [&](IWICMetadataQueryWriter** writer) { return Factory()->CreateQueryWriter(metaDataFormat, nullptr, writer); },
        L"ImagingFactory::CreateQueryWriter failed");
}

COM::Interface<IWICMetadataQueryWriter> ImagingFactory::CreateQueryWriter(const GUID& metaDataFormat,
                                                                          const GUID& vendorGuid) const
{
    return COMUtils::Delivered<IWICMetadataQueryWriter>(
        [&](IWICMetadataQueryWriter** writer) { return Factory()->CreateQueryWriter(metaDataFormat, &vendorGuid, writer); },
        L"ImagingFactory::CreateQueryWriter failed");
}

COM::Interface<IWICMetadataQueryWriter>
ImagingFactory::CreateQueryWriter(COM::Interface<IWICMetadataQueryReader>& reader) const
{
    return COMUtils::Delivered<IWICMetadataQueryWriter>(
        [&](IWICMetadataQueryWriter** writer) {
            return Factory()->CreateQueryWriterFromReader(reader.get(), nullptr, writer);
        },
        L"ImagingFactory::CreateQueryWriter failed");
}

COM::Interface<IWICMetadataQueryWriter>
ImagingFactory::CreateQueryWriter(COM::Interface<IWICMetadataQueryReader>& reader, const GUID& vendorGuid) const
{
    return COMUtils::Delivered<IWICMetadataQueryWriter>(
        [&](IWICMetadataQueryWriter** writer) {
            return Factory()->CreateQueryWriterFromReader(reader.get(), &vendorGuid, writer);
        },
        L"ImagingFactory::CreateQueryWriter failed");
}

} // namespace Implementation::WIC
