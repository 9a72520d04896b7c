#include "RenderTarget.h"

#include "Layer.h"

#include "../Bitmap.h"
#include "../brushes/Paint.h"
#include "../brushes/SolidColorBrush.h"
#include "../CairoConversions.h"
#include "../GeometrySource.h"
#include "../Stroker.h"
#include "../StrokeStyle.h"

#include <standin/MethodGuard.h>
#include <standin/TextDrawing.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace StandIn::D2D {
namespace {

// The brush as this stand-in paints it (null for a brush that is not its own).
const Paint* PaintOf(ID2D1Brush* brush) { return dynamic_cast<const Paint*>(brush); }

// A bitmap's rectangle in its pixels for a rectangle in its device-independent pixels.
D2D1_RECT_F ToPixels(const D2D1_RECT_F& rect, const Bitmap& bitmap)
{
    const FLOAT sx = bitmap.DpiX() / DefaultDpi, sy = bitmap.DpiY() / DefaultDpi;
    return {rect.left * sx, rect.top * sy, rect.right * sx, rect.bottom * sy};
}

D2D1_RECT_F WholeOf(const Bitmap& bitmap)
{
    const D2D1_SIZE_F size = bitmap.GetSize();
    return {0.0f, 0.0f, size.width, size.height};
}

// What a call that draws a bitmap records: E_INVALIDARG for no bitmap or an argument outside its
// enumeration, D2DERR_WRONG_RESOURCE_DOMAIN for a bitmap that is not this stand-in's.
HRESULT CheckBitmap(const ID2D1Bitmap* given, const Bitmap* ours, bool argumentsValid)
{
    if (given == nullptr || !argumentsValid)
        return E_INVALIDARG;
    return ours != nullptr ? S_OK : D2DERR_WRONG_RESOURCE_DOMAIN;
}

bool Empty(const D2D1_RECT_F& rect) { return !(rect.right > rect.left) || !(rect.bottom > rect.top); }

// The bitmap as a pattern that lays its source rectangle (in pixels) onto the destination rectangle.
CairoPattern Placed(const Bitmap& bitmap, const D2D1_RECT_F& source, const D2D1_RECT_F& destination,
                    cairo_filter_t filter)
{
    const CairoSurface surface = bitmap.Surface();
    CairoPattern pattern(cairo_pattern_create_for_surface(surface.get()));
    cairo_matrix_t toSource;
    cairo_matrix_init_translate(&toSource, source.left, source.top);
    cairo_matrix_scale(&toSource, (source.right - source.left) / (destination.right - destination.left),
                       (source.bottom - source.top) / (destination.bottom - destination.top));
    cairo_matrix_translate(&toSource, -destination.left, -destination.top);
    cairo_pattern_set_matrix(pattern.get(), &toSource);
    cairo_pattern_set_filter(pattern.get(), filter);
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    return pattern;
}

bool Finite(D2D1_POINT_2F p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool Finite(const D2D1_RECT_F& r)
{
    return Finite(D2D1_POINT_2F{r.left, r.top}) && Finite(D2D1_POINT_2F{r.right, r.bottom});
}
// An omitted rectangle is finite.
bool Finite(const D2D1_RECT_F* r) { return r == nullptr || Finite(*r); }
bool Finite(const D2D1_ROUNDED_RECT& r) { return Finite(r.rect) && Finite(D2D1_POINT_2F{r.radiusX, r.radiusY}); }

// The private interface of a text stand-in object (a layout's drawing, a format's layouts), or null.
// DirectWrite's interfaces are only declared here; every COM interface pointer is its IUnknown pointer.
template <class Private, class DirectWrite>
Reference<Private> TextOf(DirectWrite* text)
{
    Reference<Private> found;
    if (text != nullptr)
        reinterpret_cast<IUnknown*>(text)->QueryInterface(uuidof<Private>(), reinterpret_cast<void**>(found.Receive()));
    return found;
}

} // namespace

// A pushed clip, or a layer with what PopLayer composes it with.
template <class Interface>
struct RenderTarget<Interface>::Pushed {
    bool layer = false;
    Reference<ID2D1Layer> layerObject;
    D2D1_LAYER_PARAMETERS parameters{};
    cairo_matrix_t matrix{};         // the device transform at the push
    CairoPattern opacityMask;        // the opacity brush, set up under that transform
    const GeometrySource* geometricMask = nullptr;
    Reference<ID2D1Geometry> geometry;
};

template <class Interface>
RenderTarget<Interface>::RenderTarget(ID2D1Factory* factory, D2D1_SIZE_U pixelSize, const BitmapFormat& format,
                                      FLOAT dpiX, FLOAT dpiY) noexcept
    : Resource<Interface>(factory), m_pixelSize(pixelSize), m_format(&format), m_dpiX(dpiX), m_dpiY(dpiY)
{
}

template <class Interface>
RenderTarget<Interface>::~RenderTarget() = default;

// --- Failures --------------------------------------------------------------------------------

template <class Interface>
void RenderTarget<Interface>::Record(HRESULT hr)
{
    if (SUCCEEDED(m_failure) && FAILED(hr)) {
        m_failure = hr;
        m_failureTag1 = m_tag1;
        m_failureTag2 = m_tag2;
    }
}

template <class Interface>
void RenderTarget<Interface>::Fail(HRESULT hr)
{
    Record(hr);
    m_halted = m_halted || FAILED(hr);
}

template <class Interface>
void RenderTarget<Interface>::RefuseNotFinite()
{
    if (m_inFrame)
        Record(E_INVALIDARG);
    else
        Fail(D2DERR_WRONG_STATE);
}

template <class Interface>
const DrawnPath& RenderTarget<Interface>::Recorded(const Shape& shape)
{
    m_drawn.Clear();
    shape.append(m_drawn);
    return m_drawn;
}

template <class Interface>
void RenderTarget<Interface>::AppendRectangle(cairo_t* cr, const D2D1_RECT_F& rect)
{
    Band(cr).AppendFilled(cr, Recorded(Shape::Rectangle(rect)));
}

template <class Interface>
HRESULT RenderTarget<Interface>::TakeFailure(D2D1_TAG* tag1, D2D1_TAG* tag2)
{
    const HRESULT failure = m_failure;
    WriteIfGiven(tag1, FAILED(failure) ? m_failureTag1 : 0);
    WriteIfGiven(tag2, FAILED(failure) ? m_failureTag2 : 0);
    m_failure = S_OK;
    m_halted = false;
    m_failureTag1 = m_failureTag2 = 0;
    return failure;
}

template <class Interface>
template <class Draw>
void RenderTarget<Interface>::Drawing(Draw&& draw)
{
    if (!m_inFrame) {
        Fail(D2DERR_WRONG_STATE);
        return;
    }
    if (!m_cairo || m_halted)
        return;
    cairo_t* cr = m_cairo.get();
    try {
        cairo_save(cr);
        if (Prepare(cr))
            draw(cr);
        cairo_restore(cr);
    } catch (const std::bad_alloc&) {
        Fail(E_OUTOFMEMORY);
    } catch (...) {
        Fail(D2DERR_INTERNAL_ERROR);
    }
    Fail(FromCairo(cairo_status(cr)));
}

template <class Interface>
template <class Mark>
void RenderTarget<Interface>::Painting(ID2D1Brush* brush, Mark&& mark)
{
    Drawing([&](cairo_t* cr) {
        const Paint* paint = PaintOf(brush);
        if (paint == nullptr) {
            Fail(brush == nullptr ? E_INVALIDARG : D2DERR_WRONG_RESOURCE_DOMAIN);
            return;
        }
        const CairoPattern source = paint->Source();
        if (!source)
            return;
        const double opacity = paint->ComposedOpacity();
        if (opacity >= 1.0) {
            cairo_set_source(cr, source.get());
            mark(cr);
            return;
        }
        cairo_push_group(cr);
        cairo_set_source(cr, source.get());
        mark(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, opacity);
    });
}

// --- Frames ----------------------------------------------------------------------------------

template <class Interface>
void RenderTarget<Interface>::BeginDraw()
{
    if (m_inFrame) {
        Fail(D2DERR_WRONG_STATE);
        return;
    }
    m_inFrame = true;
    try {
        FrameMemory memory;
        if (const HRESULT hr = OpenFrame(memory); FAILED(hr)) {
            Fail(hr);
            return;
        }
        const PixelView& view = memory.view;
        CairoSurface surface(cairo_image_surface_create_for_data(view.data, m_format->cairoFormat,
                                                                 static_cast<int>(view.width),
                                                                 static_cast<int>(view.height),
                                                                 static_cast<int>(view.stride)));
        CairoContext cairo(cairo_create(surface.get()));
        if (const HRESULT hr = FromCairo(cairo_status(cairo.get())); FAILED(hr)) {
            Fail(hr);
            return;
        }
        m_memory = std::move(memory);
        m_surface = std::move(surface);
        m_cairo = std::move(cairo);
    } catch (const std::bad_alloc&) {
        Fail(E_OUTOFMEMORY);
    }
}

template <class Interface>
void RenderTarget<Interface>::EndFrame()
{
    while (!m_pushed.empty()) {
        if (m_cairo) {
            if (m_pushed.back().layer)
                cairo_pattern_destroy(cairo_pop_group(m_cairo.get()));
            else
                cairo_restore(m_cairo.get());
        }
        m_pushed.pop_back();
    }
    m_cairo.reset();
    if (m_surface)
        cairo_surface_flush(m_surface.get());
    m_surface.reset();
    m_memory = FrameMemory{};
    m_inFrame = false;
}

template <class Interface>
HRESULT RenderTarget<Interface>::EndDraw(D2D1_TAG* tag1, D2D1_TAG* tag2)
{
    // An injected failure ends the frame as a real one does.
    return GuardedThenFaulted("ID2D1RenderTarget::EndDraw", [&] {
        if (!m_inFrame) {
            Fail(D2DERR_WRONG_STATE);
            return TakeFailure(tag1, tag2);
        }
        if (!m_pushed.empty())
            Fail(D2DERR_PUSH_POP_UNBALANCED);
        EndFrame();
        return TakeFailure(tag1, tag2);
    });
}

template <class Interface>
HRESULT RenderTarget<Interface>::Flush(D2D1_TAG* tag1, D2D1_TAG* tag2)
{
    return Guarded("ID2D1RenderTarget::Flush", [&] {
        if (!m_inFrame)
            Fail(D2DERR_WRONG_STATE);
        else if (m_surface)
            cairo_surface_flush(m_surface.get());
        return TakeFailure(tag1, tag2);
    });
}

template <class Interface>
HRESULT RenderTarget<Interface>::ReadPixels(const std::function<void(const PixelView&)>& read)
{
    if (!m_pushed.empty())
        return D2DERR_RENDER_TARGET_HAS_LAYER_OR_CLIPRECT;
    if (m_inFrame && m_surface) {
        cairo_surface_flush(m_surface.get());
        read(m_memory.view);
        return S_OK;
    }
    FrameMemory memory;
    if (const HRESULT hr = OpenForReading(memory); FAILED(hr))
        return hr;
    read(memory.view);
    return S_OK;
}

// --- State -----------------------------------------------------------------------------------

template <class Interface>
cairo_matrix_t RenderTarget<Interface>::DeviceMatrix() const noexcept
{
    const cairo_matrix_t world = ToCairo(m_transform);
    cairo_matrix_t scale;
    cairo_matrix_init_scale(&scale, m_dpiX / DefaultDpi, m_dpiY / DefaultDpi);
    cairo_matrix_t device;
    cairo_matrix_multiply(&device, &world, &scale);
    return device;
}

template <class Interface>
bool RenderTarget<Interface>::Prepare(cairo_t* cr) const
{
    cairo_matrix_t device = DeviceMatrix();
    cairo_matrix_t inverse = device;
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS)
        return false;
    cairo_set_matrix(cr, &device);
    cairo_set_antialias(cr, ToCairo(m_antialiasMode));
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    return true;
}

