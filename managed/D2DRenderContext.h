// D2DRenderContext: draws shapes, shape clips, text and pixel data into one bitmap through a Direct2D
// render target.
#pragma once

#include "ID2DGraphicsContext.h"
#include "d2d/D2DLayer.h"
#include "d2d/D2DManagedGraphicsRenderer.h"
#include "d2d/D2DManagedNormalTextLayoutRenderer.h"
#include "d2d/D2DManagedShadowedTextLayoutRenderer.h"
#include "d2d/D2DSolidColorBrush.h"
#include "d2d/D2DStrokeStyle.h"
#include "d2d/ID2DBrush.h"
#include "d2d/types/D2DArcSegment.h"
#include "d2d/types/D2DCircle.h"
#include "d2d/types/D2DColor.h"
#include "d2d/types/D2DEllipse.h"
#include "d2d/types/D2DLine2F.h"
#include "d2d/types/D2DMatrix3x2F.h"
#include "d2d/types/D2DPixelFormat.h"
#include "d2d/types/D2DPoint2F.h"
#include "d2d/types/D2DRectangleF.h"
#include "d2d/types/D2DRenderTargetProperties.h"
#include "d2d/types/D2DSize2F.h"
#include "d2d/types/D2DSize2U.h"
#include "d2d/types/D2DSolidColorBrushProperties.h"
#include "d2d/types/D2DVector2F.h"
#include "directwrite/types/TextFormatProperties.h"
#include "directwrite/types/TextLayoutProperties.h"
#include "utility/NativeHandle.h"

#include <System/Collections/Generic/List.h>
#include <System/IDisposable.h>
#include <System/Object.h>
#include <System/String.h>
#include <System/Windows/Media/Matrix.h>
#include <System/Windows/Media/PixelFormat.h>
#include <System/Windows/Size.h>
#include <System/array.h>
#include <System/ref.h>

#include <cstdint>
#include <string_view>

namespace Implementation::D2D::RenderTargets {
class RenderTarget;
}

namespace Nimbrel::Core::Graphics::DirectX {

// Drawing, clipping and frame operations raise InvalidOperationException
// "D2DRenderContext::<operation> error: ..." when the native layer fails. Every drawing and clipping
// call reads the Direct2D factory from the graphics context that made this render context, so after
// that context is disposed they raise NullReferenceException; the properties, frame operations,
// DrawPixelData and the brush- and layer-creating operations use only the render target.
class D2DRenderContext : public System::Object, public System::IDisposable {
public:
    enum class AntiAliasModeType : std::int32_t {
        Primitive = 0,
        Aliased = 1,
    };
    enum class TextAntiAliasModeType : std::int32_t {
        Default = 0,
        ClearType = 1,
        GrayScale = 2,
        Aliased = 3,
    };
    enum class BitmapInterpolationMode : std::int32_t {
        Linear = 1,
        NearestNeighbor = 0,
    };

    using PointList = System::Collections::Generic::List<D2D::Types::D2DPoint2F>;

    // The target's pixel format, in a new object.
    System::ref<D2D::Types::D2DPixelFormat> get_PixelFormat() const;
    AntiAliasModeType get_AntiAliasMode() const;
    void set_AntiAliasMode(AntiAliasModeType value);
    TextAntiAliasModeType get_TextAntiAliasMode() const;
    void set_TextAntiAliasMode(TextAntiAliasModeType value);
    // The target's size in pixels.
    System::Windows::Size get_PixelSize() const;
    // The target's size in device-independent units.
    System::Windows::Size get_TargetSize() const;
    // The transform applied to everything drawn; the getter returns a new matrix.
    System::ref<D2D::Types::D2DMatrix3x2F> get_Transform() const;
    void set_Transform(System::ref<D2D::Types::D2DMatrix3x2F> value);
    // The same transform as a WPF matrix.
    System::Windows::Media::Matrix get_TransformMatrix() const;
    void set_TransformMatrix(const System::Windows::Media::Matrix& value);
    // Dots per inch; the getter returns a new object.
    System::ref<D2D::Types::D2DRenderTargetProperties::ResolutionDPI> get_Resolution() const;
    void set_Resolution(System::ref<D2D::Types::D2DRenderTargetProperties::ResolutionDPI> value);
    // The largest bitmap side the target takes, in pixels.
    std::uint32_t get_MaximumBitmapSize() const;

    // Whether the WPF format names the target's pixel format, alpha mode included.
    bool SupportsPixelFormat(const System::Windows::Media::PixelFormat& systemFormat) const;

