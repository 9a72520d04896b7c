// Implementation::D2D::RenderTargets::RenderTarget_Base<T>: one virtual operation per render-target
// method and overload.
#pragma once

#include "native/d2d/math/Circle.h"
#include "native/d2d/math/Ellipse.h"
#include "native/d2d/math/Matrix.h"
#include "native/d2d/math/Rectangle.h"
#include "native/d2d/math/RoundedRectangle.h"
#include "native/d2d/math/Size2D.h"
#include "native/d2d/resources/Resource.h"

#include <d2d1.h>
#include <dwrite.h>
#include <wincodec.h>

#include <boost/multi_array.hpp>
#include <boost/tuple/tuple.hpp>

#include <string>

namespace Implementation::D2D::RenderTargets {

// Instances: ID2D1RenderTarget and ID2D1BitmapRenderTarget; every call goes through the methods the
// bitmap target inherits. Creating operations throw com_runtime_error with their fixed text; the
// others return what Direct2D returns and test nothing. An omitted argument passes NULL.
template <class T>
class RenderTarget_Base : public Resources::Resource<T> {
public:
    using Brush = COM::Interface<ID2D1Brush>;
    using StrokeStyle = COM::Interface<ID2D1StrokeStyle>;
    using Bitmap = COM::Interface<ID2D1Bitmap>;
    using GradientStops = COM::Interface<ID2D1GradientStopCollection>;

    RenderTarget_Base() noexcept;
    // Explicit, so that a bare property struct can't silently become a render target in an
    // argument list.
    explicit RenderTarget_Base(const D2D1_RENDER_TARGET_PROPERTIES& properties) noexcept;
    // Shares the target (one more reference).
    explicit RenderTarget_Base(const COM::Interface<T>& comInterface) noexcept;
    RenderTarget_Base(const COM::Interface<T>& comInterface, const D2D1_RENDER_TARGET_PROPERTIES& properties) noexcept;
    RenderTarget_Base(const RenderTarget_Base& src) noexcept;
    // Replaces both the held interface part and the stored properties, so the two stay a pair.
    RenderTarget_Base& operator=(const RenderTarget_Base& rhs) noexcept;
    // The override shows that the base destructor is virtual, so deleting a derived target through
    // a base pointer also runs the derived destructor.
    ~RenderTarget_Base() override;

    // Required before any drawing call. Concrete targets can override it and use BeginFrame to
    // absorb a repeated start.
    virtual void BeginDraw();
    // While an axis-aligned clip is active, only the area inside it is cleared.
    virtual void Clear(const D3DCOLORVALUE& color);

    // "D2D1RenderTarget::CreateBitmap(from WICBitmapSource) failed"
    virtual Bitmap CreateBitmap(const COM::Interface<IWICBitmapSource>& wicBitmapSource,
                                const D2D1_BITMAP_PROPERTIES& properties);
    // Direct2D must support the source's pixel format; images in other formats have to be
    // converted through WIC first.
    virtual Bitmap CreateBitmap(const COM::Interface<IWICBitmapSource>& wicBitmapSource);
    // "D2D1RenderTarget::CreateBitmap failed"
    virtual Bitmap CreateBitmap(const Math::Size2D<unsigned int>& size, void* pBuffer, unsigned int pitch,
                                const D2D1_BITMAP_PROPERTIES& properties);
    // Meant for bitmaps that are filled later, as there is no source memory to copy from.
    virtual Bitmap CreateBitmap(const Math::Size2D<unsigned int>& size, const D2D1_BITMAP_PROPERTIES& properties);

    // "D2D1RenderTarget::CreateBitmapBrush failed"
    virtual COM::Interface<ID2D1BitmapBrush> CreateBitmapBrush(const Bitmap& bitmap,
                                                               const D2D1_BITMAP_BRUSH_PROPERTIES& bitmap_brushProperties,
                                                               const D2D1_BRUSH_PROPERTIES& brushProperties);
    // Sets extend and interpolation modes only; the brush's opacity and transform can still be
    // changed on the returned object.
    virtual COM::Interface<ID2D1BitmapBrush> CreateBitmapBrush(const Bitmap& bitmap,
                                                               const D2D1_BITMAP_BRUSH_PROPERTIES& bitmap_brushProperties);
    // The bitmap isn't repeated: by Direct2D's default, its edge pixels extend outward.
    virtual COM::Interface<ID2D1BitmapBrush> CreateBitmapBrush(const Bitmap& bitmap);

