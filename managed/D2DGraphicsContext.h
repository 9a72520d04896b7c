// D2DGraphicsContext: the root object of the API; owns the three platform factories.
#pragma once

#include "ID2DGraphicsContext.h"
#include "utility/NativeHandle.h"

namespace Nimbrel::Core::Graphics::DirectX {

class D2DGraphicsContext final : public ID2DGraphicsContext {
public:
    // Creates nothing; InitializeContext makes the factories.
    D2DGraphicsContext() = default;
    ~D2DGraphicsContext() override;

    using ID2DGraphicsContext::Dispose;

    // Creates the Direct2D, imaging and DirectWrite factories. The calling thread must be in a COM
    // apartment. Failures: InvalidOperationException "D2DGraphicsContext::InitializeContext error: ...".
    void InitializeContext(System::ref<Types::ExecutionControlContext> controlContext) override;

    // A bitmap holding a copy of the first BufferSize bytes of BufferAddress; the array is not
    // referred to afterwards. The bitmap's properties carry the block's width and height with the
    // defaults of BitmapProperties. InvalidOperationException
    // "D2DGraphicsContext::CreateWICBitmap - buffer size exceeds the buffer" when BufferSize is larger
    // than the array, IndexOutOfRangeException for an empty array, and
    // "D2DGraphicsContext::CreateWICBitmap error: ..." when the imaging component refuses.
    System::ref<WIC::WICBitmap>
    CreateWICBitmap(System::ref<WIC::Types::MemoryBlockBitmapProperties> memoryBlockbitmapProperties) override;
    // An empty bitmap holding the given properties object. Failures: InvalidOperationException
    // "D2DGraphicsContext::CreateWICBitmap error: ...".
    System::ref<WIC::WICBitmap> CreateWICBitmap(System::ref<WIC::Types::BitmapProperties> bitmapProperties) override;

    // A render context over a new Direct2D render target that draws into the bitmap; the render
    // context keeps no reference to the managed bitmap. Failures: InvalidOperationException
    // "D2DGraphicsContext::CreateRenderingContext(WICBitmap) error: ...".
    System::ref<D2DRenderContext>
    CreateRenderingContext(System::ref<WIC::WICBitmap> wicBitmap,
                           System::ref<D2D::Types::D2DRenderTargetProperties> properties) override;

    // A stroke style with the given dash lengths. IndexOutOfRangeException for an empty array,
    // NullReferenceException for a null one; InvalidOperationException
    // "D2DGraphicsContext::CreateStrokeStyle error: ..." when Direct2D refuses.
    System::ref<D2D::D2DStrokeStyle> CreateStrokeStyle(System::ref<D2D::Types::D2DStrokeStyleProperties> properties,
                                                       System::ref<System::array<float>> dashes) override;
    // A stroke style without dash lengths; failures as above.
    System::ref<D2D::D2DStrokeStyle>
    CreateStrokeStyle(System::ref<D2D::Types::D2DStrokeStyleProperties> properties) override;

    // A text format made from the font part of the properties alone; its paragraph settings are the
    // platform's until set. Failures: InvalidOperationException
    // "D2DGraphicsContext::CreateTextFormat error: ..." when DirectWrite refuses the font settings.
    System::ref<DirectWrite::DWriteTextFormat>
    CreateTextFormat(System::ref<DirectWrite::Types::TextFormatProperties> properties) override;

    // The bitmap encoded as one image file in the options' container with the settings that container
    // takes; the bitmap and the options are not changed. Failures: InvalidOperationException
    // "D2DGraphicsContext::EncodeBitmapAndExtractBuffer error: ..." (also when the encoded data does
    // not fit twice the raw pixel size plus a fixed headroom), OverflowException for 2 GiB or more.
    System::ref<System::array<std::uint8_t>>
    EncodeBitmapAndExtractBuffer(System::ref<WIC::WICBitmap> bitmap,
                                 System::ref<WIC::Types::BitmapEncodingOptions> encodingOptions) override;

    // Internal: used by the library itself, not part of the public API.

    // The factories; NullReferenceException before InitializeContext and after Dispose.
    Implementation::WIC::ImagingFactory& get_ImagingFactoryHandle() override;
    Implementation::D2D::D2DFactory& get_D2DFactoryHandle() override;
    Implementation::DirectWrite::DirectWriteFactory& get_DirectWriteFactoryHandle() override;

protected:
    void Dispose(bool disposing) override;

private:
    System::ref<Utility::NativeHandle<Implementation::WIC::ImagingFactory>> m_imagingFactoryHandle;
    System::ref<Utility::NativeHandle<Implementation::D2D::D2DFactory>> m_d2dFactoryHandle;
    System::ref<Utility::NativeHandle<Implementation::DirectWrite::DirectWriteFactory>> m_directWriteFactoryHandle;
};

} // namespace Nimbrel::Core::Graphics::DirectX