template <class Interface>
void RenderTarget<Interface>::SetTransform(const D2D1_MATRIX_3X2_F* transform)
{
    if (transform != nullptr)
        m_transform = *transform;
}

template <class Interface>
void RenderTarget<Interface>::GetTransform(D2D1_MATRIX_3X2_F* transform) const
{
    WriteIfGiven(transform, m_transform);
}

template <class Interface>
void RenderTarget<Interface>::SetAntialiasMode(D2D1_ANTIALIAS_MODE antialiasMode)
{
    if (antialiasMode <= D2D1_ANTIALIAS_MODE_ALIASED)
        m_antialiasMode = antialiasMode;
    else
        Fail(E_INVALIDARG);
}

template <class Interface>
void RenderTarget<Interface>::SetTextAntialiasMode(D2D1_TEXT_ANTIALIAS_MODE textAntialiasMode)
{
    if (textAntialiasMode <= D2D1_TEXT_ANTIALIAS_MODE_ALIASED)
        m_textAntialiasMode = textAntialiasMode;
    else
        Fail(E_INVALIDARG);
}

template <class Interface>
void RenderTarget<Interface>::SetTextRenderingParams(IDWriteRenderingParams* textRenderingParams)
{
    m_textParams.Set(textRenderingParams);
}

template <class Interface>
void RenderTarget<Interface>::GetTextRenderingParams(IDWriteRenderingParams** textRenderingParams) const
{
    m_textParams.Get(textRenderingParams);
}