    // "D2D1RenderTarget::CreateCompatibleRenderTarget failed"; no options unless given.
    virtual COM::Interface<ID2D1BitmapRenderTarget> CreateCompatibleRenderTarget(
        const Math::Size2D<float>& desiredSize, const Math::Size2D<unsigned int>& desiredPixelSize,
        D2D1_PIXEL_FORMAT desiredPixelFormat);
    // Both sizes are requests to Direct2D, and their ratio fixes the DPI of the new target.
    virtual COM::Interface<ID2D1BitmapRenderTarget> CreateCompatibleRenderTarget(
        const Math::Size2D<float>& desiredSize, const Math::Size2D<unsigned int>& desiredPixelSize);
    // For off-screen drawing at the parent's DPI, with the pixel size following from the given
    // one.
    virtual COM::Interface<ID2D1BitmapRenderTarget> CreateCompatibleRenderTarget(const Math::Size2D<float>& desiredSize);
    // The one overload that takes options together with required values; GDI compatibility, for
    // instance, has to be asked for here or in the pointer form.
    virtual COM::Interface<ID2D1BitmapRenderTarget> CreateCompatibleRenderTarget(
        const D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS& options, const Math::Size2D<float>& desiredSize,
        const Math::Size2D<unsigned int>& desiredPixelSize, D2D1_PIXEL_FORMAT desiredPixelFormat);
    // Each null pointer passes NULL.
    virtual COM::Interface<ID2D1BitmapRenderTarget> CreateCompatibleRenderTarget(
        const D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS& options, const Math::Size2D<float>* desiredSize,
        const Math::Size2D<unsigned int>* desiredPixelSize, D2D1_PIXEL_FORMAT* desiredPixelFormat);
    // The result is a separate target with its own frame: it needs its own BeginDraw and EndDraw
    // before its bitmap is drawn elsewhere.
    virtual COM::Interface<ID2D1BitmapRenderTarget> CreateCompatibleRenderTarget();

    // "D2D1RenderTarget::CreateGradientStopCollection failed"; without gamma and extend mode:
    // gamma 2.2 and clamp.
    virtual GradientStops CreateGradientStopCollection(const boost::multi_array<D2D1_GRADIENT_STOP, 1>& stops,
                                                       D2D1_GAMMA gamma, D2D1_EXTEND_MODE extendMode);
    // Clamp means that points beyond the last stop keep that stop's colour; repeated or mirrored
    // gradients need the overload above.
    virtual GradientStops CreateGradientStopCollection(const boost::multi_array<D2D1_GRADIENT_STOP, 1>& stops);

    // "D2D1RenderTarget::CreateLayer failed"; without a size Direct2D sizes the layer itself.
    virtual COM::Interface<ID2D1Layer> CreateLayer(const Math::Size2D<float>& size);
    // Suits a layer whose extent isn't known beforehand. The layer can be reused for several
    // pushes, though not while it is already pushed.
    virtual COM::Interface<ID2D1Layer> CreateLayer();

    // "D2D1RenderTarget::CreateLinearGradientBrush failed"
    virtual COM::Interface<ID2D1LinearGradientBrush> CreateLinearGradientBrush(
        const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES& lgbProperties, const GradientStops& stops);
    // Note that the general brush properties come before the stops, so the stops stay last in both
    // overloads.
    virtual COM::Interface<ID2D1LinearGradientBrush> CreateLinearGradientBrush(
        const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES& lgbProperties, const D2D1_BRUSH_PROPERTIES& brushProperties,
        const GradientStops& stops);

    // "D2D1RenderTarget::CreateMesh failed"
    virtual COM::Interface<ID2D1Mesh> CreateMesh();

    // "D2D1RenderTarget::CreateRadialGradientBrush failed"
    virtual COM::Interface<ID2D1RadialGradientBrush> CreateRadialGradientBrush(
        const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES& rgbProperties, const GradientStops& stops);
    // For a radial brush that needs its own opacity or transform, for example to rotate an
    // elliptical gradient, which the radii alone can't do.
    virtual COM::Interface<ID2D1RadialGradientBrush> CreateRadialGradientBrush(
        const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES& rgbProperties, const D2D1_BRUSH_PROPERTIES& brushProperties,
        const GradientStops& stops);

