// ID2DGraphicsContext: the graphics-context contract.
#pragma once

#include "types/ExecutionControlContext.h"

#include <System/IDisposable.h>
#include <System/Object.h>
#include <System/array.h>
#include <System/ref.h>

#include <cstdint>

namespace Implementation::D2D {
class D2DFactory;
}
namespace Implementation::WIC {
class ImagingFactory;
}
namespace Implementation::DirectWrite {
class DirectWriteFactory;
}

namespace Nimbrel::Core::Graphics::DirectX {

class D2DRenderContext;
namespace D2D {
class D2DStrokeStyle;
}
namespace D2D::Types {
class D2DRenderTargetProperties;
class D2DStrokeStyleProperties;
}
namespace DirectWrite {
class DWriteTextFormat;
}
namespace DirectWrite::Types {
class TextFormatProperties;
}
namespace WIC {
class WICBitmap;
}
namespace WIC::Types {
class BitmapEncodingOptions;
class BitmapProperties;
class MemoryBlockBitmapProperties;
}

class ID2DGraphicsContext : public System::Object, public System::IDisposable {
public:
    ID2DGraphicsContext() = default;

    // Does nothing: the library needs no process set-up.
    // "Subsytem" is the published spelling of the name: do not correct it.
    static void SubsytemInitialize() {}

    // Creates the Direct2D, imaging and DirectWrite factories, in that order.
    virtual void InitializeContext(System::ref<Types::ExecutionControlContext> controlContext) = 0;

    // A bitmap holding a copy of the caller's pixels.
    virtual System::ref<WIC::WICBitmap>
    CreateWICBitmap(System::ref<WIC::Types::MemoryBlockBitmapProperties> memoryBlockbitmapProperties) = 0;
    // An empty bitmap.
    virtual System::ref<WIC::WICBitmap> CreateWICBitmap(System::ref<WIC::Types::BitmapProperties> bitmapProperties) = 0;

    // A render context that draws into the bitmap.
    virtual System::ref<D2DRenderContext>
    CreateRenderingContext(System::ref<WIC::WICBitmap> wicBitmap,
                           System::ref<D2D::Types::D2DRenderTargetProperties> properties) = 0;

    // A stroke style with the given dash lengths, in multiples of the stroke width.
    virtual System::ref<D2D::D2DStrokeStyle>
    CreateStrokeStyle(System::ref<D2D::Types::D2DStrokeStyleProperties> properties,
                      System::ref<System::array<float>> dashes) = 0;
    // A stroke style without dash lengths of its own.
    virtual System::ref<D2D::D2DStrokeStyle>
    CreateStrokeStyle(System::ref<D2D::Types::D2DStrokeStyleProperties> properties) = 0;

    // A text format made from the font part of the properties alone.
    virtual System::ref<DirectWrite::DWriteTextFormat>
    CreateTextFormat(System::ref<DirectWrite::Types::TextFormatProperties> properties) = 0;

    // The bitmap encoded as one image file in the container the options name, in a new array.
    virtual System::ref<System::array<std::uint8_t>>
    EncodeBitmapAndExtractBuffer(System::ref<WIC::WICBitmap> bitmap,
                                 System::ref<WIC::Types::BitmapEncodingOptions> encodingOptions) = 0;

    // Releases the factories and suppresses finalisation.
    void Dispose() override;

    // Internal: used by the library itself, not part of the public API.

    virtual Implementation::WIC::ImagingFactory& get_ImagingFactoryHandle() = 0;
    virtual Implementation::D2D::D2DFactory& get_D2DFactoryHandle() = 0;
    virtual Implementation::DirectWrite::DirectWriteFactory& get_DirectWriteFactoryHandle() = 0;

protected:
    // disposing: called from Dispose (true) or from the finaliser (false).
    virtual void Dispose(bool disposing);
    void Finalize() override;
};

} // namespace Nimbrel::Core::Graphics::DirectX