template <class Interface>
void RenderTarget<Interface>::SetTags(D2D1_TAG tag1, D2D1_TAG tag2)
{
    m_tag1 = tag1;
    m_tag2 = tag2;
}

template <class Interface>
void RenderTarget<Interface>::GetTags(D2D1_TAG* tag1, D2D1_TAG* tag2) const
{
    WriteIfGiven(tag1, m_tag1);
    WriteIfGiven(tag2, m_tag2);
}

template <class Interface>
D2D1_DRAWING_STATE_DESCRIPTION RenderTarget<Interface>::DrawingState() const noexcept
{
    return {m_antialiasMode, m_textAntialiasMode, m_tag1, m_tag2, m_transform};
}

template <class Interface>
void RenderTarget<Interface>::SaveDrawingState(ID2D1DrawingStateBlock* drawingStateBlock) const
{
    if (drawingStateBlock == nullptr)
        return;
    const D2D1_DRAWING_STATE_DESCRIPTION description = DrawingState();
    drawingStateBlock->SetDescription(&description);
    drawingStateBlock->SetTextRenderingParams(m_textParams.Peek());
}

template <class Interface>
void RenderTarget<Interface>::RestoreDrawingState(ID2D1DrawingStateBlock* drawingStateBlock)
{
    if (drawingStateBlock == nullptr)
        return;
    D2D1_DRAWING_STATE_DESCRIPTION description = DrawingState();
    drawingStateBlock->GetDescription(&description);
    m_antialiasMode = description.antialiasMode;
    m_textAntialiasMode = description.textAntialiasMode;
    m_tag1 = description.tag1;
    m_tag2 = description.tag2;
    m_transform = description.transform;
    IDWriteRenderingParams* params = nullptr;
    drawingStateBlock->GetTextRenderingParams(&params);
    m_textParams.Adopt(params);
}