    // "D2D1RenderTarget::CreateSharedBitmap failed"
    virtual Bitmap CreateSharedBitmap(Bitmap& data);
    // Different properties can give the shared pixels another DPI or alpha reading without
    // duplicating them.
    virtual Bitmap CreateSharedBitmap(Bitmap& data, const D2D1_BITMAP_PROPERTIES& bitmapProperties);
    // Picked by the argument's type; the lock has to cover the pixels that are to be shared.
    virtual Bitmap CreateSharedBitmap(COM::Interface<IWICBitmapLock>& data);
    // As the overload before, with the caller's format and DPI in place of those that Direct2D
    // would choose.
    virtual Bitmap CreateSharedBitmap(COM::Interface<IWICBitmapLock>& data,
                                      const D2D1_BITMAP_PROPERTIES& bitmapProperties);

    // "D2D1RenderTarget::CreateSolidColorBrush failed"
    virtual COM::Interface<ID2D1SolidColorBrush> CreateSolidColorBrush(const D3DCOLORVALUE& color,
                                                                       const D2D1_BRUSH_PROPERTIES& brushProperties);
    // The colour can later be changed on the returned brush, so a new brush per colour isn't
    // necessary.
    virtual COM::Interface<ID2D1SolidColorBrush> CreateSolidColorBrush(const D3DCOLORVALUE& color);

    // A null rectangle passes NULL; Direct2D takes the destination before the source.
    virtual void DrawBitmap(const Bitmap& bitmap, const Math::Rectangle<float>* sourceRectangle,
                            const Math::Rectangle<float>* destinationRectangle, float opacity,
                            D2D1_BITMAP_INTERPOLATION_MODE interpolationMode);
    // Position and scale then depend on the current transform alone.
    virtual void DrawBitmap(const Bitmap& bitmap, float opacity, D2D1_BITMAP_INTERPOLATION_MODE interpolationMode);
    // A rectangle given by reference is the destination here; the source can't be given alone by
    // reference.
    virtual void DrawBitmap(const Bitmap& bitmap, const Math::Rectangle<float>& destinationRectangle, float opacity,
                            D2D1_BITMAP_INTERPOLATION_MODE interpolationMode);
    // The source is given in the bitmap's own units, so for a bitmap at 192 DPI a width of 50
    // selects 100 pixels.
    virtual void DrawBitmap(const Bitmap& bitmap, const Math::Rectangle<float>& sourceRectangle,
                            const Math::Rectangle<float>& destinationRectangle, float opacity,
                            D2D1_BITMAP_INTERPOLATION_MODE interpolationMode);

    // The stroke width is in device-independent units and is scaled by the current transform
    // together with the shape.
    virtual void DrawEllipse(const Math::Ellipse<float>& ellipse, const Brush& brush, float strokeWidth);
    // The style comes before the width here and in the other styled outline methods, so that the
    // width is the last argument of both overloads.
    virtual void DrawEllipse(const Math::Ellipse<float>& ellipse, const Brush& brush, const StrokeStyle& strokeStyle,
                             float strokeWidth);
    // A circle is drawn as an ellipse of equal radii.
    virtual void DrawCircle(const Math::Circle<float>& circle, const Brush& brush, float strokeWidth);
    virtual void DrawCircle(const Math::Circle<float>& circle, const Brush& brush, const StrokeStyle& strokeStyle,
                            float strokeWidth);
    // Fills the interior only; draw the outline afterwards if both are wanted, or the fill covers
    // its inner half.
    virtual void FillEllipse(const Math::Ellipse<float>& ellipse, const Brush& brush);
    virtual void FillCircle(const Math::Circle<float>& circle, const Brush& brush);

