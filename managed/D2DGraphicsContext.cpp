#include "D2DGraphicsContext.h"

#include "D2DRenderContext.h"
#include "d2d/D2DStrokeStyle.h"
#include "d2d/types/D2DRenderTargetProperties.h"
#include "d2d/types/D2DStrokeStyleProperties.h"
#include "directwrite/DWriteTextFormat.h"
#include "directwrite/types/TextFormatProperties.h"
#include "native/d2d/D2DFactory.h"
#include "native/d2d/rendertargets/RenderTarget.h"
#include "native/directwrite/DirectWriteFactory.h"
#include "native/directwrite/TextFormatProperties.h"
#include "native/wic/ImagingFactory.h"
#include "internal/utility/TranslateFailures.h"
#include "wic/WICBitmap.h"
#include "wic/types/BitmapEncodingOptions.h"
#include "wic/types/BitmapProperties.h"
#include "wic/types/MemoryBlockBitmapProperties.h"

#include "native/wic/Bitmap.h"
#include "native/wic/BitmapCreateOptions.h"
#include "native/wic/BitmapExtractor.h"
#include "native/wic/MemoryBlock_BitmapCreateOptions.h"

#include <System/InvalidOperationException.h>

#include <boost/make_shared.hpp>
#include <boost/multi_array.hpp>

#include <array>
#include <utility>