    virtual System::ref<D2D::D2DSolidColorBrush> CreateSolidColorBrush(System::ref<D2D::Types::D2DColor> brushColor);
    virtual System::ref<D2D::D2DSolidColorBrush>
    CreateSolidColorBrush(System::ref<D2D::Types::D2DSolidColorBrushProperties> brushProperties);

    // Opens a frame; a second call in a frame does nothing.
    virtual void BeginDraw();
    virtual void Clear(System::ref<D2D::Types::D2DColor> color);
    // Closes the frame: false when none is open; true when drawn, and also when Direct2D asks for the
    // target to be recreated (the frame then stays open). Any other failure raises
    // InvalidOperationException "D2DRenderContext::EndDraw::Error" and still closes the frame, so the
    // next BeginDraw opens a new one.
    virtual bool EndDraw();
    // Executes the pending drawing and keeps the frame open; false when none is open; other failures
    // raise InvalidOperationException "D2DRenderContext::Flush::Error".
    virtual bool Flush();
    virtual bool SupportsProperties(System::ref<D2D::Types::D2DRenderTargetProperties> properties);

    // A layer Direct2D sizes itself.
    virtual System::ref<D2D::D2DLayer> CreateLayer();
    virtual System::ref<D2D::D2DLayer> CreateLayer(D2D::Types::D2DSize2F size);
    virtual System::ref<D2D::D2DLayer> CreateLayer(const System::Windows::Size& size);

    // Long-lived text renderers that take over their brushes; the text format is made from textFormat
    // (none while it is null). Failures: InvalidOperationException
    // "D2DRenderContext::CreateD2DNormalTextLayoutRenderer error: ..." (resp. Shadowed).
    virtual System::ref<D2D::D2DManagedNormalTextLayoutRenderer>
    CreateD2DNormalTextLayoutRenderer(System::ref<D2D::D2DSolidColorBrush> brush,
                                      System::ref<DirectWrite::Types::TextFormatProperties> textFormat,
                                      System::ref<DirectWrite::Types::TextLayoutProperties> textLayout);
    virtual System::ref<D2D::D2DManagedShadowedTextLayoutRenderer>
    CreateD2DShadowedTextLayoutRenderer(System::ref<D2D::D2DSolidColorBrush> brush,
                                        System::ref<D2D::D2DSolidColorBrush> shadowBrush,
                                        D2D::Types::D2DVector2F shadowOffset,
                                        System::ref<DirectWrite::Types::TextFormatProperties> textFormat,
                                        System::ref<DirectWrite::Types::TextLayoutProperties> textLayout);
    // Each element of textLines one layout, stacked from the origin moved by the correction factor
    // times the line's width (x) and the first line's height (y); a new text format for every call.
    // Failures: InvalidOperationException "D2DRenderContext::DrawText error: ...".
    virtual void DrawText(System::ref<System::array<System::String>> textLines,
                          System::ref<DirectWrite::Types::TextFormatProperties> textFormat,
                          System::ref<DirectWrite::Types::TextLayoutProperties> textLayout,
                          System::ref<D2D::ID2DBrush> textBrush, D2D::Types::D2DPoint2F origin,
                          D2D::Types::D2DVector2F correctionFactor);
    // The same, each line drawn over its shadow in the shadow brush at the offset.
    // Failures: InvalidOperationException "D2DRenderContext::DrawShadowedText error: ...".
    virtual void DrawShadowedText(System::ref<System::array<System::String>> textLines,
                                  System::ref<DirectWrite::Types::TextFormatProperties> textFormat,
                                  System::ref<DirectWrite::Types::TextLayoutProperties> textLayout,
                                  System::ref<D2D::ID2DBrush> textBrush, System::ref<D2D::ID2DBrush> shadowTextBrush,
                                  D2D::Types::D2DVector2F shadowOffset, D2D::Types::D2DPoint2F origin,
                                  D2D::Types::D2DVector2F correctionFactor);

    // A long-lived renderer with stroke width 0 that takes over the brush and the stroke style.
    virtual System::ref<D2D::D2DManagedGraphicsRenderer>
    CreateD2DGraphicsRenderer(System::ref<D2D::D2DSolidColorBrush> brush, System::ref<D2D::D2DStrokeStyle> strokeStyle);

