// Implementation::WIC::ImagingFactory: owns the imaging factory and creates bitmaps, streams,
// encoders and component infos.
#pragma once

#include "BitmapCreateOptions.h"
#include "MemoryBlock_BitmapCreateOptions.h"

#include "native/com/ComObject.h"

#include <wincodec.h>

namespace Implementation::WIC {

class ImagingFactory : public COM::ComObject<IWICImagingFactory> {
public:
    // The factory in an in-process server.
    ImagingFactory();
    explicit ImagingFactory(DWORD clsContext);
    ImagingFactory(const ImagingFactory& src) = default;
    ImagingFactory& operator=(const ImagingFactory& rhs) = default;
    ~ImagingFactory() override;

    // CoCreateInstance of the version-2 class, asked for the version-1 interface.
    static IWICImagingFactory* CreateFactory(DWORD clsContext);

    // Replaces the held factory with a new one.
    void Initialize(DWORD clsContext);

    // Each creating operation returns the new object with the reference the platform gave it and
    // throws com_runtime_error with its text when the platform fails.

    // An empty bitmap. Text "ImagingFactory::CreateBitmap failed".
    COM::Interface<IWICBitmap> CreateBitmap(const BitmapCreateOptions& request) const;
    // A bitmap holding a copy of the request's pixels. Text "ImagingFactory::CreateBitmap failed".
    COM::Interface<IWICBitmap> CreateBitmap(const MemoryBlock_BitmapCreateOptions& request) const;
    // Text "ImagingFactory::CreateStream failed".
    COM::Interface<IWICStream> CreateStream() const;
    // An encoder of the container, from any vendor. Text "ImagingFactory::CreateEncoder failed".
    COM::Interface<IWICBitmapEncoder> CreateEncoder(const GUID& containerFormat) const;
    // Text "ImagingFactory::CreateComponentInfo failed".
    COM::Interface<IWICComponentInfo> CreateComponentInfo(const GUID& clsidComponent) const;
    // The component info asked for interface T (instantiated for IWICPixelFormatInfo); a pixel
    // format's class identifier is its format GUID. A failed query throws the query's error.
    template <class T>
    COM::Interface<T> CreateTypedComponentInfo(const GUID& clsidComponent) const;

    // A bitmap holding a copy of the source's pixels. Text "ImagingFactory::CreateBitmap failed".
    COM::Interface<IWICBitmap> CreateBitmap(const COM::Interface<IWICBitmapSource>& bitmapSource,
                                            WICBitmapCreateCacheOption cacheOption) const;
    // A decoder of the container, from any vendor or the preferred one. Text "ImagingFactory::CreateDecoder failed".
    COM::Interface<IWICBitmapDecoder> CreateDecoder(const GUID& containerFormat) const;
    COM::Interface<IWICBitmapDecoder> CreateDecoder(const GUID& containerFormat, const GUID& vendorGuid) const;
    // An encoder of the container from the preferred vendor. Text "ImagingFactory::CreateEncoder failed".
    COM::Interface<IWICBitmapEncoder> CreateEncoder(const GUID& containerFormat, const GUID& vendorGuid) const;
    // Text "ImagingFactory::CreateFastMetadataEncoder failed".
    COM::Interface<IWICFastMetadataEncoder> CreateFastMetadataEncoder(COM::Interface<IWICBitmapDecoder>& decoder) const;
    COM::Interface<IWICFastMetadataEncoder>
    CreateFastMetadataEncoder(COM::Interface<IWICBitmapFrameDecode>& frameDecoder) const;
    // Text "ImagingFactory::CreatePalette failed".
    COM::Interface<IWICPalette> CreatePalette() const;
    // Text "ImagingFactory::CreateColorContext failed".
    COM::Interface<IWICColorContext> CreateColorContext() const;
    // Text "ImagingFactory::CreateFormatConverter failed".
    COM::Interface<IWICFormatConverter> CreateFormatConverter() const;
    // A metadata writer of the format, or one filled from a reader; from any vendor or the preferred
    // one. Text "ImagingFactory::CreateQueryWriter failed".
    COM::Interface<IWICMetadataQueryWriter> CreateQueryWriter(const GUID& metaDataFormat) const;
    COM::Interface<IWICMetadataQueryWriter> CreateQueryWriter(const GUID& metaDataFormat, const GUID& vendorGuid) const;
    COM::Interface<IWICMetadataQueryWriter> CreateQueryWriter(COM::Interface<IWICMetadataQueryReader>& reader) const;
    COM::Interface<IWICMetadataQueryWriter> CreateQueryWriter(COM::Interface<IWICMetadataQueryReader>& reader,
                                                              const GUID& vendorGuid) const;

private:
    IWICImagingFactory* Factory() const noexcept { return GetInterface().get_type<IWICImagingFactory>(); }
};

extern template COM::Interface<IWICPixelFormatInfo>
ImagingFactory::CreateTypedComponentInfo<IWICPixelFormatInfo>(const GUID& clsidComponent) const;

} // namespace Implementation::WIC