namespace Nimbrel::Core::Graphics::DirectX {

using Implementation::D2D::D2DFactory;
using Implementation::DirectWrite::DirectWriteFactory;
using Implementation::WIC::ImagingFactory;

namespace {

// Direct2D debug options by TraceLevel value; Verbose asks for information too, and any other value
// for none.
const std::array<const D2DFactory::Options*, 5> DebugOptionsByTraceLevel{
    &D2DFactory::DebugNone, &D2DFactory::DebugError, &D2DFactory::DebugWarning, &D2DFactory::DebugInformation,
    &D2DFactory::DebugInformation};

const D2DFactory::Options& DebugOptions(System::Diagnostics::TraceLevel level)
{
    const auto index = static_cast<std::size_t>(level);
    return index < DebugOptionsByTraceLevel.size() ? *DebugOptionsByTraceLevel[index] : D2DFactory::DebugNone;
}

std::unique_ptr<D2DFactory> MakeD2DFactory(const Types::ExecutionControlContext& controlContext)
{
    const D2DFactory::Options& options = DebugOptions(controlContext.get_DebugLevel());
    if (controlContext.get_UseD2DMultiThreaded())
        return std::make_unique<D2DFactory>(D2DFactory::MultiThreaded{}, options);
    return std::make_unique<D2DFactory>(D2DFactory::SingleThreaded{}, options);
}

std::unique_ptr<DirectWriteFactory> MakeDirectWriteFactory(const Types::ExecutionControlContext& controlContext)
{
    return std::unique_ptr<DirectWriteFactory>(controlContext.get_UseSharedDirectWriteFactory()
                                                   ? DirectWriteFactory::CreateSharedFactory()
                                                   : DirectWriteFactory::CreateIsolatedFactory());
}

constexpr std::u16string_view CreateWICBitmapError = u"D2DGraphicsContext::CreateWICBitmap error: ";
constexpr std::u16string_view CreateStrokeStyleError = u"D2DGraphicsContext::CreateStrokeStyle error: ";

template <class T>
void DisposeIfPresent(const System::ref<Utility::NativeHandle<T>>& handle)
{
    if (handle)
        handle->Dispose();
}

// A setting the caller gave, as a new value of the native record; an absent one stays unset.
template <class T, class U>
void CopySetting(boost::shared_ptr<T>& field, const System::Nullable<U>& value)
{
    if (value.has_value())
        field = boost::make_shared<T>(static_cast<T>(*value));
}

// The record the encoder's option object reads. LosslessCompression, the JPEG tables and CacheOption
// have no native counterpart on this road.
Implementation::WIC::BitmapFrameEncodeOptionData EncodeOptionData(const WIC::Types::BitmapEncodingOptions& options)
{
    Implementation::WIC::BitmapFrameEncodeOptionData data;
    data.m_imageType =
        static_cast<Implementation::WIC::BitmapFrameEncodeOptionData::ImageTypeOption>(options.get_ImageType());
    CopySetting(data.m_imageQuality, options.get_ImageQuality());
    CopySetting(data.m_bitmapTransform, options.get_Transform());
    CopySetting(data.m_pngInterlace, options.get_PngInterlace());
    CopySetting(data.m_bmpEnableV5Header32bppBGRA, options.get_BmpEnableV5Header32bppBGRA());
    CopySetting(data.m_jpegSubsampling, options.get_JpegSubsampling());
    CopySetting(data.m_compressionQuality, options.get_CompressionQuality());
    CopySetting(data.m_pngFilter, options.get_PngFilter());
    CopySetting(data.m_tiffCompression, options.get_TiffCompression());
    CopySetting(data.m_jpegSuppressApp0, options.get_JpegSuppressApp0());
    return data;
}

} // namespace

D2DGraphicsContext::~D2DGraphicsContext() = default;

void D2DGraphicsContext::InitializeContext(System::ref<Types::ExecutionControlContext> controlContext)
{
    Utility::TranslateFailures(u"D2DGraphicsContext::InitializeContext error: ", [&] {
        m_d2dFactoryHandle = Utility::AdoptNative(MakeD2DFactory(*controlContext));
        m_imagingFactoryHandle =
            Utility::AdoptNative(std::make_unique<ImagingFactory>(controlContext->get_WICFactoryContextLevel()));
        m_directWriteFactoryHandle = Utility::AdoptNative(MakeDirectWriteFactory(*controlContext));
    });
}

System::ref<WIC::WICBitmap>
D2DGraphicsContext::CreateWICBitmap(System::ref<WIC::Types::MemoryBlockBitmapProperties> memoryBlockbitmapProperties)
{
    const auto options = memoryBlockbitmapProperties->GetCreateOptions();
    // The platform may read every byte it is told of, so it is never told of more than the array holds.
    if (std::cmp_greater(options.bufferSize, memoryBlockbitmapProperties->get_BufferAddress()->get_Length()))
        throw System::InvalidOperationException(u"D2DGraphicsContext::CreateWICBitmap - buffer size exceeds the buffer");
    return Utility::TranslateFailures(CreateWICBitmapError, [&] {
        return System::gcnew<WIC::WICBitmap>(get_ImagingFactoryHandle().CreateBitmap(options),
                                             System::gcnew<WIC::Types::BitmapProperties>(
                                                 memoryBlockbitmapProperties->get_Width(),
                                                 memoryBlockbitmapProperties->get_Height()));
    });
}

System::ref<WIC::WICBitmap>
D2DGraphicsContext::CreateWICBitmap(System::ref<WIC::Types::BitmapProperties> bitmapProperties)
{
    return Utility::TranslateFailures(CreateWICBitmapError, [&] {
        const auto options = bitmapProperties->GetCreateOptions();
        return System::gcnew<WIC::WICBitmap>(get_ImagingFactoryHandle().CreateBitmap(options), bitmapProperties);
    });
}

System::ref<D2DRenderContext>
D2DGraphicsContext::CreateRenderingContext(System::ref<WIC::WICBitmap> wicBitmap,
                                           System::ref<D2D::Types::D2DRenderTargetProperties> properties)
{
    return Utility::TranslateFailures(u"D2DGraphicsContext::CreateRenderingContext(WICBitmap) error: ", [&] {
        const auto& bitmap = wicBitmap->get_BitmapHandle().GetInterface();
        D2D1_RENDER_TARGET_PROPERTIES targetProperties = properties->get_D2D1_RenderTargetProperties();
        const auto target = get_D2DFactoryHandle().CreateWICBitmapRenderTarget(bitmap, targetProperties);
        auto handle = Utility::AdoptNative(std::make_unique<Implementation::D2D::RenderTargets::RenderTarget>(target));
        return System::gcnew<D2DRenderContext>(System::ref<ID2DGraphicsContext>(this), std::move(handle));
    });
}

System::ref<D2D::D2DStrokeStyle>
D2DGraphicsContext::CreateStrokeStyle(System::ref<D2D::Types::D2DStrokeStyleProperties> properties,
                                      System::ref<System::array<float>> dashes)
{
    return Utility::TranslateFailures(CreateStrokeStyleError, [&] {
        // The array's storage never moves: its first element's address pins it for the call.
        const boost::multi_array_ref<float, 1> dashView(&dashes[0], boost::extents[dashes->get_Length()]);
        D2D1_STROKE_STYLE_PROPERTIES styleProperties = properties->get_D2D1_StrokeStyleProperties();
        return System::gcnew<D2D::D2DStrokeStyle>(get_D2DFactoryHandle().CreateStrokeStyle(styleProperties, dashView));
    });
}

System::ref<D2D::D2DStrokeStyle>
D2DGraphicsContext::CreateStrokeStyle(System::ref<D2D::Types::D2DStrokeStyleProperties> properties)
{
    return Utility::TranslateFailures(CreateStrokeStyleError, [&] {
        D2D1_STROKE_STYLE_PROPERTIES styleProperties = properties->get_D2D1_StrokeStyleProperties();
        return System::gcnew<D2D::D2DStrokeStyle>(get_D2DFactoryHandle().CreateStrokeStyle(styleProperties));
    });
}

System::ref<DirectWrite::DWriteTextFormat>
D2DGraphicsContext::CreateTextFormat(System::ref<DirectWrite::Types::TextFormatProperties> properties)
{
    return Utility::TranslateFailures(u"D2DGraphicsContext::CreateTextFormat error: ", [&] {
        Implementation::DirectWrite::TextFormatProperties nativeProperties;
        properties->SetNativeFormatProperties(nativeProperties);
        const auto textFormat = get_DirectWriteFactoryHandle().CreateTextFormat(nativeProperties);
        return System::gcnew<DirectWrite::DWriteTextFormat>(textFormat);
    });
}

System::ref<System::array<std::uint8_t>>
D2DGraphicsContext::EncodeBitmapAndExtractBuffer(System::ref<WIC::WICBitmap> bitmap,
                                                 System::ref<WIC::Types::BitmapEncodingOptions> encodingOptions)
{
    return Utility::TranslateFailures(u"D2DGraphicsContext::EncodeBitmapAndExtractBuffer error: ", [&] {
        Implementation::WIC::Bitmap nativeBitmap(bitmap->get_BitmapHandle());
        Implementation::WIC::BitmapExtractor extractor(EncodeOptionData(*encodingOptions),
                                                       encodingOptions->get_EncoderContainerFormatGUID(),
                                                       get_ImagingFactoryHandle());
        const std::uint64_t encodedBytes = extractor.PerformOperation(nativeBitmap);
        // 2 GiB or more is beyond a managed array: the runtime's OverflowException, untranslated.
        auto encoded = System::gcnew<System::array<std::uint8_t>>(static_cast<std::int64_t>(encodedBytes));
        if (encodedBytes != 0) {
            boost::multi_array_ref<unsigned char, 1> target(&(*encoded)[0], boost::extents[encodedBytes]);
            extractor.Copy(target);
        }
        return encoded;
    });
}

ImagingFactory& D2DGraphicsContext::get_ImagingFactoryHandle() { return m_imagingFactoryHandle->get_Handle(); }

D2DFactory& D2DGraphicsContext::get_D2DFactoryHandle() { return m_d2dFactoryHandle->get_Handle(); }

DirectWriteFactory& D2DGraphicsContext::get_DirectWriteFactoryHandle()
{
    return m_directWriteFactoryHandle->get_Handle();
}

void D2DGraphicsContext::Dispose(bool disposing)
{
    if (disposing) {
        DisposeIfPresent(m_d2dFactoryHandle);
        DisposeIfPresent(m_directWriteFactoryHandle);
        DisposeIfPresent(m_imagingFactoryHandle);
    }
    m_d2dFactoryHandle = nullptr;
    m_directWriteFactoryHandle = nullptr;
    m_imagingFactoryHandle = nullptr;
}

} // namespace Nimbrel::Core::Graphics::DirectX