    // The outline follows the geometry in its own coordinates, so placing it elsewhere takes
    // SetTransform.
    virtual void DrawGeometry(const COM::Interface<ID2D1Geometry>& geometry, const Brush& brush, float strokeWidth);
    virtual void DrawGeometry(const COM::Interface<ID2D1Geometry>& geometry, const Brush& brush,
                              const StrokeStyle& strokeStyle, float strokeWidth);
    // Open figures are filled as if they were closed by a straight line.
    virtual void FillGeometry(const COM::Interface<ID2D1Geometry>& geometry, const Brush& brush);
    // brush and opacityBrush have the same type, so a swap compiles; the second contributes only
    // its alpha.
    virtual void FillGeometry(const COM::Interface<ID2D1Geometry>& geometry, const Brush& brush,
                              const Brush& opacityBrush);
    // The only fill here that asks for a particular antialias mode, apart from FillOpacityMask.
    virtual void FillMesh(const COM::Interface<ID2D1Mesh>& mesh, const Brush& brush);

    virtual void DrawGlyphRun(const Math::Point2D<float>& baselineOrigin, const DWRITE_GLYPH_RUN& glyphRun,
                              const Brush& foregroundBrush, DWRITE_MEASURING_MODE measuringMode);

    // Both ends are in device-independent units. By default the line ends flat at its points, and
    // caps come from a stroke style.
    virtual void DrawLine(const Math::Point2D<float>& point0, const Math::Point2D<float>& point1, const Brush& brush,
                          float strokeWidth);
    virtual void DrawLine(const Math::Point2D<float>& point0, const Math::Point2D<float>& point1, const Brush& brush,
                          const StrokeStyle& strokeStyle, float strokeWidth);

    virtual void DrawRectangle(const Math::Rectangle<float>& rectangle, const Brush& brush, float strokeWidth);
    virtual void DrawRectangle(const Math::Rectangle<float>& rectangle, const Brush& brush,
                               const StrokeStyle& strokeStyle, float strokeWidth);
    // Edges that don't fall on pixel borders are blended unless the antialias mode is aliased.
    virtual void FillRectangle(const Math::Rectangle<float>& rectangle, const Brush& brush);

    virtual void DrawRoundedRectangle(const Math::RoundedRectangle<float>& rectangle, const Brush& brush,
                                      float strokeWidth);
    virtual void DrawRoundedRectangle(const Math::RoundedRectangle<float>& rectangle, const Brush& brush,
                                      const StrokeStyle& strokeStyle, float strokeWidth);
    // Corners come from the radii in the shape; with both radii zero the result is a plain
    // rectangle.
    virtual void FillRoundedRectangle(const Math::RoundedRectangle<float>& rectangle, const Brush& brush);

    // The length passed is the text's count of UTF-16 units.
    virtual void DrawText(const std::wstring& textString, const COM::Interface<IDWriteTextFormat>& format,
                          const Math::Rectangle<float>& layoutRectangle, const Brush& brush,
                          D2D1_DRAW_TEXT_OPTIONS options, DWRITE_MEASURING_MODE measuringMode);
    // Cheaper than DrawText for text drawn again and again, because the layout is computed once
    // and kept in the object.
    virtual void DrawTextLayout(const Math::Point2D<float>& origin, const COM::Interface<IDWriteTextLayout>& textLayout,
                                const Brush& foregroundBrush, D2D1_DRAW_TEXT_OPTIONS options);

    // Direct2D's result, failures included.
    virtual HRESULT EndDraw(UINT64* tag1, UINT64* tag2);

    // Either rectangle may be null, independently of the other. Mind the order, destination first,
    // which differs from DrawBitmap.
    virtual void FillOpacityMask(const Bitmap& opacityMask, const Brush& brush, const D2D1_OPACITY_MASK_CONTENT& content,
                                 const Math::Rectangle<float>* destinationRectangle,
                                 const Math::Rectangle<float>* sourceRectangle);
    virtual void FillOpacityMask(const Bitmap& opacityMask, const Brush& brush, const D2D1_OPACITY_MASK_CONTENT& content,
                                 const Math::Rectangle<float>& destinationRectangle,
                                 const Math::Rectangle<float>& sourceRectangle);

    // Direct2D's result, failures included.
    virtual HRESULT Flush(UINT64* tag1, UINT64* tag2);