template <class Interface>
void RenderTarget<Interface>::SetDpi(FLOAT dpiX, FLOAT dpiY)
{
    ResolveDpi(dpiX, dpiY, m_dpiX, m_dpiY);
}

template <class Interface>
void RenderTarget<Interface>::GetDpi(FLOAT* dpiX, FLOAT* dpiY) const
{
    WriteIfGiven(dpiX, m_dpiX);
    WriteIfGiven(dpiY, m_dpiY);
}

template <class Interface>
D2D1_SIZE_F RenderTarget<Interface>::GetSize() const
{
    return {m_pixelSize.width * DefaultDpi / m_dpiX, m_pixelSize.height * DefaultDpi / m_dpiY};
}

// Software rendering in this target's format at any resolution; no hardware feature level.
template <class Interface>
BOOL RenderTarget<Interface>::IsSupported(const D2D1_RENDER_TARGET_PROPERTIES* properties) const
{
    if (properties == nullptr)
        return FALSE;
    const D2D1_PIXEL_FORMAT& wanted = properties->pixelFormat;
    const D2D1_PIXEL_FORMAT& ours = m_format->pixelFormat;
    const bool format = wanted.format == DXGI_FORMAT_UNKNOWN || wanted.format == ours.format;
    const bool alpha = wanted.alphaMode == D2D1_ALPHA_MODE_UNKNOWN || wanted.alphaMode == ours.alphaMode;
    const bool software = properties->type != D2D1_RENDER_TARGET_TYPE_HARDWARE &&
                          properties->type <= D2D1_RENDER_TARGET_TYPE_HARDWARE &&
                          properties->minLevel == D2D1_FEATURE_LEVEL_DEFAULT;
    const bool usage = (properties->usage & D2D1_RENDER_TARGET_USAGE_GDI_COMPATIBLE) == 0;
    return format && alpha && software && usage ? TRUE : FALSE;
}

// --- Clips and layers ------------------------------------------------------------------------

template <class Interface>
void RenderTarget<Interface>::ClipToBounds(cairo_t* cr, const D2D1_RECT_F& rect, const cairo_matrix_t& device,
                                           D2D1_ANTIALIAS_MODE mode) const
{
    double left = m_pixelSize.width, top = m_pixelSize.height, right = 0.0, bottom = 0.0;
    for (double x : {rect.left, rect.right}) {
        for (double y : {rect.top, rect.bottom}) {
            double dx = x, dy = y;
            cairo_matrix_transform_point(&device, &dx, &dy);
            left = std::min(left, dx);
            top = std::min(top, dy);
            right = std::max(right, dx);
            bottom = std::max(bottom, dy);
        }
    }
    left = std::max(left, 0.0);
    top = std::max(top, 0.0);
    right = std::min(right, static_cast<double>(m_pixelSize.width));
    bottom = std::min(bottom, static_cast<double>(m_pixelSize.height));
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    if (right > left && bottom > top)
        cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_set_antialias(cr, ToCairo(mode));
    cairo_clip(cr);
}

