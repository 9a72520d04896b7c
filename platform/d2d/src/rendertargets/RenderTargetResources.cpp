// The resources a render target creates: they need only its factory, format, resolution and size.
#include "RenderTarget.h"

#include "BitmapRenderTarget.h"
#include "Layer.h"

#include "../Bitmap.h"
#include "../brushes/BitmapBrush.h"
#include "../brushes/GradientStopCollection.h"
#include "../brushes/LinearGradientBrush.h"
#include "../brushes/RadialGradientBrush.h"
#include "../brushes/SolidColorBrush.h"
#include "../WicFormats.h"

#include <standin/MethodGuard.h>

#include <wincodec.h>

#include <cmath>
#include <memory>
#include <optional>

namespace StandIn::D2D {
namespace {

// Extend modes and interpolation inside their enumerations.
bool ValidBrushProperties(const D2D1_BITMAP_BRUSH_PROPERTIES* p)
{
    // Null properties pass, so a caller may leave them out. Otherwise all three values must be in
    // range, and each upper bound is the last mode Direct2D defines here: extend modes clamp, wrap
    // and mirror, interpolation nearest neighbour and linear.
    return p == nullptr || (p->extendModeX <= D2D1_EXTEND_MODE_MIRROR && p->extendModeY <= D2D1_EXTEND_MODE_MIRROR &&
                            p->interpolationMode <= D2D1_BITMAP_INTERPOLATION_MODE_LINEAR);
}

// The format and resolution a shared bitmap takes: the properties', which must keep the shared
// memory's format, or the shared memory's own.
HRESULT SharedDescription(const D2D1_BITMAP_PROPERTIES* properties, D2D1_PIXEL_FORMAT shared, FLOAT sharedDpiX,
                          FLOAT sharedDpiY, const BitmapFormat*& format, FLOAT& dpiX, FLOAT& dpiY)
{
    // Without properties the shared format is matched against itself, so only a format the table
    // lacks can fail. With properties, the second argument is what the requested format has to
    // agree with, because the same bytes will be read through the new description and are not
    // converted.
    format = FindOwnFormat(properties != nullptr ? properties->pixelFormat : shared, shared);
    if (format == nullptr)
        return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
    // The shared resolution counts only when no properties are given. A bitmap at 192 dpi shared
    // without properties stays at 192. With properties, their two values alone go to ResolveDpi
    // and the 192 is not consulted, even if they are zero.
    if (properties == nullptr) {
        dpiX = sharedDpiX;
        dpiY = sharedDpiY;
        return S_OK;
    }
    return ResolveDpi(properties->dpiX, properties->dpiY, dpiX, dpiY) ? S_OK : E_INVALIDARG;
}

// The memory of a WIC bitmap lock in a render-target format, kept by the lock.
HRESULT LockStore(IWICBitmapLock* lock, D2D1_SIZE_U& size, D2D1_PIXEL_FORMAT& format,
                  std::shared_ptr<PixelStore>& store)
{
    // The lock's own pixel format decides how its memory is described. Nothing is copied or
    // converted here, so a WIC format with no counterpart among the target formats ends the call
    // before the memory is looked at.
    WICPixelFormatGUID wicFormat;
    if (const HRESULT hr = lock->GetPixelFormat(&wicFormat); FAILED(hr))
        return hr;
    const std::optional<D2D1_PIXEL_FORMAT> lockFormat = TargetFormatOf(wicFormat);
    if (!lockFormat)
        return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
    PixelView view;
    if (const HRESULT hr = ReadLock(lock, view); FAILED(hr))
        return hr;
    // The results are written only once both the format and the memory have been read, so a failed
    // HRESULT leaves the caller's size, format and store as they were.
    size = {view.width, view.height};
    format = *lockFormat;
    store = std::make_shared<PixelStore>();
    // This pointer and stride refer to the lock's memory, not to a copy. The store does not
    // allocate pixels of its own, so the pointer is good only while the lock exists.
    store->data = view.data;
    store->stride = view.stride;
    // The reference taken here ties the lock's life to the store's. Without it, a caller releasing
    // its lock after the call would leave the store's data pointing at memory that WIC may have
    // taken back.
    store->keeper = Reference<IUnknown>::Retain(lock);
    return S_OK;
}

} // namespace

// Format and resolution are checked before any pixels are allocated, and the out pointer is filled
// as the last step, so no error path hands out a partly built bitmap. Properties are required
// here, unlike in the WIC and shared variants, because there is no source whose format could stand
// in for them.
template <class Interface>
HRESULT RenderTarget<Interface>::CreateBitmap(D2D1_SIZE_U size, const void* srcData, UINT32 pitch,
                                              const D2D1_BITMAP_PROPERTIES* bitmapProperties, ID2D1Bitmap** bitmap)
{
    return Creating("ID2D1RenderTarget::CreateBitmap", bitmap, [&] {
        if (bitmapProperties == nullptr)
            return E_INVALIDARG;
        // The second argument is this target's format, which fills in the parts that the caller
        // left unknown. The WIC and shared variants use FindOwnFormat instead, since there the
        // existing pixels settle the format.
        const BitmapFormat* format = FindBitmapFormat(bitmapProperties->pixelFormat, m_format->pixelFormat);
        if (format == nullptr)
            return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
        FLOAT dpiX, dpiY;
        if (!ResolveDpi(bitmapProperties->dpiX, bitmapProperties->dpiY, dpiX, dpiY))
            return E_INVALIDARG;
        // The reference owns the new bitmap until Detach passes that ownership to the caller. If
        // the copy below fails, leaving the scope releases the bitmap, so the error return needs
        // no cleanup.
        Reference<Bitmap> created;
        if (const HRESULT hr = Bitmap::Create(this->Factory(), size, *format, dpiX, dpiY, created); FAILED(hr))
            return hr;
        // Source data is optional; without it the pixels stay as Bitmap::Create left them and the
        // pitch is not used. The null rectangle stands for the whole bitmap, so srcData must hold
        // size.height rows that start pitch bytes apart.
        if (srcData != nullptr) {
            if (const HRESULT hr = created->CopyFromMemory(nullptr, srcData, pitch); FAILED(hr))
                return hr;
        }
        *bitmap = created.Detach();
        return S_OK;
    });
}

// The source must be in a format Direct2D reads; given properties must name the same format.
template <class Interface>
HRESULT RenderTarget<Interface>::CreateBitmapFromWicBitmap(IWICBitmapSource* wicBitmapSource,
                                                           const D2D1_BITMAP_PROPERTIES* bitmapProperties,
                                                           ID2D1Bitmap** bitmap)
{
    return Creating("ID2D1RenderTarget::CreateBitmapFromWicBitmap", bitmap, [&] {
        if (wicBitmapSource == nullptr)
            return E_INVALIDARG;
        // The format and size come from the source, as there is no size parameter. The new bitmap
        // gets exactly these dimensions, which is what lets the copy further down take the source
        // whole.
        WICPixelFormatGUID wicFormat;
        UINT width = 0, height = 0;
        if (const HRESULT hr = ReadFormatAndSize(wicBitmapSource, wicFormat, width, height); FAILED(hr))
            return hr;
        const std::optional<D2D1_PIXEL_FORMAT> sourceFormat = SourceFormatOf(wicFormat);
        if (!sourceFormat)
            return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
        // Missing properties are replaced by a set with the source's format and a resolution of 0,
        // 0, so both cases run through the same checks below. The source's own resolution is not
        // read; a caller who wants it has to pass it in the properties.
        const D2D1_BITMAP_PROPERTIES properties =
            bitmapProperties != nullptr ? *bitmapProperties : D2D1::BitmapProperties(*sourceFormat, 0.0f, 0.0f);
        // The format is compared with the source's, not with this target's, because CopyPixels
        // delivers the source's pixels without converting them. A bitmap labelled with another
        // format would misread its own bytes.
        const BitmapFormat* format = FindOwnFormat(properties.pixelFormat, *sourceFormat);
        if (format == nullptr)
            return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
        FLOAT dpiX, dpiY;
        if (!ResolveDpi(properties.dpiX, properties.dpiY, dpiX, dpiY))
            return E_INVALIDARG;
        Reference<Bitmap> created;
        if (const HRESULT hr = Bitmap::Create(this->Factory(), {width, height}, *format, dpiX, dpiY, created);
            FAILED(hr))
            return hr;
        // The view gives direct access to the new bitmap's memory, so WIC writes the rows in place
        // and no intermediate buffer is needed.
        const PixelView view = created->View();
        // WIC wants the buffer's size in bytes, counted in whole rows including any padding: a
        // stride of 64 and a height of 5 give 320, however few of the 64 bytes hold pixels. The
        // product is formed as std::size_t because WIC's UINT comes only at the end.
        const auto bytes = static_cast<UINT>(std::size_t{view.stride} * view.height);
        // The null rectangle asks for the whole source. On failure the bitmap is dropped with its
        // reference, so the caller does not receive one that is only partly filled.
        if (const HRESULT hr = wicBitmapSource->CopyPixels(nullptr, view.stride, bytes, view.data); FAILED(hr))
            return hr;
        *bitmap = created.Detach();
        return S_OK;
    });
}

// Shares the pixels of another bitmap of this stand-in, or of a WIC bitmap lock (which the new
// bitmap keeps, so the lock lasts as long as the bitmap).
template <class Interface>
HRESULT RenderTarget<Interface>::CreateSharedBitmap(REFIID riid, void* data,
                                                    const D2D1_BITMAP_PROPERTIES* bitmapProperties,
                                                    ID2D1Bitmap** bitmap)
{
    return Creating("ID2D1RenderTarget::CreateSharedBitmap", bitmap, [&] {
        if (data == nullptr)
            return E_INVALIDARG;
        // The two branches below fill in these values from different kinds of source, and the code
        // after them works the same for both. Each branch must therefore set the size, format and
        // store, or return an error.
        D2D1_SIZE_U size{};
        D2D1_PIXEL_FORMAT sharedFormat{};
        std::shared_ptr<PixelStore> store;
        // These defaults remain in force for a WIC lock, for which LockStore reports no
        // resolution. The bitmap branch overwrites them.
        FLOAT sharedDpiX = DefaultDpi, sharedDpiY = DefaultDpi;
        if (riid == IID_ID2D1Bitmap) {
            // The void pointer must first be cast to the interface that riid names, since
            // dynamic_cast cannot start from void. The dynamic cast then tells this library's
            // Bitmap from another implementation of ID2D1Bitmap, which has no PixelStore to share.
            const auto* shared = dynamic_cast<const Bitmap*>(static_cast<ID2D1Bitmap*>(data));
            if (shared == nullptr)
                return E_INVALIDARG;
            size = shared->GetPixelSize();
            sharedFormat = shared->GetPixelFormat();
            sharedDpiX = shared->DpiX();
            sharedDpiY = shared->DpiY();
            // Holding the same store, not a copy of the pixels, is what makes the bitmap shared.
            // The shared pointer keeps the memory alive for whichever of the two bitmaps lasts
            // longer.
            store = shared->Store();
        } else if (riid == IID_IWICBitmapLock) {
            if (const HRESULT hr = LockStore(static_cast<IWICBitmapLock*>(data), size, sharedFormat, store); FAILED(hr))
                return hr;
        } else {
            // The interface id is the only clue to what data points at, so with any other id the
            // pointer is not touched.
            return E_NOINTERFACE;
        }
        // Format and resolution are settled last, since they depend on what the branch above
        // found. Bitmap::Over returns no HRESULT to test, so everything that can be refused has to
        // be refused before it is called.
        const BitmapFormat* format = nullptr;
        FLOAT dpiX, dpiY;
        if (const HRESULT hr =
                SharedDescription(bitmapProperties, sharedFormat, sharedDpiX, sharedDpiY, format, dpiX, dpiY);
            FAILED(hr))
            return hr;
        *bitmap = Bitmap::Over(this->Factory(), size, *format, dpiX, dpiY, std::move(store)).Detach();
        return S_OK;
    });
}

// A brush may be made without a bitmap, but not with a bitmap of another implementation. Both
// brush property pointers may be null and go on to the BitmapBrush constructor as they are.
template <class Interface>
HRESULT RenderTarget<Interface>::CreateBitmapBrush(ID2D1Bitmap* bitmap,
                                                   const D2D1_BITMAP_BRUSH_PROPERTIES* bitmapBrushProperties,
                                                   const D2D1_BRUSH_PROPERTIES* brushProperties,
                                                   ID2D1BitmapBrush** bitmapBrush)
{
    return Creating("ID2D1RenderTarget::CreateBitmapBrush", bitmapBrush, [&] {
        auto* ours = dynamic_cast<Bitmap*>(bitmap);
        // The cast gives null both for a null bitmap and for a foreign one, so the original
        // pointer is tested as well: null with null is accepted, while non-null with a null cast
        // is refused.
        if ((bitmap != nullptr && ours == nullptr) || !ValidBrushProperties(bitmapBrushProperties))
            return E_INVALIDARG;
        *bitmapBrush = new BitmapBrush(this->Factory(), ours, bitmapBrushProperties, brushProperties);
        return S_OK;
    });
}

// The colour is required because it is dereferenced here, whereas brushProperties is passed on as
// a pointer and may be null.
template <class Interface>
HRESULT RenderTarget<Interface>::CreateSolidColorBrush(const D2D1_COLOR_F* color,
                                                       const D2D1_BRUSH_PROPERTIES* brushProperties,
                                                       ID2D1SolidColorBrush** solidColorBrush)
{
    return Creating("ID2D1RenderTarget::CreateSolidColorBrush", solidColorBrush, [&] {
        if (color == nullptr)
            return E_INVALIDARG;
        *solidColorBrush = new SolidColorBrush(this->Factory(), *color, brushProperties);
        return S_OK;
    });
}

template <class Interface>
HRESULT RenderTarget<Interface>::CreateGradientStopCollection(const D2D1_GRADIENT_STOP* gradientStops,
                                                              UINT32 gradientStopsCount,
                                                              D2D1_GAMMA colorInterpolationGamma,
                                                              D2D1_EXTEND_MODE extendMode,
                                                              ID2D1GradientStopCollection** gradientStopCollection)
{
    // The checks on the stops, their count and the modes are left to
    // GradientStopCollection::Create, which also receives the out pointer and fills it itself. The
    // lambda only passes its result on.
    return Creating("ID2D1RenderTarget::CreateGradientStopCollection", gradientStopCollection, [&] {
        return GradientStopCollection::Create(this->Factory(), gradientStops, gradientStopsCount,
                                              colorInterpolationGamma, extendMode, gradientStopCollection);
    });
}

template <class Interface>
HRESULT RenderTarget<Interface>::CreateLinearGradientBrush(
    const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES* linearGradientBrushProperties,
    const D2D1_BRUSH_PROPERTIES* brushProperties, ID2D1GradientStopCollection* gradientStopCollection,
    ID2D1LinearGradientBrush** linearGradientBrush)
{
    return Creating("ID2D1RenderTarget::CreateLinearGradientBrush", linearGradientBrush, [&] {
        // A gradient brush cannot do without stops, so here the null that the cast gives for a
        // missing collection and for a foreign one means the same refusal, and a single test
        // covers both.
        auto* stops = dynamic_cast<GradientStopCollection*>(gradientStopCollection);
        if (linearGradientBrushProperties == nullptr || stops == nullptr)
            return E_INVALIDARG;
        *linearGradientBrush =
            new LinearGradientBrush(this->Factory(), *linearGradientBrushProperties, brushProperties, *stops);
        return S_OK;
    });
}

// This follows the linear brush step by step: the gradient properties and a stop collection of
// this library are required because both are dereferenced, and the general brush properties may be
// null.
template <class Interface>
HRESULT RenderTarget<Interface>::CreateRadialGradientBrush(
    const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES* radialGradientBrushProperties,
    const D2D1_BRUSH_PROPERTIES* brushProperties, ID2D1GradientStopCollection* gradientStopCollection,
    ID2D1RadialGradientBrush** radialGradientBrush)
{
    return Creating("ID2D1RenderTarget::CreateRadialGradientBrush", radialGradientBrush, [&] {
        auto* stops = dynamic_cast<GradientStopCollection*>(gradientStopCollection);
        if (radialGradientBrushProperties == nullptr || stops == nullptr)
            return E_INVALIDARG;
        *radialGradientBrush =
            new RadialGradientBrush(this->Factory(), *radialGradientBrushProperties, brushProperties, *stops);
        return S_OK;
    });
}

// The pixel size is the desired one, else the desired size at this target's resolution, else this
// target's; the resolution follows from both desired sizes when both are given, else it is this
// target's. Formats: B8G8R8A8 premultiplied or ignoring alpha (unknown parts from this target).
template <class Interface>
HRESULT RenderTarget<Interface>::CreateCompatibleRenderTarget(const D2D1_SIZE_F* desiredSize,
                                                              const D2D1_SIZE_U* desiredPixelSize,
                                                              const D2D1_PIXEL_FORMAT* desiredFormat,
                                                              D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS options,
                                                              ID2D1BitmapRenderTarget** bitmapRenderTarget)
{
    return Creating("ID2D1RenderTarget::CreateCompatibleRenderTarget", bitmapRenderTarget, [&] {
        // Any bit besides the GDI-compatible flag, whose value is 1, is refused: options 0 and 1
        // pass, 2 and 3 fail.
        if ((options & ~D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_GDI_COMPATIBLE) != 0)
            return E_INVALIDARG;
        // Without a desired format this target's own is looked up, and it must then pass the same
        // test as a requested one. A target in another channel format therefore gets an error
        // unless the caller names B8G8R8A8 explicitly.
        const BitmapFormat* format =
            FindBitmapFormat(desiredFormat != nullptr ? *desiredFormat : m_format->pixelFormat, m_format->pixelFormat);
        if (format == nullptr || format->pixelFormat.format != DXGI_FORMAT_B8G8R8A8_UNORM)
            return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
        // These start as this target's values and are replaced only by what the caller gives. With
        // neither size given they go unchanged to Bitmap::Create.
        FLOAT dpiX = m_dpiX, dpiY = m_dpiY;
        D2D1_SIZE_U pixels = m_pixelSize;
        if (desiredPixelSize != nullptr) {
            pixels = *desiredPixelSize;
            // Two sizes fix the resolution as pixels times DefaultDpi over device-independent
            // units, for each axis separately. Taking DefaultDpi as 96, 300 pixels across 200
            // units give 300 * 96 / 200 = 144 dpi. With only the pixel size given, the test stops
            // at the null pointer and this target's resolution stays.
            if (desiredSize != nullptr &&
                !ResolveDpi(pixels.width * DefaultDpi / desiredSize->width,
                            pixels.height * DefaultDpi / desiredSize->height, dpiX, dpiY))
                return E_INVALIDARG;
        } else if (desiredSize != nullptr) {
            // Rounding up keeps the last partly covered pixel. With DefaultDpi as 96 and this
            // target at 144 dpi, a width of 100.5 gives 100.5 * 144 / 96 = 150.75 and so 151
            // pixels. The resolution is left alone, so the new target can come out slightly larger
            // than the size asked for.
            const double width = std::ceil(desiredSize->width * m_dpiX / DefaultDpi);
            const double height = std::ceil(desiredSize->height * m_dpiY / DefaultDpi);
            // The range test is written as a negated conjunction so that NaN, for which every
            // comparison is false, is refused too. It has to come before the casts below, because
            // converting a floating-point value outside the range of UINT32 is undefined.
            if (!(width >= 0.0 && height >= 0.0 && width <= MaximumBitmapSize && height <= MaximumBitmapSize))
                return E_INVALIDARG;
            pixels = {static_cast<UINT32>(width), static_cast<UINT32>(height)};
        }
        // The new target draws into a bitmap made here. Its constructor receives only the factory
        // and this bitmap, so the size, format and resolution worked out above reach it through
        // the bitmap alone.
        Reference<Bitmap> surface;
        if (const HRESULT hr = Bitmap::Create(this->Factory(), pixels, *format, dpiX, dpiY, surface); FAILED(hr))
            return hr;
        *bitmapRenderTarget = new BitmapRenderTarget(this->Factory(), *surface);
        return S_OK;
    });
}

template <class Interface>
HRESULT RenderTarget<Interface>::CreateLayer(const D2D1_SIZE_F* size, ID2D1Layer** layer)
{
    return Creating("ID2D1RenderTarget::CreateLayer", layer, [&] {
        // A missing size is taken as 0 by 0 and passes the test below, so null and an explicit
        // zero size create the same layer.
        const D2D1_SIZE_F given = size != nullptr ? *size : D2D1_SIZE_F{0.0f, 0.0f};
        // Each side a size a caller can read back: finite and not negative.
        const auto usable = [](FLOAT side) { return std::isfinite(side) && side >= 0.0f; };
        // The isfinite part is needed besides the sign test, since positive infinity would pass
        // side >= 0 on its own.
        if (!usable(given.width) || !usable(given.height))
            return E_INVALIDARG;
        *layer = new Layer(this->Factory(), given);
        return S_OK;
    });
}

// Meshes are filled from tessellated geometry, which this stand-in does not serve.
template <class Interface>
HRESULT RenderTarget<Interface>::CreateMesh(ID2D1Mesh** mesh)
{
    // Creating is used even though nothing is made, so that the out pointer and the error go the
    // same way as in the other methods. The lambda needs no captures because it never touches
    // mesh.
    return Creating("ID2D1RenderTarget::CreateMesh", mesh, [] { return E_NOTIMPL; });
}

// The members defined here; RenderTarget.cpp instantiates the class with the rest.
template HRESULT RenderTarget<ID2D1RenderTarget>::CreateBitmap(D2D1_SIZE_U, const void*, UINT32,
    const D2D1_BITMAP_PROPERTIES*, ID2D1Bitmap**);
// The template bodies live in this source file, so other files can link to them only if they are
// instantiated here. A method added to this file needs one such line for each of the two
// interfaces, with the parameter types repeated exactly as declared.
template HRESULT RenderTarget<ID2D1RenderTarget>::CreateBitmapFromWicBitmap(IWICBitmapSource*,
    const D2D1_BITMAP_PROPERTIES*, ID2D1Bitmap**);
template HRESULT RenderTarget<ID2D1RenderTarget>::CreateSharedBitmap(REFIID, void*, const D2D1_BITMAP_PROPERTIES*,
    ID2D1Bitmap**);
template HRESULT RenderTarget<ID2D1RenderTarget>::CreateBitmapBrush(ID2D1Bitmap*, const D2D1_BITMAP_BRUSH_PROPERTIES*,
    const D2D1_BRUSH_PROPERTIES*, ID2D1BitmapBrush**);
template HRESULT RenderTarget<ID2D1RenderTarget>::CreateSolidColorBrush(const D2D1_COLOR_F*,
    const D2D1_BRUSH_PROPERTIES*, ID2D1SolidColorBrush**);
template HRESULT RenderTarget<ID2D1RenderTarget>::CreateGradientStopCollection(const D2D1_GRADIENT_STOP*, UINT32,
    D2D1_GAMMA, D2D1_EXTEND_MODE, ID2D1GradientStopCollection**);
template HRESULT RenderTarget<ID2D1RenderTarget>::CreateLinearGradientBrush(
    const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES*, const D2D1_BRUSH_PROPERTIES*, ID2D1GradientStopCollection*,
    ID2D1LinearGradientBrush**);
template HRESULT RenderTarget<ID2D1RenderTarget>::CreateRadialGradientBrush(
    const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES*, const D2D1_BRUSH_PROPERTIES*, ID2D1GradientStopCollection*,
    ID2D1RadialGradientBrush**);
template HRESULT RenderTarget<ID2D1RenderTarget>::CreateCompatibleRenderTarget(const D2D1_SIZE_F*, const D2D1_SIZE_U*,
    const D2D1_PIXEL_FORMAT*, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS, ID2D1BitmapRenderTarget**);
template HRESULT RenderTarget<ID2D1RenderTarget>::CreateLayer(const D2D1_SIZE_F*, ID2D1Layer**);
// CreateMesh needs its instantiation although it only returns an error: it overrides a virtual
// function, so the class's virtual table refers to it.
template HRESULT RenderTarget<ID2D1RenderTarget>::CreateMesh(ID2D1Mesh**);
// The same list again for ID2D1BitmapRenderTarget. The two instantiations are separate classes
// with separate code, so a signature changed in the first list has to be changed here too.
template HRESULT RenderTarget<ID2D1BitmapRenderTarget>::CreateBitmap(D2D1_SIZE_U, const void*, UINT32,
    const D2D1_BITMAP_PROPERTIES*, ID2D1Bitmap**);
template HRESULT RenderTarget<ID2D1BitmapRenderTarget>::CreateBitmapFromWicBitmap(IWICBitmapSource*,
    const D2D1_BITMAP_PROPERTIES*, ID2D1Bitmap**);
template HRESULT RenderTarget<ID2D1BitmapRenderTarget>::CreateSharedBitmap(REFIID, void*, const D2D1_BITMAP_PROPERTIES*,
    ID2D1Bitmap**);
template HRESULT RenderTarget<ID2D1BitmapRenderTarget>::CreateBitmapBrush(ID2D1Bitmap*,
    const D2D1_BITMAP_BRUSH_PROPERTIES*, const D2D1_BRUSH_PROPERTIES*, ID2D1BitmapBrush**);
template HRESULT RenderTarget<ID2D1BitmapRenderTarget>::CreateSolidColorBrush(const D2D1_COLOR_F*,
    const D2D1_BRUSH_PROPERTIES*, ID2D1SolidColorBrush**);
template HRESULT RenderTarget<ID2D1BitmapRenderTarget>::CreateGradientStopCollection(const D2D1_GRADIENT_STOP*, UINT32,
    D2D1_GAMMA, D2D1_EXTEND_MODE, ID2D1GradientStopCollection**);
template HRESULT RenderTarget<ID2D1BitmapRenderTarget>::CreateLinearGradientBrush(
    const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES*, const D2D1_BRUSH_PROPERTIES*, ID2D1GradientStopCollection*,
    ID2D1LinearGradientBrush**);
template HRESULT RenderTarget<ID2D1BitmapRenderTarget>::CreateRadialGradientBrush(
    const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES*, const D2D1_BRUSH_PROPERTIES*, ID2D1GradientStopCollection*,
    ID2D1RadialGradientBrush**);
template HRESULT RenderTarget<ID2D1BitmapRenderTarget>::CreateCompatibleRenderTarget(const D2D1_SIZE_F*,
    const D2D1_SIZE_U*, const D2D1_PIXEL_FORMAT*, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS, ID2D1BitmapRenderTarget**);
template HRESULT RenderTarget<ID2D1BitmapRenderTarget>::CreateLayer(const D2D1_SIZE_F*, ID2D1Layer**);
template HRESULT RenderTarget<ID2D1BitmapRenderTarget>::CreateMesh(ID2D1Mesh**);

} // namespace StandIn::D2D