    // The drawing operations stroke the shape with the brush, stroke style and width.
    virtual void DrawArc(D2D::Types::D2DArcSegment arc, System::ref<D2D::ID2DBrush> brush,
                         System::ref<D2D::D2DStrokeStyle> strokeStyle, float strokeWidth);
    // The clip operations fill with the brush the clip region minus the shape when the region contains
    // the shape, and the shape minus the region when the shape contains it; otherwise nothing.
    virtual void ClipCircle(D2D::Types::D2DCircle circle, D2D::Types::D2DRectangleF clipRegion,
                            System::ref<D2D::ID2DBrush> brush);
    virtual void DrawCircle(D2D::Types::D2DCircle circle, System::ref<D2D::ID2DBrush> brush,
                            System::ref<D2D::D2DStrokeStyle> strokeStyle, float strokeWidth);
    virtual void ClipEllipse(D2D::Types::D2DEllipse ellipse, D2D::Types::D2DRectangleF clipRegion,
                             System::ref<D2D::ID2DBrush> brush);
    virtual void DrawEllipse(D2D::Types::D2DEllipse circle, System::ref<D2D::ID2DBrush> brush,
                             System::ref<D2D::D2DStrokeStyle> strokeStyle, float strokeWidth);
    virtual void DrawLine(D2D::Types::D2DLine2F line, System::ref<D2D::ID2DBrush> brush,
                          System::ref<D2D::D2DStrokeStyle> strokeStyle, float strokeWidth);
    // The points as one closed figure.
    virtual void DrawPolyLine(System::ref<PointList> lines, System::ref<D2D::ID2DBrush> brush,
                              System::ref<D2D::D2DStrokeStyle> strokeStyle, float strokeWidth);
    // The points as a closed polygon.
    virtual void ClipPolyLine(System::ref<PointList> lines, D2D::Types::D2DRectangleF clipRegion,
                              System::ref<D2D::ID2DBrush> brush);
    virtual void ClipRectangle(D2D::Types::D2DRectangleF rectangle, D2D::Types::D2DRectangleF clipRegion,
                               System::ref<D2D::ID2DBrush> brush);
    virtual void DrawRectangle(D2D::Types::D2DRectangleF rectangle, System::ref<D2D::ID2DBrush> brush,
                               System::ref<D2D::D2DStrokeStyle> strokeStyle, float strokeWidth);
    // The image of imageSize pixels in the buffer, rows stride bytes apart, scaled into imageRectangle.
    // A stride shorter than a row, or a buffer shorter than (height - 1) x stride + one row, is refused
    // with InvalidOperationException "D2DRenderContext::DrawPixelData error: ..." and nothing is read.
    virtual void DrawPixelData(System::ref<System::array<std::uint8_t>> buffer, std::int32_t stride,
                               D2D::Types::D2DSize2U imageSize, D2D::Types::D2DRectangleF imageRectangle,
                               System::ref<D2D::Types::D2DPixelFormat> format, float opacity,
                               BitmapInterpolationMode interpMode);
    // Limits later drawing to the rectangle until the matching pop; pairing is the caller's duty.
    virtual void PushAxisAlignedClip(D2D::Types::D2DRectangleF clipRectangle, AntiAliasModeType antialiasMode);
    virtual void PopAxisAlignedClip();

    // Releases the render target; does not end an open frame.
    void Dispose() override;

    // Internal: used by the library itself, not part of the public API.

    D2DRenderContext(System::ref<ID2DGraphicsContext> graphicsContext,
                     System::ref<Utility::NativeHandle<Implementation::D2D::RenderTargets::RenderTarget>> renderTarget);
    ~D2DRenderContext() override;

protected:
    // disposing: called from Dispose (true) or from the finaliser (false).
    virtual void Dispose(bool disposing);
    void Finalize() override;

private:
    Implementation::D2D::RenderTargets::RenderTarget& Target() const;
    template <class Shape>
    void Stroke(std::u16string_view prefix, const Shape& shape, const System::ref<D2D::ID2DBrush>& brush,
                const System::ref<D2D::D2DStrokeStyle>& strokeStyle, float strokeWidth);
    template <class Shape>
    void Clip(std::u16string_view prefix, const Shape& shape, const D2D::Types::D2DRectangleF& clipRegion,
              const System::ref<D2D::ID2DBrush>& brush);

    System::ref<ID2DGraphicsContext> m_graphicsContext;
    System::ref<Utility::NativeHandle<Implementation::D2D::RenderTargets::RenderTarget>> m_d2dRenderTargetHandle;
    bool m_drawingStarted;
};

} // namespace Nimbrel::Core::Graphics::DirectX
