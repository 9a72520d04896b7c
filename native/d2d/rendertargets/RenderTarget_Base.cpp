/*
 * Turns Direct2D's render-target calls into methods that take the program's own interface,
 * geometry and matrix types. Operations fetch the raw interface from Target(), convert their
 * arguments and make the matching Direct2D call. Creating methods give COMUtils::Delivered a
 * lambda that fills an output pointer, plus the text for a failure, and return an Interface.
 * Drawing methods report nothing themselves: their errors surface at EndDraw or Flush, so the
 * order is begin, draw, end. BeginFrame and EndFrame add a frame flag, owned by the caller, for
 * derived targets.
 */
#include "RenderTarget_Base.h"

#include "native/com/COMUtils.h"
#include "native/d2d/OptionalArgument.h"
#include "native/d2d/RawPointer.h"

#include <stdexcept>

namespace Implementation::D2D::RenderTargets {

using COM::COMUtils;
using COM::Interface;

namespace {

// CreateBitmap has two texts: the overloads that read a WIC source use this one and the overloads
// that take a size use the next. The message therefore tells which kind of source failed, though
// not which overload of that kind.
constexpr const wchar_t* CreateBitmapFromSourceFailed = L"D2D1RenderTarget::CreateBitmap(from WICBitmapSource) failed";
constexpr const wchar_t* CreateBitmapFailed = L"D2D1RenderTarget::CreateBitmap failed";
constexpr const wchar_t* CreateBitmapBrushFailed = L"D2D1RenderTarget::CreateBitmapBrush failed";
// Shared by the CreateCompatibleRenderTarget overloads through CompatibleTarget, so the text
// doesn't tell which combination of sizes and format was refused.
constexpr const wchar_t* CreateCompatibleFailed = L"D2D1RenderTarget::CreateCompatibleRenderTarget failed";
constexpr const wchar_t* CreateGradientStopsFailed = L"D2D1RenderTarget::CreateGradientStopCollection failed";
constexpr const wchar_t* CreateLayerFailed = L"D2D1RenderTarget::CreateLayer failed";
constexpr const wchar_t* CreateLinearBrushFailed = L"D2D1RenderTarget::CreateLinearGradientBrush failed";
constexpr const wchar_t* CreateMeshFailed = L"D2D1RenderTarget::CreateMesh failed";
constexpr const wchar_t* CreateRadialBrushFailed = L"D2D1RenderTarget::CreateRadialGradientBrush failed";
constexpr const wchar_t* CreateSharedBitmapFailed = L"D2D1RenderTarget::CreateSharedBitmap failed";
constexpr const wchar_t* CreateSolidBrushFailed = L"D2D1RenderTarget::CreateSolidColorBrush failed";

using OptionalRectangle = OptionalArgument<D2D1_RECT_F>;

} // namespace

// The braces zero the property struct. Without them its fields would be indeterminate, and copying
// the object would read them.
template <class T>
RenderTarget_Base<T>::RenderTarget_Base() noexcept : m_properties{}
{
}

// Only records the properties: no Direct2D call is made here, so no target comes into being
// through this constructor.
template <class T>
RenderTarget_Base<T>::RenderTarget_Base(const D2D1_RENDER_TARGET_PROPERTIES& properties) noexcept
    : m_properties(properties)
{
}

// The properties are not read back from the target; they stay zero even though the target has a
// real pixel format and DPI. Use GetPixelFormat and GetResolutionDPI for the live values.
template <class T>
RenderTarget_Base<T>::RenderTarget_Base(const Interface<T>& comInterface) noexcept
    : Resources::Resource<T>(comInterface), m_properties{}
{
}

// Stores both arguments as given. The properties are neither applied to the target nor compared
// with it.
template <class T>
RenderTarget_Base<T>::RenderTarget_Base(const Interface<T>& comInterface,
                                        const D2D1_RENDER_TARGET_PROPERTIES& properties) noexcept
    : Resources::Resource<T>(comInterface), m_properties(properties)
{
}

// Copies the Resource<T> part first and then the property struct. Because of noexcept, an
// exception from the base's copy would end the program instead of reaching the caller.
template <class T>
RenderTarget_Base<T>::RenderTarget_Base(const RenderTarget_Base& src) noexcept = default;

template <class T>
RenderTarget_Base<T>& RenderTarget_Base<T>::operator=(const RenderTarget_Base& rhs) noexcept = default;

template <class T>
RenderTarget_Base<T>::~RenderTarget_Base() = default;

// The common entry to Direct2D for the methods below. It presents the held interface as
// ID2D1RenderTarget whatever T is, so one body serves both instances. The callers use the result
// without testing it, so a target must be held before any of them runs.
template <class T>
ID2D1RenderTarget* RenderTarget_Base<T>::Target() const noexcept
{
    // Resource<T> depends on T, hence this-> to find GetInterface and the template keyword to make
    // the compiler read get_type<...> as a template call and not as a comparison.
    return this->GetInterface().template get_type<ID2D1RenderTarget>();
}

// Unlike Target(), this keeps the type T, so a holder of a bitmap target can reach the methods
// that ID2D1BitmapRenderTarget adds to the common ones.
template <class T>
T* RenderTarget_Base<T>::typed_interface() noexcept
{
    return this->GetInterface().get();
}

// Through a pointer to const only the interface's const methods, such as GetSize or GetTransform,
// can be called; drawing needs the overload above.
template <class T>
const T* RenderTarget_Base<T>::typed_interface() const noexcept
{
    return this->GetInterface().get();
}

// Starts a frame at most once. With the flag false, Direct2D's BeginDraw runs and the flag becomes
// true; a second call before EndFrame finds it true and does nothing, so nested starts don't reach
// Direct2D.
template <class T>
void RenderTarget_Base<T>::BeginFrame(bool& drawingStarted)
{
    if (drawingStarted)
        return;
    // BeginDraw returns no result, so there is no failure to test before the flag is set.
    Target()->BeginDraw();
    drawingStarted = true;
}

// Ends the frame that BeginFrame opened and updates the same flag. S_OK leaves it false, and so
// does a failure such as D2DERR_WRONG_STATE; D2DERR_RECREATE_TARGET leaves it true, which also
// makes the next BeginFrame return without calling Direct2D.
template <class T>
HRESULT RenderTarget_Base<T>::EndFrame(bool& drawingStarted, UINT64* tag1, UINT64* tag2, const char* notStarted)
{
    // Thrown before Direct2D is touched, so the flag stays false and the tag outputs keep their
    // old contents.
    if (!drawingStarted)
        throw std::runtime_error(notStarted);
    // The result is kept because it is needed twice: to decide the flag and as the return value. A
    // failing result is not thrown, so the caller has to look at it.
    const HRESULT hr = Target()->EndDraw(tag1, tag2);
    // Direct2D's EndDraw ends the frame whatever it answers; a lost target keeps it open here so that
    // the caller's next EndDraw reaches Direct2D again.
    drawingStarted = hr == D2DERR_RECREATE_TARGET;
    return hr;
}

// Passes straight through without a frame flag, so calling it twice calls Direct2D twice. The
// guarded form is BeginFrame, which derived targets use with a flag of their own.
template <class T>
void RenderTarget_Base<T>::BeginDraw()
{
    Target()->BeginDraw();
}

// Direct2D's colour type is the same four-float struct, so the address of the argument can be
// passed without conversion.
template <class T>
void RenderTarget_Base<T>::Clear(const D3DCOLORVALUE& color)
{
    Target()->Clear(&color);
}

template <class T>
Interface<ID2D1Bitmap> RenderTarget_Base<T>::CreateBitmap(const Interface<IWICBitmapSource>& wicBitmapSource,
                                                          const D2D1_BITMAP_PROPERTIES& properties)
{
    // The lambda only makes the call and returns its HRESULT. Testing that result, raising the
    // error text and wrapping the pointer are left to Delivered, which keeps the creating methods
    // alike.
    return COMUtils::Delivered<ID2D1Bitmap>(
        [&](ID2D1Bitmap** bitmap) {
            return Target()->CreateBitmapFromWicBitmap(RawPointer(wicBitmapSource), &properties, bitmap);
        },
        CreateBitmapFromSourceFailed);
}

// A null property pointer leaves the choice of bitmap properties to Direct2D; otherwise this
// equals the overload above, error text included.
template <class T>
Interface<ID2D1Bitmap> RenderTarget_Base<T>::CreateBitmap(const Interface<IWICBitmapSource>& wicBitmapSource)
{
    return COMUtils::Delivered<ID2D1Bitmap>(
        [&](ID2D1Bitmap** bitmap) {
            return Target()->CreateBitmapFromWicBitmap(RawPointer(wicBitmapSource), nullptr, bitmap);
        },
        CreateBitmapFromSourceFailed);
}

// pitch is the number of bytes from one row of pBuffer to the next, not the number of pixels. For
// 32-bit pixels and a width of 100 it is at least 400, and more when the rows are padded. The
// buffer must hold pitch bytes for each full row.
template <class T>
Interface<ID2D1Bitmap> RenderTarget_Base<T>::CreateBitmap(const Math::Size2D<unsigned int>& size, void* pBuffer,
                                                          unsigned int pitch, const D2D1_BITMAP_PROPERTIES& properties)
{
    return COMUtils::Delivered<ID2D1Bitmap>(
        [&](ID2D1Bitmap** bitmap) { return Target()->CreateBitmap(size.ToD2D1(), pBuffer, pitch, &properties, bitmap); },
        CreateBitmapFailed);
}

// With no source memory Direct2D ignores the pitch, so 0 is only a filler. The new bitmap's pixels
// are undefined until something writes them.
template <class T>
Interface<ID2D1Bitmap> RenderTarget_Base<T>::CreateBitmap(const Math::Size2D<unsigned int>& size,
                                                          const D2D1_BITMAP_PROPERTIES& properties)
{
    return COMUtils::Delivered<ID2D1Bitmap>(
        [&](ID2D1Bitmap** bitmap) { return Target()->CreateBitmap(size.ToD2D1(), nullptr, 0, &properties, bitmap); },
        CreateBitmapFailed);
}

// The two property structs do different jobs: the first holds extend and interpolation modes, the
// second opacity and transform. Direct2D takes them in this same order.
template <class T>
Interface<ID2D1BitmapBrush> RenderTarget_Base<T>::CreateBitmapBrush(
    const Bitmap& bitmap, const D2D1_BITMAP_BRUSH_PROPERTIES& bitmap_brushProperties,
    const D2D1_BRUSH_PROPERTIES& brushProperties)
{
    return COMUtils::Delivered<ID2D1BitmapBrush>(
        [&](ID2D1BitmapBrush** brush) {
            return Target()->CreateBitmapBrush(RawPointer(bitmap), &bitmap_brushProperties, &brushProperties, brush);
        },
        CreateBitmapBrushFailed);
}

// Only the general brush properties are null here, so Direct2D supplies the opacity and transform.
template <class T>
Interface<ID2D1BitmapBrush> RenderTarget_Base<T>::CreateBitmapBrush(
    const Bitmap& bitmap, const D2D1_BITMAP_BRUSH_PROPERTIES& bitmap_brushProperties)
{
    return COMUtils::Delivered<ID2D1BitmapBrush>(
        [&](ID2D1BitmapBrush** brush) {
            return Target()->CreateBitmapBrush(RawPointer(bitmap), &bitmap_brushProperties, nullptr, brush);
        },
        CreateBitmapBrushFailed);
}

// Both property pointers are null. They have different types, so Direct2D's parameter order still
// matters when either one is filled in.
template <class T>
Interface<ID2D1BitmapBrush> RenderTarget_Base<T>::CreateBitmapBrush(const Bitmap& bitmap)
{
    return COMUtils::Delivered<ID2D1BitmapBrush>(
        [&](ID2D1BitmapBrush** brush) { return Target()->CreateBitmapBrush(RawPointer(bitmap), nullptr, nullptr, brush); },
        CreateBitmapBrushFailed);
}

namespace {

// Common end of the CreateCompatibleRenderTarget overloads. A null size, pixel size or format
// means that Direct2D derives that value from the parent target. It takes the plain
// ID2D1RenderTarget pointer and so needs no template parameter.
Interface<ID2D1BitmapRenderTarget> CompatibleTarget(ID2D1RenderTarget* target, const D2D1_SIZE_F* size,
                                                    const D2D1_SIZE_U* pixelSize, const D2D1_PIXEL_FORMAT* format,
                                                    D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS options)
{
    return COMUtils::Delivered<ID2D1BitmapRenderTarget>(
        [&](ID2D1BitmapRenderTarget** result) {
            return target->CreateCompatibleRenderTarget(size, pixelSize, format, options, result);
        },
        CreateCompatibleFailed);
}

} // namespace

// The first size is in device-independent units and the second in pixels, and Direct2D derives the
// DPI of the new target from the two. A size of 100 by 100 with a pixel size of 200 by 200 gives
// 200 / 100 * 96 = 192 DPI.
template <class T>
Interface<ID2D1BitmapRenderTarget> RenderTarget_Base<T>::CreateCompatibleRenderTarget(
    const Math::Size2D<float>& desiredSize, const Math::Size2D<unsigned int>& desiredPixelSize,
    D2D1_PIXEL_FORMAT desiredPixelFormat)
{
    // Direct2D wants addresses, and ToD2D1() returns a temporary, so the converted sizes are kept
    // in locals that live until the call returns.
    const D2D1_SIZE_F size = desiredSize.ToD2D1();
    const D2D1_SIZE_U pixelSize = desiredPixelSize.ToD2D1();
    return CompatibleTarget(Target(), &size, &pixelSize, &desiredPixelFormat, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE);
}

// Both sizes are fixed, but the null format makes the new target use the parent's pixel format.
template <class T>
Interface<ID2D1BitmapRenderTarget> RenderTarget_Base<T>::CreateCompatibleRenderTarget(
    const Math::Size2D<float>& desiredSize, const Math::Size2D<unsigned int>& desiredPixelSize)
{
    const D2D1_SIZE_F size = desiredSize.ToD2D1();
    const D2D1_SIZE_U pixelSize = desiredPixelSize.ToD2D1();
    return CompatibleTarget(Target(), &size, &pixelSize, nullptr, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE);
}

// Direct2D computes the pixel size from the parent's DPI and rounds a fraction up: under a parent
// at 96 DPI, a width of 100.5 becomes 101 pixels.
template <class T>
Interface<ID2D1BitmapRenderTarget> RenderTarget_Base<T>::CreateCompatibleRenderTarget(
    const Math::Size2D<float>& desiredSize)
{
    const D2D1_SIZE_F size = desiredSize.ToD2D1();
    return CompatibleTarget(Target(), &size, nullptr, nullptr, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE);
}

// The only difference from the first overload is that the caller's options replace the fixed NONE.
template <class T>
Interface<ID2D1BitmapRenderTarget> RenderTarget_Base<T>::CreateCompatibleRenderTarget(
    const D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS& options, const Math::Size2D<float>& desiredSize,
    const Math::Size2D<unsigned int>& desiredPixelSize, D2D1_PIXEL_FORMAT desiredPixelFormat)
{
    const D2D1_SIZE_F size = desiredSize.ToD2D1();
    const D2D1_SIZE_U pixelSize = desiredPixelSize.ToD2D1();
    return CompatibleTarget(Target(), &size, &pixelSize, &desiredPixelFormat, options);
}

// Lets a caller leave out any of the three values independently, which the reference overloads
// can't express. For example, a null size with a pixel size of 64 by 64 gives a target of 64 by 64
// pixels at the parent's DPI.
template <class T>
Interface<ID2D1BitmapRenderTarget> RenderTarget_Base<T>::CreateCompatibleRenderTarget(
    const D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS& options, const Math::Size2D<float>* desiredSize,
    const Math::Size2D<unsigned int>* desiredPixelSize, D2D1_PIXEL_FORMAT* desiredPixelFormat)
{
    // The named locals hold the converted sizes during the call. The pixel format needs no such
    // step, because it already has Direct2D's type and its pointer is passed as it came.
    const OptionalArgument<D2D1_SIZE_F> size(desiredSize);
    const OptionalArgument<D2D1_SIZE_U> pixelSize(desiredPixelSize);
    return CompatibleTarget(Target(), size.get(), pixelSize.get(), desiredPixelFormat, options);
}

// Size, pixel size and format all come from the parent target.
template <class T>
Interface<ID2D1BitmapRenderTarget> RenderTarget_Base<T>::CreateCompatibleRenderTarget()
{
    return CompatibleTarget(Target(), nullptr, nullptr, nullptr, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE);
}

// The array may have any index base: data() points at the start of the storage, not at index 0, so
// an array numbered from 1 passes the right address too.
template <class T>
Interface<ID2D1GradientStopCollection> RenderTarget_Base<T>::CreateGradientStopCollection(
    const boost::multi_array<D2D1_GRADIENT_STOP, 1>& stops, D2D1_GAMMA gamma, D2D1_EXTEND_MODE extendMode)
{
    return COMUtils::Delivered<ID2D1GradientStopCollection>(
        [&](ID2D1GradientStopCollection** collection) {
            // Direct2D takes a 32-bit count, so the array's size_t count is narrowed explicitly.
            // Pointer and count must describe the same array, since Direct2D reads that many stops
            // from the address.
            return Target()->CreateGradientStopCollection(stops.data(), static_cast<UINT32>(stops.num_elements()), gamma,
                                                          extendMode, collection);
        },
        CreateGradientStopsFailed);
}

// Repeats the full call with fixed gamma and extend mode and doesn't forward to the virtual
// overload, so overriding that one leaves this one unchanged.
template <class T>
Interface<ID2D1GradientStopCollection> RenderTarget_Base<T>::CreateGradientStopCollection(
    const boost::multi_array<D2D1_GRADIENT_STOP, 1>& stops)
{
    return COMUtils::Delivered<ID2D1GradientStopCollection>(
        [&](ID2D1GradientStopCollection** collection) {
            return Target()->CreateGradientStopCollection(stops.data(), static_cast<UINT32>(stops.num_elements()),
                                                          D2D1_GAMMA_2_2, D2D1_EXTEND_MODE_CLAMP, collection);
        },
        CreateGradientStopsFailed);
}

// The size is only the initial one in device-independent units; Direct2D enlarges a layer when its
// content needs more room.
template <class T>
Interface<ID2D1Layer> RenderTarget_Base<T>::CreateLayer(const Math::Size2D<float>& size)
{
    const D2D1_SIZE_F layerSize = size.ToD2D1();
    return COMUtils::Delivered<ID2D1Layer>([&](ID2D1Layer** layer) { return Target()->CreateLayer(&layerSize, layer); },
                                           CreateLayerFailed);
}

// The null size lets the layer's storage be allocated when PushLayer first uses it.
template <class T>
Interface<ID2D1Layer> RenderTarget_Base<T>::CreateLayer()
{
    return COMUtils::Delivered<ID2D1Layer>([&](ID2D1Layer** layer) { return Target()->CreateLayer(nullptr, layer); },
                                           CreateLayerFailed);
}

// Here the stops follow the gradient properties directly, while Direct2D has the general brush
// properties in between; null fills that place.
template <class T>
Interface<ID2D1LinearGradientBrush> RenderTarget_Base<T>::CreateLinearGradientBrush(
    const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES& lgbProperties, const GradientStops& stops)
{
    return COMUtils::Delivered<ID2D1LinearGradientBrush>(
        [&](ID2D1LinearGradientBrush** brush) {
            return Target()->CreateLinearGradientBrush(&lgbProperties, nullptr, RawPointer(stops), brush);
        },
        CreateLinearBrushFailed);
}

// Opacity and transform come from brushProperties. The start and end points in lgbProperties are
// in the brush's own space, so that transform moves them as well.
template <class T>
Interface<ID2D1LinearGradientBrush> RenderTarget_Base<T>::CreateLinearGradientBrush(
    const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES& lgbProperties, const D2D1_BRUSH_PROPERTIES& brushProperties,
    const GradientStops& stops)
{
    return COMUtils::Delivered<ID2D1LinearGradientBrush>(
        [&](ID2D1LinearGradientBrush** brush) {
            return Target()->CreateLinearGradientBrush(&lgbProperties, &brushProperties, RawPointer(stops), brush);
        },
        CreateLinearBrushFailed);
}

// The mesh starts without triangles. It has to be opened and filled through its tessellation sink
// before FillMesh can draw anything with it.
template <class T>
Interface<ID2D1Mesh> RenderTarget_Base<T>::CreateMesh()
{
    return COMUtils::Delivered<ID2D1Mesh>([&](ID2D1Mesh** mesh) { return Target()->CreateMesh(mesh); },
                                          CreateMeshFailed);
}

// Follows the linear form: null stands in the place of the general brush properties, between the
// gradient's own properties and the stops.
template <class T>
Interface<ID2D1RadialGradientBrush> RenderTarget_Base<T>::CreateRadialGradientBrush(
    const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES& rgbProperties, const GradientStops& stops)
{
    return COMUtils::Delivered<ID2D1RadialGradientBrush>(
        [&](ID2D1RadialGradientBrush** brush) {
            return Target()->CreateRadialGradientBrush(&rgbProperties, nullptr, RawPointer(stops), brush);
        },
        CreateRadialBrushFailed);
}

// lgbProperties has its counterpart in rgbProperties, which carries centre, origin offset and the
// two radii; opacity and transform come separately in brushProperties.
template <class T>
Interface<ID2D1RadialGradientBrush> RenderTarget_Base<T>::CreateRadialGradientBrush(
    const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES& rgbProperties, const D2D1_BRUSH_PROPERTIES& brushProperties,
    const GradientStops& stops)
{
    return COMUtils::Delivered<ID2D1RadialGradientBrush>(
        [&](ID2D1RadialGradientBrush** brush) {
            return Target()->CreateRadialGradientBrush(&rgbProperties, &brushProperties, RawPointer(stops), brush);
        },
        CreateRadialBrushFailed);
}

namespace {

// Direct2D names the kind of the shared object by its interface identifier.
template <class Data>
Interface<ID2D1Bitmap> SharedBitmap(ID2D1RenderTarget* target, Interface<Data>& data,
                                    const D2D1_BITMAP_PROPERTIES* properties)
{
    return COMUtils::Delivered<ID2D1Bitmap>(
        [&](ID2D1Bitmap** bitmap) {
            // Data is deduced from the argument, so identifier and pointer can't disagree: a
            // bitmap passes ID2D1Bitmap's identifier and a WIC lock passes IWICBitmapLock's.
            // Direct2D receives the object as void* and has only the identifier to tell it what
            // the pointer is.
            return target->CreateSharedBitmap(uuidof<Data>(), RawPointer(data), properties, bitmap);
        },
        CreateSharedBitmapFailed);
}

} // namespace

// The new bitmap uses the pixels of the given one and doesn't copy them, so a change made through
// one shows in the other.
template <class T>
Interface<ID2D1Bitmap> RenderTarget_Base<T>::CreateSharedBitmap(Bitmap& data)
{
    return SharedBitmap(Target(), data, nullptr);
}

template <class T>
Interface<ID2D1Bitmap> RenderTarget_Base<T>::CreateSharedBitmap(Bitmap& data,
                                                                const D2D1_BITMAP_PROPERTIES& bitmapProperties)
{
    return SharedBitmap(Target(), data, &bitmapProperties);
}

// The pixels stay in the memory that the WIC lock exposes. This suits targets that Direct2D
// renders in software, since a hardware target can't draw from that memory.
template <class T>
Interface<ID2D1Bitmap> RenderTarget_Base<T>::CreateSharedBitmap(Interface<IWICBitmapLock>& data)
{
    return SharedBitmap(Target(), data, nullptr);
}

template <class T>
Interface<ID2D1Bitmap> RenderTarget_Base<T>::CreateSharedBitmap(Interface<IWICBitmapLock>& data,
                                                                const D2D1_BITMAP_PROPERTIES& bitmapProperties)
{
    return SharedBitmap(Target(), data, &bitmapProperties);
}

// Opacity from brushProperties multiplies the colour's own alpha: alpha 0.5 with opacity 0.5 draws
// at 0.25.
template <class T>
Interface<ID2D1SolidColorBrush> RenderTarget_Base<T>::CreateSolidColorBrush(const D3DCOLORVALUE& color,
                                                                            const D2D1_BRUSH_PROPERTIES& brushProperties)
{
    return COMUtils::Delivered<ID2D1SolidColorBrush>(
        [&](ID2D1SolidColorBrush** brush) { return Target()->CreateSolidColorBrush(&color, &brushProperties, brush); },
        CreateSolidBrushFailed);
}

// Null properties leave the brush at full opacity, so the colour's alpha alone decides how much
// shows through.
template <class T>
Interface<ID2D1SolidColorBrush> RenderTarget_Base<T>::CreateSolidColorBrush(const D3DCOLORVALUE& color)
{
    return COMUtils::Delivered<ID2D1SolidColorBrush>(
        [&](ID2D1SolidColorBrush** brush) { return Target()->CreateSolidColorBrush(&color, nullptr, brush); },
        CreateSolidBrushFailed);
}

// Source and destination have the same type, so the compiler can't notice a swap. This method
// takes the source first, the reverse of FillOpacityMask below.
template <class T>
void RenderTarget_Base<T>::DrawBitmap(const Bitmap& bitmap, const Math::Rectangle<float>* sourceRectangle,
                                      const Math::Rectangle<float>* destinationRectangle, float opacity,
                                      D2D1_BITMAP_INTERPOLATION_MODE interpolationMode)
{
    const OptionalRectangle source(sourceRectangle);
    const OptionalRectangle destination(destinationRectangle);
    // The order changes here: destination goes in second place and source in last place, as
    // Direct2D expects.
    Target()->DrawBitmap(RawPointer(bitmap), destination.get(), opacity, interpolationMode, source.get());
}

// Two null rectangles select the entire bitmap and place it at the origin in its own size.
template <class T>
void RenderTarget_Base<T>::DrawBitmap(const Bitmap& bitmap, float opacity,
                                      D2D1_BITMAP_INTERPOLATION_MODE interpolationMode)
{
    Target()->DrawBitmap(RawPointer(bitmap), nullptr, opacity, interpolationMode, nullptr);
}

// The null source takes the entire bitmap, which is stretched to the destination. A bitmap of 100
// by 50 units drawn into 200 by 100 is doubled in both directions.
template <class T>
void RenderTarget_Base<T>::DrawBitmap(const Bitmap& bitmap, const Math::Rectangle<float>& destinationRectangle,
                                      float opacity, D2D1_BITMAP_INTERPOLATION_MODE interpolationMode)
{
    const D2D1_RECT_F destination = destinationRectangle.ToD2D1();
    Target()->DrawBitmap(RawPointer(bitmap), &destination, opacity, interpolationMode, nullptr);
}

// Both rectangles are required here; use the pointer overload to omit just one of them.
template <class T>
void RenderTarget_Base<T>::DrawBitmap(const Bitmap& bitmap, const Math::Rectangle<float>& sourceRectangle,
                                      const Math::Rectangle<float>& destinationRectangle, float opacity,
                                      D2D1_BITMAP_INTERPOLATION_MODE interpolationMode)
{
    const D2D1_RECT_F source = sourceRectangle.ToD2D1();
    const D2D1_RECT_F destination = destinationRectangle.ToD2D1();
    Target()->DrawBitmap(RawPointer(bitmap), &destination, opacity, interpolationMode, &source);
}

// Direct2D takes the shape by address, so the converted ellipse needs a local. The null stroke
// style draws a plain solid line.
template <class T>
void RenderTarget_Base<T>::DrawEllipse(const Math::Ellipse<float>& ellipse, const Brush& brush, float strokeWidth)
{
    const D2D1_ELLIPSE shape = ellipse.ToD2D1();
    Target()->DrawEllipse(&shape, RawPointer(brush), strokeWidth, nullptr);
}

// Style and width trade places on the way: this signature has the style before the width, Direct2D
// has it after. The other outline methods with a style do the same.
template <class T>
void RenderTarget_Base<T>::DrawEllipse(const Math::Ellipse<float>& ellipse, const Brush& brush,
                                       const StrokeStyle& strokeStyle, float strokeWidth)
{
    const D2D1_ELLIPSE shape = ellipse.ToD2D1();
    Target()->DrawEllipse(&shape, RawPointer(brush), strokeWidth, RawPointer(strokeStyle));
}

// Circle::ToD2D1 already yields a D2D1_ELLIPSE, so the ellipse call of Direct2D serves circles
// without a case of its own.
template <class T>
void RenderTarget_Base<T>::DrawCircle(const Math::Circle<float>& circle, const Brush& brush, float strokeWidth)
{
    const D2D1_ELLIPSE shape = circle.ToD2D1();
    Target()->DrawEllipse(&shape, RawPointer(brush), strokeWidth, nullptr);
}

template <class T>
void RenderTarget_Base<T>::DrawCircle(const Math::Circle<float>& circle, const Brush& brush,
                                      const StrokeStyle& strokeStyle, float strokeWidth)
{
    const D2D1_ELLIPSE shape = circle.ToD2D1();
    Target()->DrawEllipse(&shape, RawPointer(brush), strokeWidth, RawPointer(strokeStyle));
}

// Filling needs neither width nor style, and the fill ends at the geometric edge; an outline of
// the same ellipse reaches half its width beyond that.
template <class T>
void RenderTarget_Base<T>::FillEllipse(const Math::Ellipse<float>& ellipse, const Brush& brush)
{
    const D2D1_ELLIPSE shape = ellipse.ToD2D1();
    Target()->FillEllipse(&shape, RawPointer(brush));
}

template <class T>
void RenderTarget_Base<T>::FillCircle(const Math::Circle<float>& circle, const Brush& brush)
{
    const D2D1_ELLIPSE shape = circle.ToD2D1();
    Target()->FillEllipse(&shape, RawPointer(brush));
}

// Geometry is already a Direct2D object, so unlike the simple shapes it needs no conversion and no
// local.
template <class T>
void RenderTarget_Base<T>::DrawGeometry(const Interface<ID2D1Geometry>& geometry, const Brush& brush, float strokeWidth)
{
    Target()->DrawGeometry(RawPointer(geometry), RawPointer(brush), strokeWidth, nullptr);
}

template <class T>
void RenderTarget_Base<T>::DrawGeometry(const Interface<ID2D1Geometry>& geometry, const Brush& brush,
                                        const StrokeStyle& strokeStyle, float strokeWidth)
{
    Target()->DrawGeometry(RawPointer(geometry), RawPointer(brush), strokeWidth, RawPointer(strokeStyle));
}

// The null last argument means that no opacity brush takes part, and the brush may then be of any
// kind.
template <class T>
void RenderTarget_Base<T>::FillGeometry(const Interface<ID2D1Geometry>& geometry, const Brush& brush)
{
    Target()->FillGeometry(RawPointer(geometry), RawPointer(brush), nullptr);
}

// With an opacity brush, Direct2D requires brush to be a bitmap brush whose extend modes are
// clamp. Another kind isn't refused here; the error appears at EndDraw or Flush.
template <class T>
void RenderTarget_Base<T>::FillGeometry(const Interface<ID2D1Geometry>& geometry, const Brush& brush,
                                        const Brush& opacityBrush)
{
    Target()->FillGeometry(RawPointer(geometry), RawPointer(brush), RawPointer(opacityBrush));
}

// Direct2D accepts a mesh only in aliased mode, so SetAntialiasMode(D2D1_ANTIALIAS_MODE_ALIASED)
// has to come first.
template <class T>
void RenderTarget_Base<T>::FillMesh(const Interface<ID2D1Mesh>& mesh, const Brush& brush)
{
    Target()->FillMesh(RawPointer(mesh), RawPointer(brush));
}

// glyphRun holds plain pointers to the font face and the glyph arrays, all owned by the caller,
// and they must stay valid during the call. The origin is the left end of the baseline for
// left-to-right text, not the top corner.
template <class T>
void RenderTarget_Base<T>::DrawGlyphRun(const Math::Point2D<float>& baselineOrigin, const DWRITE_GLYPH_RUN& glyphRun,
                                        const Brush& foregroundBrush, DWRITE_MEASURING_MODE measuringMode)
{
    Target()->DrawGlyphRun(baselineOrigin.ToD2D1(), &glyphRun, RawPointer(foregroundBrush), measuringMode);
}

// Points are passed by value in Direct2D, so the conversion can stand in the argument list,
// whereas rectangles and ellipses need a local to take an address of.
template <class T>
void RenderTarget_Base<T>::DrawLine(const Math::Point2D<float>& point0, const Math::Point2D<float>& point1,
                                    const Brush& brush, float strokeWidth)
{
    Target()->DrawLine(point0.ToD2D1(), point1.ToD2D1(), RawPointer(brush), strokeWidth, nullptr);
}

template <class T>
void RenderTarget_Base<T>::DrawLine(const Math::Point2D<float>& point0, const Math::Point2D<float>& point1,
                                    const Brush& brush, const StrokeStyle& strokeStyle, float strokeWidth)
{
    Target()->DrawLine(point0.ToD2D1(), point1.ToD2D1(), RawPointer(brush), strokeWidth, RawPointer(strokeStyle));
}

// The outline is centred on the rectangle's edge, so a width of 4 covers 2 units inside and 2
// outside.
template <class T>
void RenderTarget_Base<T>::DrawRectangle(const Math::Rectangle<float>& rectangle, const Brush& brush,
                                         float strokeWidth)
{
    const D2D1_RECT_F shape = rectangle.ToD2D1();
    Target()->DrawRectangle(&shape, RawPointer(brush), strokeWidth, nullptr);
}

template <class T>
void RenderTarget_Base<T>::DrawRectangle(const Math::Rectangle<float>& rectangle, const Brush& brush,
                                         const StrokeStyle& strokeStyle, float strokeWidth)
{
    const D2D1_RECT_F shape = rectangle.ToD2D1();
    Target()->DrawRectangle(&shape, RawPointer(brush), strokeWidth, RawPointer(strokeStyle));
}

template <class T>
void RenderTarget_Base<T>::FillRectangle(const Math::Rectangle<float>& rectangle, const Brush& brush)
{
    const D2D1_RECT_F shape = rectangle.ToD2D1();
    Target()->FillRectangle(&shape, RawPointer(brush));
}

// D2D1_ROUNDED_RECT carries the rectangle together with both corner radii, so one converted value
// is enough.
template <class T>
void RenderTarget_Base<T>::DrawRoundedRectangle(const Math::RoundedRectangle<float>& rectangle, const Brush& brush,
                                                float strokeWidth)
{
    const D2D1_ROUNDED_RECT shape = rectangle.ToD2D1();
    Target()->DrawRoundedRectangle(&shape, RawPointer(brush), strokeWidth, nullptr);
}

template <class T>
void RenderTarget_Base<T>::DrawRoundedRectangle(const Math::RoundedRectangle<float>& rectangle, const Brush& brush,
                                                const StrokeStyle& strokeStyle, float strokeWidth)
{
    const D2D1_ROUNDED_RECT shape = rectangle.ToD2D1();
    Target()->DrawRoundedRectangle(&shape, RawPointer(brush), strokeWidth, RawPointer(strokeStyle));
}

template <class T>
void RenderTarget_Base<T>::FillRoundedRectangle(const Math::RoundedRectangle<float>& rectangle, const Brush& brush)
{
    const D2D1_ROUNDED_RECT shape = rectangle.ToD2D1();
    Target()->FillRoundedRectangle(&shape, RawPointer(brush));
}

// The format supplies the font and alignment and the rectangle bounds the wrapping. Text that
// overflows the rectangle is still drawn unless options include D2D1_DRAW_TEXT_OPTIONS_CLIP.
template <class T>
void RenderTarget_Base<T>::DrawText(const std::wstring& textString, const Interface<IDWriteTextFormat>& format,
                                    const Math::Rectangle<float>& layoutRectangle, const Brush& brush,
                                    D2D1_DRAW_TEXT_OPTIONS options, DWRITE_MEASURING_MODE measuringMode)
{
    const D2D1_RECT_F layout = layoutRectangle.ToD2D1();
    // Direct2D goes by the length and not by a terminating zero: L"abc" passes 3, and a zero
    // inside the string doesn't cut it short.
    Target()->DrawText(textString.c_str(), static_cast<UINT32>(textString.size()), RawPointer(format), &layout,
                       RawPointer(brush), options, measuringMode);
}

// The layout object brings its text, format and bounds with it, hence a point instead of a
// rectangle. The brush applies to text for which the layout sets no drawing effect of its own.
template <class T>
void RenderTarget_Base<T>::DrawTextLayout(const Math::Point2D<float>& origin,
                                          const Interface<IDWriteTextLayout>& textLayout, const Brush& foregroundBrush,
                                          D2D1_DRAW_TEXT_OPTIONS options)
{
    Target()->DrawTextLayout(origin.ToD2D1(), RawPointer(textLayout), RawPointer(foregroundBrush), options);
}

// The first place where errors of earlier drawing calls become visible, unless Flush ran before.
// On an error the tags are those that were set when the failing call was made. It touches no frame
// flag, in contrast to EndFrame.
template <class T>
HRESULT RenderTarget_Base<T>::EndDraw(UINT64* tag1, UINT64* tag2)
{
    return Target()->EndDraw(tag1, tag2);
}

// The destination comes before the source here, as in Direct2D and unlike DrawBitmap above, so
// arguments can't be copied from one call to the other unchanged.
template <class T>
void RenderTarget_Base<T>::FillOpacityMask(const Bitmap& opacityMask, const Brush& brush,
                                           const D2D1_OPACITY_MASK_CONTENT& content,
                                           const Math::Rectangle<float>* destinationRectangle,
                                           const Math::Rectangle<float>* sourceRectangle)
{
    const OptionalRectangle destination(destinationRectangle);
    const OptionalRectangle source(sourceRectangle);
    Target()->FillOpacityMask(RawPointer(opacityMask), RawPointer(brush), content, destination.get(), source.get());
}

// Direct2D expects aliased mode for opacity masks, so set it beforehand and restore the old mode
// afterwards.
template <class T>
void RenderTarget_Base<T>::FillOpacityMask(const Bitmap& opacityMask, const Brush& brush,
                                           const D2D1_OPACITY_MASK_CONTENT& content,
                                           const Math::Rectangle<float>& destinationRectangle,
                                           const Math::Rectangle<float>& sourceRectangle)
{
    const D2D1_RECT_F destination = destinationRectangle.ToD2D1();
    const D2D1_RECT_F source = sourceRectangle.ToD2D1();
    Target()->FillOpacityMask(RawPointer(opacityMask), RawPointer(brush), content, &destination, &source);
}

// Carries out the drawing queued so far and reports its first error, but leaves the frame open:
// EndDraw is still required.
template <class T>
HRESULT RenderTarget_Base<T>::Flush(UINT64* tag1, UINT64* tag2)
{
    return Target()->Flush(tag1, tag2);
}

template <class T>
D2D1_ANTIALIAS_MODE RenderTarget_Base<T>::GetAntialiasMode() const
{
    return Target()->GetAntialiasMode();
}

template <class T>
void RenderTarget_Base<T>::SetAntialiasMode(D2D1_ANTIALIAS_MODE value)
{
    Target()->SetAntialiasMode(value);
}

// The variables start at zero, Direct2D fills them, and the tuple keeps the order x, y that
// SetResolutionDPI reads back.
template <class T>
boost::tuple<float, float> RenderTarget_Base<T>::GetResolutionDPI() const
{
    FLOAT x = 0;
    FLOAT y = 0;
    Target()->GetDpi(&x, &y);
    return boost::make_tuple(x, y);
}

// boost::tuple<float, float> doesn't depend on T, so get<0>() needs no template keyword, unlike
// the call in Target(). Zero for both values selects the system DPI.
template <class T>
void RenderTarget_Base<T>::SetResolutionDPI(const boost::tuple<float, float>& dpi)
{
    Target()->SetDpi(dpi.get<0>(), dpi.get<1>());
}

template <class T>
unsigned int RenderTarget_Base<T>::GetMaximumBitmapSize() const
{
    return Target()->GetMaximumBitmapSize();
}

template <class T>
D2D1_PIXEL_FORMAT RenderTarget_Base<T>::GetPixelFormat() const
{
    return Target()->GetPixelFormat();
}

// Measured in pixels, so it stays the same when the DPI changes. The result is wrapped by the
// Size2D constructor that takes Direct2D's struct.
template <class T>
Math::Size2D<unsigned int> RenderTarget_Base<T>::GetPixelSize() const
{
    return Math::Size2D<unsigned int>(Target()->GetPixelSize());
}

// Measured in device-independent units: a target 200 pixels wide is 100 units wide at 192 DPI,
// because 200 * 96 / 192 = 100.
template <class T>
Math::Size2D<float> RenderTarget_Base<T>::GetSize() const
{
    return Math::Size2D<float>(Target()->GetSize());
}

template <class T>
void RenderTarget_Base<T>::GetTags(UINT64* tag1, UINT64* tag2) const
{
    Target()->GetTags(tag1, tag2);
}

// Marks the drawing calls that follow. After SetTags(7, 0), a failing draw and SetTags(8, 0),
// EndDraw still reports 7, the tag of the failure.
template <class T>
void RenderTarget_Base<T>::SetTags(UINT64 tag1, UINT64 tag2)
{
    Target()->SetTags(tag1, tag2);
}

template <class T>
D2D1_TEXT_ANTIALIAS_MODE RenderTarget_Base<T>::GetTextAntialiasMode() const
{
    return Target()->GetTextAntialiasMode();
}

template <class T>
void RenderTarget_Base<T>::SetTextAntialiasMode(D2D1_TEXT_ANTIALIAS_MODE value)
{
    Target()->SetTextAntialiasMode(value);
}

// Direct2D hands over a pointer that already carries a reference for the caller, or null if no
// parameters were set. Taking another reference while wrapping it would leak the object.
template <class T>
Interface<IDWriteRenderingParams> RenderTarget_Base<T>::GetTextRenderingParameters() const
{
    IDWriteRenderingParams* parameters = nullptr;
    Target()->GetTextRenderingParams(&parameters);
    return Interface<IDWriteRenderingParams>(parameters);
}

template <class T>
void RenderTarget_Base<T>::SetTextRenderingParameters(const Interface<IDWriteRenderingParams>& value)
{
    Target()->SetTextRenderingParams(RawPointer(value));
}

// Zeroed first and then filled by Direct2D through its address; the conversion copies it into the
// 3 by 2 matrix type, whose third row is the translation.
template <class T>
Math::Matrix<float, 3, 2> RenderTarget_Base<T>::GetTransform() const
{
    D2D1_MATRIX_3X2_F transform{};
    Target()->GetTransform(&transform);
    return Math::ConvertToMatrix(transform);
}

// Replaces the current transform and doesn't multiply with it. To add a step, read GetTransform,
// multiply, and set the product.
template <class T>
void RenderTarget_Base<T>::SetTransform(const Math::Matrix<float, 3, 2>& transform)
{
    const D2D1_MATRIX_3X2_F converted = Math::ConvertToD2D1Matrix(transform);
    Target()->SetTransform(&converted);
}

// Direct2D answers with an integer BOOL, and the comparison makes a real bool of it. The DPI
// fields take no part in the answer.
template <class T>
bool RenderTarget_Base<T>::IsSupported(const D2D1_RENDER_TARGET_PROPERTIES& properties) const
{
    return Target()->IsSupported(&properties) != 0;
}

// The rectangle is taken in the space of the transform in force now; a later SetTransform doesn't
// move the clip.
template <class T>
void RenderTarget_Base<T>::PushAxisAlignedClip(const Math::Rectangle<float>& clipRectangle,
                                               D2D1_ANTIALIAS_MODE antialiasMode)
{
    const D2D1_RECT_F clip = clipRectangle.ToD2D1();
    Target()->PushAxisAlignedClip(&clip, antialiasMode);
}

// Removes the newest clip. Each push needs its own pop before the frame ends, otherwise EndDraw
// reports an unbalanced stack.
template <class T>
void RenderTarget_Base<T>::PopAxisAlignedClip()
{
    Target()->PopAxisAlignedClip();
}

// Clips and layers share one nesting order: after a clip and then a layer, PopLayer must come
// before PopAxisAlignedClip. Drawing goes into the layer until it is popped.
template <class T>
void RenderTarget_Base<T>::PushLayer(const D2D1_LAYER_PARAMETERS& layerParameters, const Interface<ID2D1Layer>& layer)
{
    Target()->PushLayer(&layerParameters, RawPointer(layer));
}

template <class T>
void RenderTarget_Base<T>::PopLayer()
{
    Target()->PopLayer();
}

// Can be const because it writes to the block and leaves the target as it is.
template <class T>
void RenderTarget_Base<T>::SaveDrawingState(Interface<ID2D1DrawingStateBlock>& drawingStateBlock) const
{
    Target()->SaveDrawingState(RawPointer(drawingStateBlock));
}

// Brings back transform, tags and antialias and text settings from the block. Clips and layers are
// not part of it and still have to be popped by their own calls.
template <class T>
void RenderTarget_Base<T>::RestoreDrawingState(const Interface<ID2D1DrawingStateBlock>& drawingStateBlock)
{
    Target()->RestoreDrawingState(RawPointer(drawingStateBlock));
}

// These lines create the code for both instances and must follow the definitions above, since only
// members defined by this point are generated. Another T needs a line here and its extern
// counterpart in the header, or its users fail to link.
template class RenderTarget_Base<ID2D1RenderTarget>;
template class RenderTarget_Base<ID2D1BitmapRenderTarget>;

} // namespace Implementation::D2D::RenderTargets