template <class Interface>
void RenderTarget<Interface>::PushAxisAlignedClip(const D2D1_RECT_F* clipRect, D2D1_ANTIALIAS_MODE antialiasMode)
{
    if (!m_inFrame) {
        Fail(D2DERR_WRONG_STATE);
        return;
    }
    if (clipRect == nullptr) {
        Fail(E_INVALIDARG);
        return;
    }
    // A clip that is not finite is refused, and pushed as no clip so that its pop still matches.
    const bool finite = Finite(*clipRect);
    if (!finite)
        RefuseNotFinite();
    m_pushed.push_back(Pushed{});
    if (m_cairo) {
        cairo_save(m_cairo.get());
        if (finite)
            ClipToBounds(m_cairo.get(), *clipRect, DeviceMatrix(), antialiasMode);
    }
}

template <class Interface>
bool RenderTarget<Interface>::CanPop(bool layer)
{
    if (!m_inFrame) {
        Fail(D2DERR_WRONG_STATE);
        return false;
    }
    if (m_pushed.empty() || m_pushed.back().layer != layer) {
        Fail(D2DERR_POP_CALL_DID_NOT_MATCH_PUSH);
        return false;
    }
    return true;
}

template <class Interface>
void RenderTarget<Interface>::PopAxisAlignedClip()
{
    if (!CanPop(false))
        return;
    m_pushed.pop_back();
    if (m_cairo)
        cairo_restore(m_cairo.get());
}

template <class Interface>
void RenderTarget<Interface>::PushLayer(const D2D1_LAYER_PARAMETERS* layerParameters, ID2D1Layer* layer)
{
    if (!m_inFrame) {
        Fail(D2DERR_WRONG_STATE);
        return;
    }
    if (layerParameters == nullptr || dynamic_cast<Layer*>(layer) == nullptr) {
        Fail(E_INVALIDARG);
        return;
    }
    const bool inUse = std::any_of(m_pushed.begin(), m_pushed.end(),
                                   [&](const Pushed& pushed) { return pushed.layerObject.get() == layer; });
    if (inUse) {
        Fail(D2DERR_LAYER_ALREADY_IN_USE);
        return;
    }
    Pushed pushed;
    pushed.layer = true;
    pushed.layerObject = Reference<ID2D1Layer>::Retain(layer);
    pushed.parameters = *layerParameters;
    pushed.matrix = DeviceMatrix();
    if (ID2D1Geometry* mask = layerParameters->geometricMask; mask != nullptr) {
        pushed.geometricMask = dynamic_cast<const GeometrySource*>(mask);
        if (pushed.geometricMask == nullptr) {
            Fail(D2DERR_WRONG_FACTORY);
            return;
        }
        pushed.geometry = Reference<ID2D1Geometry>::Retain(mask);
    }
    if (ID2D1Brush* brush = layerParameters->opacityBrush; brush != nullptr) {
        const Paint* paint = PaintOf(brush);
        if (paint == nullptr) {
            Fail(D2DERR_WRONG_RESOURCE_DOMAIN);
            return;
        }
        pushed.opacityMask = paint->Source();
    }
    pushed.parameters.geometricMask = nullptr;
    pushed.parameters.opacityBrush = nullptr;
    m_pushed.push_back(std::move(pushed));
    if (m_cairo)
        cairo_push_group(m_cairo.get());
}

