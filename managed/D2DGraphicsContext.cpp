#include "D2DGraphicsContext.h"

#include "native/d2d/D2DFactory.h"
#include "native/directwrite/DirectWriteFactory.h"
#include "native/wic/ImagingFactory.h"
#include "utility/TranslateFailures.h"
#include "wic/WICBitmap.h"
#include "wic/types/BitmapProperties.h"
#include "wic/types/MemoryBlockBitmapProperties.h"

#include "native/wic/BitmapCreateOptions.h"
#include "native/wic/MemoryBlock_BitmapCreateOptions.h"

#include <System/InvalidOperationException.h>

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

template <class T>
void DisposeIfPresent(const System::ref<Utility::NativeHandle<T>>& handle)
{
    if (handle)
        handle->Dispose();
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
