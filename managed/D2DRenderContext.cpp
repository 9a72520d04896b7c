/*
 * Wraps a Direct2D render target for managed callers: state queries and drawing requests are
 * converted to native types and handed to the object that Target() returns. Shape and text calls
 * build a native renderer on the stack from the graphics context's factories, the target and the
 * brushes, while the Create...Renderer methods give such a renderer to a managed wrapper that
 * outlives the call. Drawing belongs between BeginDraw and EndDraw, and m_drawingStarted records
 * whether a frame is open. Much of the native work runs inside TranslateFailures, which puts the
 * operation's name in front of the failure text. Dispose drops the target and the context, so it
 * must come last.
 */
#include "D2DRenderContext.h"

#include "internal/d2d/Disposal.h"
#include "internal/d2d/NativeShapes.h"
#include "internal/d2d/TextLines.h"
#include "internal/utility/TranslateFailures.h"

#include "native/d2d/D2DFactory.h"
#include "native/d2d/GraphicsRenderer.h"
#include "native/d2d/PixelDataRenderer.h"
#include "native/d2d/ShadowedTextLayoutRenderer.h"
#include "native/d2d/TextLayoutRenderer.h"
#include "native/d2d/math/Matrix.h"
#include "native/d2d/math/Size2D.h"
#include "native/d2d/rendertargets/RenderTarget.h"
#include "native/d2d/resources/IBrush.h"
#include "native/d2d/resources/Layer.h"
#include "native/d2d/resources/StrokeStyle.h"
#include "native/directwrite/DirectWriteFactory.h"
#include "native/directwrite/TextFormatProperties.h"
#include "native/directwrite/TextLayoutProperties.h"

#include <System/GC.h>
#include <System/InvalidOperationException.h>

#include <boost/multi_array.hpp>
#include <boost/tuple/tuple.hpp>

#include <memory>