// Paints the layer's content within its bounds and geometric mask, at its opacity and through its
// opacity brush.
template <class Interface>
void RenderTarget<Interface>::ComposeLayer(cairo_t* cr, Pushed& pushed)
{
    const CairoPattern content(cairo_pop_group(cr));
    cairo_save(cr);
    ClipToBounds(cr, pushed.parameters.contentBounds, pushed.matrix, D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
    if (pushed.geometricMask != nullptr) {
        const cairo_matrix_t maskTransform = ToCairo(pushed.parameters.maskTransform);
        cairo_matrix_t device;
        cairo_matrix_multiply(&device, &maskTransform, &pushed.matrix);
        cairo_set_matrix(cr, &device);
        cairo_new_path(cr);
        m_drawn.Clear();
        pushed.geometricMask->AppendFillPath(m_drawn);
        Band(cr).AppendFilled(cr, m_drawn);
        cairo_set_fill_rule(cr, ToCairo(pushed.geometricMask->FillMode()));
        cairo_set_antialias(cr, ToCairo(pushed.parameters.maskAntialiasMode));
        cairo_clip(cr);
    }
    cairo_identity_matrix(cr);
    cairo_set_source(cr, content.get());
    const double opacity = std::clamp(static_cast<double>(pushed.parameters.opacity), 0.0, 1.0);
    if (pushed.opacityMask) {
        cairo_push_group(cr);
        cairo_paint_with_alpha(cr, opacity);
        cairo_pop_group_to_source(cr);
        cairo_set_matrix(cr, &pushed.matrix);
        cairo_mask(cr, pushed.opacityMask.get());
    } else {
        cairo_paint_with_alpha(cr, opacity);
    }
    cairo_restore(cr);
}

template <class Interface>
void RenderTarget<Interface>::PopLayer()
{
    if (!CanPop(true))
        return;
    Pushed pushed = std::move(m_pushed.back());
    m_pushed.pop_back();
    if (m_cairo)
        ComposeLayer(m_cairo.get(), pushed);
}

// --- Drawing ---------------------------------------------------------------------------------

template <class Interface>
void RenderTarget<Interface>::Clear(const D2D1_COLOR_F* clearColor)
{
    Drawing([&](cairo_t* cr) {
        const D2D1_COLOR_F color = clearColor != nullptr ? *clearColor : D2D1_COLOR_F{0, 0, 0, 0};
        const CairoPattern source = SolidPattern(color, 1.0);
        cairo_identity_matrix(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source(cr, source.get());
        cairo_paint(cr);
    });
}

template <class Interface>
void RenderTarget<Interface>::FillShape(const Shape& shape, ID2D1Brush* brush)
{
    const DrawnPath& path = Recorded(shape);
    if (!path.Finite())
        return RefuseNotFinite();
    Painting(brush, [&](cairo_t* cr) {
        cairo_new_path(cr);
        Band(cr).AppendFilled(cr, path);
        cairo_fill(cr);
    });
}

template <class Interface>
void RenderTarget<Interface>::StrokeShape(const Shape& shape, ID2D1Brush* brush, FLOAT strokeWidth,
                                          ID2D1StrokeStyle* strokeStyle)
{
    if (!std::isfinite(strokeWidth))
        return RefuseNotFinite();
    StrokeRequest request{strokeWidth, DefaultStrokeProperties(), {}};
    if (strokeStyle != nullptr) {
        const auto* style = dynamic_cast<const StrokeStyle*>(strokeStyle);
        if (style == nullptr) {
            Fail(D2DERR_WRONG_FACTORY);
            return;
        }
        request.style = style->Properties();
        request.pattern = style->Pattern();
    }
    const DrawnPath& path = Recorded(shape);
    if (!path.Finite())
        return RefuseNotFinite();
    Painting(brush, [&](cairo_t* cr) { D2D::StrokeShape(cr, path, shape, request, Band(cr)); });
}

template <class Interface>
void RenderTarget<Interface>::DrawLine(D2D1_POINT_2F point0, D2D1_POINT_2F point1, ID2D1Brush* brush,
                                       FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle)
{
    StrokeShape(Shape::Line(point0, point1), brush, strokeWidth, strokeStyle);
}

template <class Interface>
void RenderTarget<Interface>::DrawRectangle(const D2D1_RECT_F* rect, ID2D1Brush* brush, FLOAT strokeWidth,
                                            ID2D1StrokeStyle* strokeStyle)
{
    if (rect == nullptr)
        return Fail(E_INVALIDARG);
    StrokeShape(Shape::Rectangle(*rect), brush, strokeWidth, strokeStyle);
}

template <class Interface>
void RenderTarget<Interface>::FillRectangle(const D2D1_RECT_F* rect, ID2D1Brush* brush)
{
    if (rect == nullptr)
        return Fail(E_INVALIDARG);
    FillShape(Shape::Rectangle(*rect), brush);
}

template <class Interface>
void RenderTarget<Interface>::DrawRoundedRectangle(const D2D1_ROUNDED_RECT* roundedRect, ID2D1Brush* brush,
                                                   FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle)
{
    if (roundedRect == nullptr)
        return Fail(E_INVALIDARG);
    if (!Finite(*roundedRect))
        return RefuseNotFinite();
    StrokeShape(Shape::RoundedRectangle(*roundedRect), brush, strokeWidth, strokeStyle);
}

template <class Interface>
void RenderTarget<Interface>::FillRoundedRectangle(const D2D1_ROUNDED_RECT* roundedRect, ID2D1Brush* brush)
{
    if (roundedRect == nullptr)
        return Fail(E_INVALIDARG);
    if (!Finite(*roundedRect))
        return RefuseNotFinite();
    FillShape(Shape::RoundedRectangle(*roundedRect), brush);
}

template <class Interface>
void RenderTarget<Interface>::DrawEllipse(const D2D1_ELLIPSE* ellipse, ID2D1Brush* brush, FLOAT strokeWidth,
                                          ID2D1StrokeStyle* strokeStyle)
{
    if (ellipse == nullptr)
        return Fail(E_INVALIDARG);
    StrokeShape(Shape::Ellipse(*ellipse), brush, strokeWidth, strokeStyle);
}

template <class Interface>
void RenderTarget<Interface>::FillEllipse(const D2D1_ELLIPSE* ellipse, ID2D1Brush* brush)
{
    if (ellipse == nullptr)
        return Fail(E_INVALIDARG);
    FillShape(Shape::Ellipse(*ellipse), brush);
}

// Geometries of this stand-in give their figures through GeometrySource; any other geometry is
// another factory's, which Direct2D refuses.
template <class Interface>
void RenderTarget<Interface>::DrawGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, FLOAT strokeWidth,
                                           ID2D1StrokeStyle* strokeStyle)
{
    const auto* source = dynamic_cast<const GeometrySource*>(geometry);
    if (source == nullptr)
        return Fail(geometry == nullptr ? E_INVALIDARG : D2DERR_WRONG_FACTORY);
    StrokeShape(source->StrokedShape(), brush, strokeWidth, strokeStyle);
}

template <class Interface>
void RenderTarget<Interface>::FillGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, ID2D1Brush* opacityBrush)
{
    const auto* source = dynamic_cast<const GeometrySource*>(geometry);
    if (source == nullptr)
        return Fail(geometry == nullptr ? E_INVALIDARG : D2DERR_WRONG_FACTORY);
    const Paint* mask = PaintOf(opacityBrush);
    if (opacityBrush != nullptr && mask == nullptr)
        return Fail(D2DERR_WRONG_RESOURCE_DOMAIN);
    m_drawn.Clear();
    source->AppendFillPath(m_drawn);
    if (!m_drawn.Finite())
        return RefuseNotFinite();
    Painting(brush, [&](cairo_t* cr) {
        cairo_new_path(cr);
        Band(cr).AppendFilled(cr, m_drawn);
        cairo_set_fill_rule(cr, ToCairo(source->FillMode()));
        if (mask == nullptr) {
            cairo_fill(cr);
            return;
        }
        cairo_clip(cr);
        if (const CairoPattern maskSource = mask->Source())
            cairo_mask(cr, maskSource.get());
    });
}

