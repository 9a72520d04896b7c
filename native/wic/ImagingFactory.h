// Implementation::WIC::ImagingFactory: owns the imaging factory.
#pragma once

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
};

} // namespace Implementation::WIC