    // Covers shapes, not text: glyphs follow the separate mode read by GetTextAntialiasMode.
    virtual D2D1_ANTIALIAS_MODE GetAntialiasMode() const;
    virtual void SetAntialiasMode(D2D1_ANTIALIAS_MODE value);
    // Horizontal, then vertical dots per inch.
    virtual boost::tuple<float, float> GetResolutionDPI() const;
    // Changes how units map to pixels; the pixel size stays, so GetSize returns other values
    // afterwards.
    virtual void SetResolutionDPI(const boost::tuple<float, float>& dpi);
    // The limit, in pixels, applies to the width and to the height separately. Check it before
    // creating a large bitmap.
    virtual unsigned int GetMaximumBitmapSize() const;
    virtual D2D1_PIXEL_FORMAT GetPixelFormat() const;
    virtual Math::Size2D<unsigned int> GetPixelSize() const;
    // Use this for layout and GetPixelSize for buffers; the two agree only at 96 DPI.
    virtual Math::Size2D<float> GetSize() const;
    // Returns the tags that are set now, not those of an error; error tags come from EndDraw and
    // Flush.
    virtual void GetTags(UINT64* tag1, UINT64* tag2) const;
    virtual void SetTags(UINT64 tag1, UINT64 tag2);
    virtual D2D1_TEXT_ANTIALIAS_MODE GetTextAntialiasMode() const;
    // ClearType needs an opaque background, so a target with transparency usually calls for the
    // grayscale mode.
    virtual void SetTextAntialiasMode(D2D1_TEXT_ANTIALIAS_MODE value);
    // Adopts the reference Direct2D returns.
    virtual COM::Interface<IDWriteRenderingParams> GetTextRenderingParameters() const;
    virtual void SetTextRenderingParameters(const COM::Interface<IDWriteRenderingParams>& value);
    virtual Math::Matrix<float, 3, 2> GetTransform() const;
    // Affects the drawing calls that come after it and stays in force until it is replaced or a
    // saved state is restored.
    virtual void SetTransform(const Math::Matrix<float, 3, 2>& transform);
    // False exactly when Direct2D answers 0.
    virtual bool IsSupported(const D2D1_RENDER_TARGET_PROPERTIES& properties) const;

    // Cheaper than a layer for a plain rectangle. Under a rotation, Direct2D clips to the upright
    // box around the turned rectangle.
    virtual void PushAxisAlignedClip(const Math::Rectangle<float>& clipRectangle, D2D1_ANTIALIAS_MODE antialiasMode);
    virtual void PopAxisAlignedClip();
    // The layer object must not be in use by another push; its parameters give bounds, mask,
    // opacity and transform.
    virtual void PushLayer(const D2D1_LAYER_PARAMETERS& layerParameters, const COM::Interface<ID2D1Layer>& layer);
    virtual void PopLayer();
    // Overwrites whatever state the block held before.
    virtual void SaveDrawingState(COM::Interface<ID2D1DrawingStateBlock>& drawingStateBlock) const;
    // Pairs with SaveDrawingState to undo changes made in between, for instance around a helper
    // that sets its own transform.
    virtual void RestoreDrawingState(const COM::Interface<ID2D1DrawingStateBlock>& drawingStateBlock);

    // The held pointer; no reference added.
    T* typed_interface() noexcept;
    const T* typed_interface() const noexcept;

protected:
    // The frame rule of the concrete targets: Direct2D's BeginDraw once per frame, and a frame that
    // every EndDraw ends except one that answers D2DERR_RECREATE_TARGET. notStarted is the text of an
    // EndDraw without a frame.
    void BeginFrame(bool& drawingStarted);
    // The flag must be the very one given to BeginFrame. The caller owns it, and both methods only
    // read and update it. Either tag pointer may be null if that tag isn't wanted.
    HRESULT EndFrame(bool& drawingStarted, UINT64* tag1, UINT64* tag2, const char* notStarted);

private:
    // Private, so derived classes reach the interface through typed_interface() or the base and
    // not through this common view.
    ID2D1RenderTarget* Target() const noexcept;

    D2D1_RENDER_TARGET_PROPERTIES m_properties;
};

// Tells including code to link against the two instances generated once in the source file. The
// list must match the explicit instantiations there.
extern template class RenderTarget_Base<ID2D1RenderTarget>;
extern template class RenderTarget_Base<ID2D1BitmapRenderTarget>;

} // namespace Implementation::D2D::RenderTargets