namespace Nimbrel::Core::Graphics::DirectX {

using D2D::NativeShapes::ToNative;
using D2D::Types::D2DMatrix3x2F;
using Implementation::D2D::GraphicsRenderer;
using Implementation::D2D::PixelDataRenderer;
using Implementation::D2D::ShadowedTextLayoutRenderer;
using Implementation::D2D::TextLayoutRenderer;
using Implementation::D2D::Math::Matrix;
using Implementation::D2D::Math::Size2D;
using Implementation::D2D::RenderTargets::RenderTarget;
using ResolutionDPI = D2D::Types::D2DRenderTargetProperties::ResolutionDPI;
using TextFormatProperties = DirectWrite::Types::TextFormatProperties;
using TextLayoutProperties = DirectWrite::Types::TextLayoutProperties;
using NativeTextFormatProperties = Implementation::DirectWrite::TextFormatProperties;
using NativeTextLayoutProperties = Implementation::DirectWrite::TextLayoutProperties;

// The anti-aliasing and interpolation modes pass to the render target as their plain values.
static_assert(std::int32_t(D2DRenderContext::AntiAliasModeType::Primitive) == D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
static_assert(std::int32_t(D2DRenderContext::AntiAliasModeType::Aliased) == D2D1_ANTIALIAS_MODE_ALIASED);
static_assert(std::int32_t(D2DRenderContext::TextAntiAliasModeType::Default) == D2D1_TEXT_ANTIALIAS_MODE_DEFAULT);
static_assert(std::int32_t(D2DRenderContext::TextAntiAliasModeType::ClearType) == D2D1_TEXT_ANTIALIAS_MODE_CLEARTYPE);
static_assert(std::int32_t(D2DRenderContext::TextAntiAliasModeType::GrayScale) == D2D1_TEXT_ANTIALIAS_MODE_GRAYSCALE);
static_assert(std::int32_t(D2DRenderContext::TextAntiAliasModeType::Aliased) == D2D1_TEXT_ANTIALIAS_MODE_ALIASED);
// The two interpolation values run against the order of their declaration: Linear is 1 and
// NearestNeighbor is 0, as in Direct2D. Renumbering the enum by position would swap the two
// filters, and these checks stop that at compile time.
static_assert(std::int32_t(D2DRenderContext::BitmapInterpolationMode::Linear) == D2D1_BITMAP_INTERPOLATION_MODE_LINEAR);
static_assert(std::int32_t(D2DRenderContext::BitmapInterpolationMode::NearestNeighbor) ==
              D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR);

namespace {

// Passes the six elements row by row, with the translation in the third row. A pure move by (10,
// 20) therefore arrives as 1, 0, 0, 1, 10, 20.
System::ref<D2DMatrix3x2F> ToManaged(const Matrix<float, 3, 2>& matrix)
{
    return System::gcnew<D2DMatrix3x2F>(matrix(0, 0), matrix(0, 1), matrix(1, 0), matrix(1, 1), matrix(2, 0),
                                        matrix(2, 1));
}

// Joins the imported NativeShapes overloads of ToNative, so set_Transform can use the same name
// for a matrix that the drawing methods use for shapes. The loops write all six elements, so
// nothing in the local matrix is left unset.
Matrix<float, 3, 2> ToNative(const D2DMatrix3x2F& matrix)
{
    Matrix<float, 3, 2> native;
    for (std::uint32_t row = 0; row < 3; ++row)
        for (std::uint32_t column = 0; column < 2; ++column)
            native(row, column) = matrix.get_Item(row, column);
    return native;
}

System::Windows::Size ToSystemSize(double width, double height) { return {width, height}; }

// EndDraw's and Flush's rule: success and a request to recreate the target both count as drawn;
// any other failure raises the operation's fixed text.
bool FrameEnded(HRESULT result, std::u16string_view failure)
{
    // D2DERR_RECREATE_TARGET is a failure code, so SUCCEEDED alone would send it to the throw; it
    // has to be named separately.
    if (SUCCEEDED(result) || result == D2DERR_RECREATE_TARGET)
        return true;
    throw System::InvalidOperationException(System::String(std::u16string(failure)));
}

// Shared by the CreateLayer overloads that call the target. The native Layer is owned by the
// managed D2DLayer through the unique_ptr, so the layer's lifetime follows the wrapper and not
// this context.
System::ref<D2D::D2DLayer> NewLayer(const Implementation::COM::Interface<ID2D1Layer>& layer)
{
    return System::gcnew<D2D::D2DLayer>(std::make_unique<Implementation::D2D::Resources::Layer>(layer));
}

} // namespace

// Both references are shared with whoever passed them in, but they are treated differently at the
// end: Dispose disposes the render target handle and merely lets go of the graphics context. A new
// context starts with no open frame, so EndDraw and Flush return false until BeginDraw has
// succeeded.
D2DRenderContext::D2DRenderContext(System::ref<ID2DGraphicsContext> graphicsContext,
                                   System::ref<Utility::NativeHandle<RenderTarget>> renderTarget)
    : m_graphicsContext(std::move(graphicsContext)), m_d2dRenderTargetHandle(std::move(renderTarget)),
      m_drawingStarted(false)
{
}

// Defaulted here, where RenderTarget is a complete type; the header only forward-declares it.
D2DRenderContext::~D2DRenderContext() = default;

System::ref<D2D::Types::D2DPixelFormat> D2DRenderContext::get_PixelFormat() const
{
    return System::gcnew<D2D::Types::D2DPixelFormat>(Target().GetPixelFormat());
}

D2DRenderContext::AntiAliasModeType D2DRenderContext::get_AntiAliasMode() const
{
    // A plain cast is enough in both directions because the static_asserts at the top tie the enum
    // values to Direct2D's. A new enumerator needs its own assert there.
    return static_cast<AntiAliasModeType>(Target().GetAntialiasMode());
}

void D2DRenderContext::set_AntiAliasMode(AntiAliasModeType value)
{
    Target().SetAntialiasMode(static_cast<D2D1_ANTIALIAS_MODE>(value));
}

D2DRenderContext::TextAntiAliasModeType D2DRenderContext::get_TextAntiAliasMode() const
{
    return static_cast<TextAntiAliasModeType>(Target().GetTextAntialiasMode());
}

void D2DRenderContext::set_TextAntiAliasMode(TextAntiAliasModeType value)
{
    Target().SetTextAntialiasMode(static_cast<D2D1_TEXT_ANTIALIAS_MODE>(value));
}

// Counts physical pixels, so the result does not depend on the resolution, unlike get_TargetSize.
System::Windows::Size D2DRenderContext::get_PixelSize() const
{
    const Size2D<unsigned int> size = Target().GetPixelSize();
    return ToSystemSize(size.width(), size.height());
}

// Direct2D derives this size from the pixel size and the DPI, with 96 DPI meaning one unit per
// pixel. A target 800 pixels wide reports 800 at 96 DPI and 400 at 192 DPI, so calling
// set_Resolution changes the answer.
System::Windows::Size D2DRenderContext::get_TargetSize() const
{
    const Size2D<float> size = Target().GetSize();
    return ToSystemSize(size.width(), size.height());
}

System::ref<D2DMatrix3x2F> D2DRenderContext::get_Transform() const { return ToManaged(Target().GetTransform()); }

// Replaces the target's current transform and does not multiply into it. To combine transforms, a
// caller reads the old one first, multiplies, and sets the product. The argument is dereferenced
// at once, so it must not be null.
void D2DRenderContext::set_Transform(System::ref<D2DMatrix3x2F> value) { Target().SetTransform(ToNative(*value)); }

System::Windows::Media::Matrix D2DRenderContext::get_TransformMatrix() const
{
    return get_Transform()->ToSystemMatrix();
}

// Goes through set_Transform, so both setters change the same native state. WPF's matrix holds
// doubles and the native one floats, so a value read back can differ slightly from the one that
// was set.
void D2DRenderContext::set_TransformMatrix(const System::Windows::Media::Matrix& value)
{
    set_Transform(D2DMatrix3x2F::FromSystemMatrix(value));
}

// The tuple holds the horizontal value first and the vertical one second; set_Resolution packs
// them in the same order.
System::ref<ResolutionDPI> D2DRenderContext::get_Resolution() const
{
    const boost::tuple<float, float> dpi = Target().GetResolutionDPI();
    return System::gcnew<ResolutionDPI>(dpi.get<0>(), dpi.get<1>());
}

void D2DRenderContext::set_Resolution(System::ref<ResolutionDPI> value)
{
    Target().SetResolutionDPI(boost::make_tuple(value->get_X(), value->get_Y()));
}

std::uint32_t D2DRenderContext::get_MaximumBitmapSize() const { return Target().GetMaximumBitmapSize(); }

bool D2DRenderContext::SupportsPixelFormat(const System::Windows::Media::PixelFormat& systemFormat) const
{
    // Compares by value: the WPF format is first converted to a D2DPixelFormat, and
    // get_PixelFormat returns a new object on each call, so comparing the references would never
    // match.
    return D2D::Types::D2DPixelFormat(systemFormat) == *get_PixelFormat();
}

System::ref<D2D::D2DSolidColorBrush> D2DRenderContext::CreateSolidColorBrush(System::ref<D2D::Types::D2DColor> brushColor)
{
    return Utility::TranslateFailures(u"D2DRenderContext::CreateSolidColorBrush error: ", [&] {
        return System::gcnew<D2D::D2DSolidColorBrush>(Target().CreateSolidColorBrush(brushColor->get_D2D1_ColorF()));
    });
}

// Differs from the colour overload in also passing the brush properties. Direct2D takes the colour
// and the properties as separate arguments, so both are read from the one managed object.
System::ref<D2D::D2DSolidColorBrush>
D2DRenderContext::CreateSolidColorBrush(System::ref<D2D::Types::D2DSolidColorBrushProperties> brushProperties)
{
    return Utility::TranslateFailures(u"D2DRenderContext::CreateSolidColorBrush error: ", [&] {
        return System::gcnew<D2D::D2DSolidColorBrush>(Target().CreateSolidColorBrush(
            brushProperties->get_BrushColor()->get_D2D1_ColorF(), brushProperties->get_BrushProperties()));
    });
}

void D2DRenderContext::BeginDraw()
{
    // Direct2D does not allow nested BeginDraw calls, so a repeated call stops here. This is also
    // the path taken after EndDraw met a lost target, since the flag is then still set.
    if (m_drawingStarted)
        return;
    Utility::TranslateFailures(u"D2DRenderContext::BeginDraw error: ", [&] { Target().BeginDraw(); });
    // Set only after the native call has returned. If that call throws, the flag stays false, and
    // a later EndDraw does not try to close a frame that was never opened.
    m_drawingStarted = true;
}

// Does not look at m_drawingStarted, and neither do the drawing and clip methods: only BeginDraw,
// EndDraw and Flush read it. Opening the frame first is up to the caller.
void D2DRenderContext::Clear(System::ref<D2D::Types::D2DColor> color)
{
    Utility::TranslateFailures(u"D2DRenderContext::Clear error: ", [&] { Target().Clear(color->get_D2D1_ColorF()); });
}

bool D2DRenderContext::EndDraw()
{
    if (!m_drawingStarted)
        return false;
    const HRESULT result = Utility::TranslateFailures(u"D2DRenderContext::EndDraw error: ", [&] {
        // Direct2D writes into these the tags that were active when a drawing call failed. They
        // are discarded here, so the exception does not tell which drawing call was at fault.
        UINT64 tag1 = 0;
        UINT64 tag2 = 0;
        return Target().EndDraw(&tag1, &tag2);
    });
    // A failed EndDraw has ended the frame too; only a lost target keeps it open, as the native flag does.
    m_drawingStarted = result == D2DERR_RECREATE_TARGET;
    // Comes after the flag update, because FrameEnded may throw. With success the flag is false
    // and the result true; with a lost target the flag is true and the result true; with another
    // failure the flag is false and the exception leaves.
    return FrameEnded(result, u"D2DRenderContext::EndDraw::Error");
}

// Leaves m_drawingStarted alone whatever the outcome, even when it throws, so the frame still has
// to be closed with EndDraw. Direct2D holds back errors from drawing calls, which is why a failure
// of an earlier call can first show up here.
bool D2DRenderContext::Flush()
{
    if (!m_drawingStarted)
        return false;
    const HRESULT result = Utility::TranslateFailures(u"D2DRenderContext::Flush error: ", [&] {
        UINT64 tag1 = 0;
        UINT64 tag2 = 0;
        return Target().Flush(&tag1, &tag2);
    });
    return FrameEnded(result, u"D2DRenderContext::Flush::Error");
}

bool D2DRenderContext::SupportsProperties(System::ref<D2D::Types::D2DRenderTargetProperties> properties)
{
    return Target().IsSupported(properties->get_D2D1_RenderTargetProperties());
}

System::ref<D2D::D2DLayer> D2DRenderContext::CreateLayer()
{
    return Utility::TranslateFailures(u"D2DRenderContext::CreateLayer error: ",
                                      [&] { return NewLayer(Target().CreateLayer()); });
}

System::ref<D2D::D2DLayer> D2DRenderContext::CreateLayer(D2D::Types::D2DSize2F size)
{
    return Utility::TranslateFailures(u"D2DRenderContext::CreateLayer error: ", [&] {
        return NewLayer(Target().CreateLayer(Size2D<float>(size.get_Width(), size.get_Height())));
    });
}

// Narrows the WPF doubles to floats and leaves the rest, failure translation included, to the
// D2DSize2F overload. Whole numbers above 16777216 can lose precision: 16777217 becomes 16777216.
System::ref<D2D::D2DLayer> D2DRenderContext::CreateLayer(const System::Windows::Size& size)
{
    return CreateLayer(
        D2D::Types::D2DSize2F(static_cast<float>(size.get_Width()), static_cast<float>(size.get_Height())));
}

// The native renderer is built without a text format: only the layout properties are set on it
// here, and textFormat goes to the managed wrapper. DrawText differs, as it gives its renderer
// both at construction.
System::ref<D2D::D2DManagedNormalTextLayoutRenderer>
D2DRenderContext::CreateD2DNormalTextLayoutRenderer(System::ref<D2D::D2DSolidColorBrush> brush,
                                                    System::ref<TextFormatProperties> textFormat,
                                                    System::ref<TextLayoutProperties> textLayout)
{
    return Utility::TranslateFailures(u"D2DRenderContext::CreateD2DNormalTextLayoutRenderer error: ", [&] {
        NativeTextLayoutProperties layout;
        textLayout->SetNativeLayoutProperties(layout);
        const auto brushInterface = brush->get_InternalInterface().ComInterface();
        auto renderer = std::make_unique<TextLayoutRenderer>(m_graphicsContext->get_D2DFactoryHandle(), Target(),
                                                             brushInterface,
                                                             m_graphicsContext->get_DirectWriteFactoryHandle());
        renderer->setLayoutProperties(layout);
        // The wrapper becomes the owner of the native renderer and also receives the managed
        // brush, format and layout objects it was built from. Until the move, the unique_ptr frees
        // the renderer if a step throws.
        return System::gcnew<D2D::D2DManagedNormalTextLayoutRenderer>(brush, textFormat, textLayout,
                                                                      std::move(renderer));
    });
}

System::ref<D2D::D2DManagedShadowedTextLayoutRenderer>
D2DRenderContext::CreateD2DShadowedTextLayoutRenderer(System::ref<D2D::D2DSolidColorBrush> brush,
                                                      System::ref<D2D::D2DSolidColorBrush> shadowBrush,
                                                      D2D::Types::D2DVector2F shadowOffset,
                                                      System::ref<TextFormatProperties> textFormat,
                                                      System::ref<TextLayoutProperties> textLayout)
{
    return Utility::TranslateFailures(u"D2DRenderContext::CreateD2DShadowedTextLayoutRenderer error: ", [&] {
        NativeTextLayoutProperties layout;
        textLayout->SetNativeLayoutProperties(layout);
        const auto shadowInterface = shadowBrush->get_InternalInterface().ComInterface();
        const auto brushInterface = brush->get_InternalInterface().ComInterface();
        // The text brush comes before the shadow brush. Here the wrapper below takes them in a
        // different arrangement, with the shadow brush after the layout, so the two argument lists
        // must not be copied from one another.
        auto renderer = std::make_unique<ShadowedTextLayoutRenderer>(
            m_graphicsContext->get_D2DFactoryHandle(), Target(), brushInterface, shadowInterface,
            ToNative(shadowOffset),
            m_graphicsContext->get_DirectWriteFactoryHandle());
        renderer->setLayoutProperties(layout);
        // The wrapper gets the offset in its managed form, while the native renderer above
        // received the converted vector.
        return System::gcnew<D2D::D2DManagedShadowedTextLayoutRenderer>(brush, textFormat, textLayout, shadowBrush,
                                                                        shadowOffset, std::move(renderer));
    });
}

void D2DRenderContext::DrawText(System::ref<System::array<System::String>> textLines,
                                System::ref<TextFormatProperties> textFormat,
                                System::ref<TextLayoutProperties> textLayout, System::ref<D2D::ID2DBrush> textBrush,
                                D2D::Types::D2DPoint2F origin, D2D::Types::D2DVector2F correctionFactor)
{
    Utility::TranslateFailures(u"D2DRenderContext::DrawText error: ", [&] {
        // The native format and layout are filled afresh from the managed objects on each call, so
        // changes made to those objects between calls take effect at the next one. Callers that
        // draw often can use CreateD2DNormalTextLayoutRenderer to keep one renderer.
        NativeTextFormatProperties format;
        textFormat->SetNativeFormatProperties(format);
        NativeTextLayoutProperties layout;
        textLayout->SetNativeLayoutProperties(layout);
        const auto brushInterface = textBrush->get_InternalInterface().ComInterface();
        // Lives on the stack and is gone when the lambda ends, so TextLines::Draw has to finish
        // with it before returning.
        TextLayoutRenderer renderer(m_graphicsContext->get_D2DFactoryHandle(), Target(), brushInterface,
                                    m_graphicsContext->get_DirectWriteFactoryHandle(), format, layout);
        D2D::TextLines::Draw(renderer, textLines, origin, correctionFactor);
    });
}

void D2DRenderContext::DrawShadowedText(System::ref<System::array<System::String>> textLines,
                                        System::ref<TextFormatProperties> textFormat,
                                        System::ref<TextLayoutProperties> textLayout,
                                        System::ref<D2D::ID2DBrush> textBrush,
                                        System::ref<D2D::ID2DBrush> shadowTextBrush,
                                        D2D::Types::D2DVector2F shadowOffset, D2D::Types::D2DPoint2F origin,
                                        D2D::Types::D2DVector2F correctionFactor)
{
    Utility::TranslateFailures(u"D2DRenderContext::DrawShadowedText error: ", [&] {
        NativeTextFormatProperties format;
        textFormat->SetNativeFormatProperties(format);
        NativeTextLayoutProperties layout;
        textLayout->SetNativeLayoutProperties(layout);
        const auto shadowInterface = shadowTextBrush->get_InternalInterface().ComInterface();
        const auto brushInterface = textBrush->get_InternalInterface().ComInterface();
        // Both brush interfaces have the same type, so swapping them would compile and draw the
        // text in the shadow colour. The order is text brush first, then shadow brush.
        ShadowedTextLayoutRenderer renderer(
            m_graphicsContext->get_D2DFactoryHandle(), Target(), brushInterface, shadowInterface,
            ToNative(shadowOffset),
            m_graphicsContext->get_DirectWriteFactoryHandle(), format, layout);
        D2D::TextLines::Draw(renderer, textLines, origin, correctionFactor);
    });
}

// Brush and style are read once, when the native renderer is built, and the same managed objects
// are then handed to the wrapper together with it. Nothing is drawn here.
System::ref<D2D::D2DManagedGraphicsRenderer>
D2DRenderContext::CreateD2DGraphicsRenderer(System::ref<D2D::D2DSolidColorBrush> brush,
                                            System::ref<D2D::D2DStrokeStyle> strokeStyle)
{
    return Utility::TranslateFailures(u"D2DRenderContext::CreateD2DGraphicsRenderer error: ", [&] {
        Implementation::D2D::Resources::IBrush& nativeBrush = brush->get_InternalInterface();
        Implementation::D2D::Resources::StrokeStyle& nativeStyle = strokeStyle->get_Handle();
        auto renderer = std::make_unique<GraphicsRenderer>(m_graphicsContext->get_D2DFactoryHandle(), Target(),
                                                           nativeBrush.ComInterface(), nativeStyle, 0.0f);
        return System::gcnew<D2D::D2DManagedGraphicsRenderer>(brush, strokeStyle, std::move(renderer));
    });
}

// One stack renderer per call, holding its own counted copies of factory, target, brush and style.
template <class Shape>
void D2DRenderContext::Stroke(std::u16string_view prefix, const Shape& shape, const System::ref<D2D::ID2DBrush>& brush,
                              const System::ref<D2D::D2DStrokeStyle>& strokeStyle, float strokeWidth)
{
    Utility::TranslateFailures(prefix, [&] {
        Implementation::D2D::Resources::IBrush& nativeBrush = brush->get_InternalInterface();
        Implementation::D2D::Resources::StrokeStyle& nativeStyle = strokeStyle->get_Handle();
        GraphicsRenderer renderer(m_graphicsContext->get_D2DFactoryHandle(), Target(), nativeBrush.ComInterface(),
                                  nativeStyle, strokeWidth);
        renderer.DrawGraphic(ToNative(shape));
    });
}

template <class Shape>
void D2DRenderContext::Clip(std::u16string_view prefix, const Shape& shape, const D2D::Types::D2DRectangleF& clipRegion,
                            const System::ref<D2D::ID2DBrush>& brush)
{
    Utility::TranslateFailures(prefix, [&] {
        Implementation::D2D::Resources::IBrush& nativeBrush = brush->get_InternalInterface();
        GraphicsRenderer renderer(m_graphicsContext->get_D2DFactoryHandle(), Target(), nativeBrush.ComInterface());
        renderer.ClipGraphic(ToNative(shape), ToNative(clipRegion));
    });
}

void D2DRenderContext::DrawArc(D2D::Types::D2DArcSegment arc, System::ref<D2D::ID2DBrush> brush,
                               System::ref<D2D::D2DStrokeStyle> strokeStyle, float strokeWidth)
{
    Stroke(u"D2DRenderContext::DrawArc error: ", arc, brush, strokeStyle, strokeWidth);
}

void D2DRenderContext::ClipCircle(D2D::Types::D2DCircle circle, D2D::Types::D2DRectangleF clipRegion,
                                  System::ref<D2D::ID2DBrush> brush)
{
    Clip(u"D2DRenderContext::ClipCircle error: ", circle, clipRegion, brush);
}

void D2DRenderContext::DrawCircle(D2D::Types::D2DCircle circle, System::ref<D2D::ID2DBrush> brush,
                                  System::ref<D2D::D2DStrokeStyle> strokeStyle, float strokeWidth)
{
    Stroke(u"D2DRenderContext::DrawCircle error: ", circle, brush, strokeStyle, strokeWidth);
}

void D2DRenderContext::ClipEllipse(D2D::Types::D2DEllipse ellipse, D2D::Types::D2DRectangleF clipRegion,
                                   System::ref<D2D::ID2DBrush> brush)
{
    Clip(u"D2DRenderContext::ClipEllipse error: ", ellipse, clipRegion, brush);
}

void D2DRenderContext::DrawEllipse(D2D::Types::D2DEllipse circle, System::ref<D2D::ID2DBrush> brush,
                                   System::ref<D2D::D2DStrokeStyle> strokeStyle, float strokeWidth)
{
    Stroke(u"D2DRenderContext::DrawEllipse error: ", circle, brush, strokeStyle, strokeWidth);
}

void D2DRenderContext::DrawLine(D2D::Types::D2DLine2F line, System::ref<D2D::ID2DBrush> brush,
                                System::ref<D2D::D2DStrokeStyle> strokeStyle, float strokeWidth)
{
    Stroke(u"D2DRenderContext::DrawLine error: ", line, brush, strokeStyle, strokeWidth);
}

// The list is handed on as a reference, and ToNative reads it during this call. Later changes to
// the list do not affect what has been drawn.
void D2DRenderContext::DrawPolyLine(System::ref<PointList> lines, System::ref<D2D::ID2DBrush> brush,
                                    System::ref<D2D::D2DStrokeStyle> strokeStyle, float strokeWidth)
{
    Stroke(u"D2DRenderContext::DrawPolyLine error: ", lines, brush, strokeStyle, strokeWidth);
}

void D2DRenderContext::ClipPolyLine(System::ref<PointList> lines, D2D::Types::D2DRectangleF clipRegion,
                                    System::ref<D2D::ID2DBrush> brush)
{
    Clip(u"D2DRenderContext::ClipPolyLine error: ", lines, clipRegion, brush);
}

void D2DRenderContext::ClipRectangle(D2D::Types::D2DRectangleF rectangle, D2D::Types::D2DRectangleF clipRegion,
                                     System::ref<D2D::ID2DBrush> brush)
{
    Clip(u"D2DRenderContext::ClipRectangle error: ", rectangle, clipRegion, brush);
}

void D2DRenderContext::DrawRectangle(D2D::Types::D2DRectangleF rectangle, System::ref<D2D::ID2DBrush> brush,
                                     System::ref<D2D::D2DStrokeStyle> strokeStyle, float strokeWidth)
{
    Stroke(u"D2DRenderContext::DrawRectangle error: ", rectangle, brush, strokeStyle, strokeWidth);
}

void D2DRenderContext::DrawPixelData(System::ref<System::array<std::uint8_t>> buffer, std::int32_t stride,
                                     D2D::Types::D2DSize2U imageSize, D2D::Types::D2DRectangleF imageRectangle,
                                     System::ref<D2D::Types::D2DPixelFormat> format, float opacity,
                                     BitmapInterpolationMode interpMode)
{
    Utility::TranslateFailures(u"D2DRenderContext::DrawPixelData error: ", [&] {
        // Needs only the target, not the factories, so unlike the shape and text methods it does
        // not touch m_graphicsContext.
        PixelDataRenderer renderer(Target(), Size2D<unsigned int>(imageSize.get_Width(), imageSize.get_Height()),
                                   format->get_D2D1PixelFormat(),
                                   static_cast<D2D1_BITMAP_INTERPOLATION_MODE>(interpMode));
        // The array's storage never moves: its first element's address pins it for the call.
        const boost::multi_array_ref<unsigned char, 1> pixels(&buffer[0], boost::extents[buffer->get_Length()]);
        // The view spans the whole buffer and knows nothing of rows; the stride is what tells Draw
        // where each row begins. With a stride of 16, the third row starts at byte 32. The stride
        // becomes unsigned here, so bottom-up images with a negative stride cannot be expressed.
        renderer.Draw(pixels, static_cast<unsigned int>(stride), ToNative(imageRectangle), opacity);
    });
}

// Runs without TranslateFailures, so an exception from the native layer would carry no operation
// name. Direct2D reports unbalanced pushes and pops late, so a missing pop shows up as a failure
// of EndDraw and not at this call.
void D2DRenderContext::PushAxisAlignedClip(D2D::Types::D2DRectangleF clipRectangle, AntiAliasModeType antialiasMode)
{
    Target().PushAxisAlignedClip(ToNative(clipRectangle), static_cast<D2D1_ANTIALIAS_MODE>(antialiasMode));
}

void D2DRenderContext::PopAxisAlignedClip() { Target().PopAxisAlignedClip(); }

void D2DRenderContext::Dispose()
{
    Dispose(true);
    // Comes after the cleanup, so if Dispose(true) throws, the finaliser is still due to run. Once
    // it is suppressed, Finalize does not repeat the work.
    System::GC::SuppressFinalize(this);
}

void D2DRenderContext::Dispose(bool disposing)
{
    // The handle is another managed object. During finalisation it may already have been finalised
    // itself, so it is disposed only on the explicit path; the finaliser path just drops the
    // references below.
    if (disposing)
        D2D::DisposeAndClear(m_d2dRenderTargetHandle);
    m_d2dRenderTargetHandle = nullptr;
    // Only released, not disposed, since the graphics context is shared and may serve other render
    // contexts. m_drawingStarted keeps its value.
    m_graphicsContext = nullptr;
}

void D2DRenderContext::Finalize() { Dispose(false); }

// The single way from this class to the native target. It looks the handle up on each call and
// keeps no pointer of its own, and it needs a handle that is not null, so methods that come
// through here must not be called after Dispose.
RenderTarget& D2DRenderContext::Target() const { return m_d2dRenderTargetHandle->get_Handle(); }

} // namespace Nimbrel::Core::Graphics::DirectX