// Meshes come from tessellation, which this stand-in does not serve.
template <class Interface>
void RenderTarget<Interface>::FillMesh(ID2D1Mesh*, ID2D1Brush*)
{
    Fail(E_NOTIMPL);
}

// Direct2D fills opacity masks only in aliased mode and records D2DERR_WRONG_STATE otherwise.
template <class Interface>
void RenderTarget<Interface>::FillOpacityMask(ID2D1Bitmap* opacityMask, ID2D1Brush* brush,
                                              D2D1_OPACITY_MASK_CONTENT content,
                                              const D2D1_RECT_F* destinationRectangle,
                                              const D2D1_RECT_F* sourceRectangle)
{
    const auto* mask = dynamic_cast<const Bitmap*>(opacityMask);
    if (const HRESULT hr = CheckBitmap(opacityMask, mask, content <= D2D1_OPACITY_MASK_CONTENT_TEXT_GDI_COMPATIBLE);
        FAILED(hr))
        return Fail(hr);
    if (m_antialiasMode != D2D1_ANTIALIAS_MODE_ALIASED)
        return Fail(D2DERR_WRONG_STATE);
    if (!Finite(destinationRectangle) || !Finite(sourceRectangle))
        return RefuseNotFinite();
    const D2D1_RECT_F destination = destinationRectangle != nullptr ? *destinationRectangle : WholeOf(*mask);
    const D2D1_RECT_F source = ToPixels(sourceRectangle != nullptr ? *sourceRectangle : WholeOf(*mask), *mask);
    if (Empty(destination) || Empty(source))
        return;
    const CairoPattern pattern = Placed(*mask, source, destination, CAIRO_FILTER_BILINEAR);
    Painting(brush, [&](cairo_t* cr) {
        cairo_new_path(cr);
        AppendRectangle(cr, destination);
        cairo_clip(cr);
        cairo_mask(cr, pattern.get());
    });
}

template <class Interface>
void RenderTarget<Interface>::DrawBitmap(ID2D1Bitmap* bitmap, const D2D1_RECT_F* destinationRectangle,
                                         FLOAT opacity, D2D1_BITMAP_INTERPOLATION_MODE interpolationMode,
                                         const D2D1_RECT_F* sourceRectangle)
{
    const auto* drawn = dynamic_cast<const Bitmap*>(bitmap);
    if (const HRESULT hr = CheckBitmap(bitmap, drawn, interpolationMode <= D2D1_BITMAP_INTERPOLATION_MODE_LINEAR);
        FAILED(hr))
        return Fail(hr);
    if (!Finite(destinationRectangle) || !Finite(sourceRectangle))
        return RefuseNotFinite();
    Drawing([&](cairo_t* cr) {
        const D2D1_RECT_F destination = destinationRectangle != nullptr ? *destinationRectangle : WholeOf(*drawn);
        const D2D1_RECT_F source =
            ToPixels(sourceRectangle != nullptr ? *sourceRectangle : WholeOf(*drawn), *drawn);
        if (Empty(destination) || Empty(source))
            return;
        const CairoPattern pattern = Placed(*drawn, source, destination, ToCairo(interpolationMode));
        AppendRectangle(cr, destination);
        cairo_clip(cr);
        cairo_set_source(cr, pattern.get());
        cairo_paint_with_alpha(cr, std::clamp(static_cast<double>(opacity), 0.0, 1.0));
    });
}

template <class Interface>
void RenderTarget<Interface>::DrawText(const WCHAR* string, UINT32 stringLength, IDWriteTextFormat* textFormat,
                                       const D2D1_RECT_F* layoutRect, ID2D1Brush* defaultForegroundBrush,
                                       D2D1_DRAW_TEXT_OPTIONS options, DWRITE_MEASURING_MODE)
{
    if (layoutRect == nullptr || textFormat == nullptr || (string == nullptr && stringLength > 0))
        return Fail(E_INVALIDARG);
    const Reference<ITextDrawingSource> source = TextOf<ITextDrawingSource>(textFormat);
    if (!source)
        return Fail(E_INVALIDARG);
    if (!Finite(*layoutRect))
        return RefuseNotFinite();
    const D2D1_RECT_F box = *layoutRect;
    Reference<ITextDrawing> drawing;
    if (const HRESULT hr = source->CreateTextDrawing(string, stringLength, std::max(0.0f, box.right - box.left),
                                                     std::max(0.0f, box.bottom - box.top), drawing.Receive());
        FAILED(hr))
        return Fail(hr);
    const BOOL antialiased = m_textAntialiasMode == D2D1_TEXT_ANTIALIAS_MODE_ALIASED ? FALSE : TRUE;
    Painting(defaultForegroundBrush, [&](cairo_t* cr) {
        if ((options & D2D1_DRAW_TEXT_OPTIONS_CLIP) != 0) {
            cairo_new_path(cr);
            AppendRectangle(cr, box);
            cairo_clip(cr);
        }
        Fail(drawing->DrawOnCairo(cr, box.left, box.top, antialiased));
    });
}

template <class Interface>
void RenderTarget<Interface>::DrawTextLayout(D2D1_POINT_2F origin, IDWriteTextLayout* textLayout,
                                             ID2D1Brush* defaultForegroundBrush, D2D1_DRAW_TEXT_OPTIONS)
{
    const Reference<ITextDrawing> drawing = TextOf<ITextDrawing>(textLayout);
    if (!drawing)
        return Fail(E_INVALIDARG);
    if (!Finite(origin))
        return RefuseNotFinite();
    const BOOL antialiased = m_textAntialiasMode == D2D1_TEXT_ANTIALIAS_MODE_ALIASED ? FALSE : TRUE;
    Painting(defaultForegroundBrush,
             [&](cairo_t* cr) { Fail(drawing->DrawOnCairo(cr, origin.x, origin.y, antialiased)); });
}

// Glyph runs are not drawn by this stand-in: the call records E_NOTIMPL.
template <class Interface>
void RenderTarget<Interface>::DrawGlyphRun(D2D1_POINT_2F, const DWRITE_GLYPH_RUN*, ID2D1Brush*, DWRITE_MEASURING_MODE)
{
    Fail(E_NOTIMPL);
}

// The members defined here; RenderTargetResources.cpp instantiates the resource creation.
template class RenderTarget<ID2D1RenderTarget>;
template class RenderTarget<ID2D1BitmapRenderTarget>;

} // namespace StandIn::D2D
