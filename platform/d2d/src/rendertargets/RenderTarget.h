// A render target: Cairo drawing into pixel memory, with Direct2D's frames, state and error reporting.
#pragma once

#include "TargetPixels.h"
#include "TextParams.h"

#include "../Cairo.h"
#include "../DrawnPath.h"
#include "../GuardBand.h"
#include "../PixelFormats.h"
#include "../Resource.h"
#include "../Shape.h"

#include <vector>

namespace StandIn::D2D {

class Paint;

// The memory one frame draws into, and the object that keeps it (a bitmap lock).
struct FrameMemory {
    PixelView view;
    Reference<IUnknown> keeper;
};

// Drawing calls outside a frame, unbalanced pushes and pops and failures while drawing are recorded
// with the tags of the call and reported by the next EndDraw or Flush. While such an error is recorded
// the frame draws nothing more. A call given a point, size, radius, width or origin that is not finite
// draws nothing and records E_INVALIDARG; the frame draws on. Drawing calls never throw.
template <class Interface>
class RenderTarget : public Resource<Interface>, public TargetPixels {
public:
    HRESULT CreateBitmap(D2D1_SIZE_U size, const void* srcData, UINT32 pitch,
                         const D2D1_BITMAP_PROPERTIES* bitmapProperties, ID2D1Bitmap** bitmap) override;
    HRESULT CreateBitmapFromWicBitmap(IWICBitmapSource* wicBitmapSource, const D2D1_BITMAP_PROPERTIES* bitmapProperties,
                                      ID2D1Bitmap** bitmap) override;
    HRESULT CreateSharedBitmap(REFIID riid, void* data, const D2D1_BITMAP_PROPERTIES* bitmapProperties,
                               ID2D1Bitmap** bitmap) override;
    HRESULT CreateBitmapBrush(ID2D1Bitmap* bitmap, const D2D1_BITMAP_BRUSH_PROPERTIES* bitmapBrushProperties,
                              const D2D1_BRUSH_PROPERTIES* brushProperties, ID2D1BitmapBrush** bitmapBrush) override;
    HRESULT CreateSolidColorBrush(const D2D1_COLOR_F* color, const D2D1_BRUSH_PROPERTIES* brushProperties,
                                  ID2D1SolidColorBrush** solidColorBrush) override;
    HRESULT CreateGradientStopCollection(const D2D1_GRADIENT_STOP* gradientStops, UINT32 gradientStopsCount,
                                         D2D1_GAMMA colorInterpolationGamma, D2D1_EXTEND_MODE extendMode,
                                         ID2D1GradientStopCollection** gradientStopCollection) override;
    HRESULT CreateLinearGradientBrush(const D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES* linearGradientBrushProperties,
                                      const D2D1_BRUSH_PROPERTIES* brushProperties,
                                      ID2D1GradientStopCollection* gradientStopCollection,
                                      ID2D1LinearGradientBrush** linearGradientBrush) override;
    HRESULT CreateRadialGradientBrush(const D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES* radialGradientBrushProperties,
                                      const D2D1_BRUSH_PROPERTIES* brushProperties,
                                      ID2D1GradientStopCollection* gradientStopCollection,
                                      ID2D1RadialGradientBrush** radialGradientBrush) override;
    HRESULT CreateCompatibleRenderTarget(const D2D1_SIZE_F* desiredSize, const D2D1_SIZE_U* desiredPixelSize,
                                         const D2D1_PIXEL_FORMAT* desiredFormat,
                                         D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS options,
                                         ID2D1BitmapRenderTarget** bitmapRenderTarget) override;
    HRESULT CreateLayer(const D2D1_SIZE_F* size, ID2D1Layer** layer) override;
    HRESULT CreateMesh(ID2D1Mesh** mesh) override;
    void DrawLine(D2D1_POINT_2F point0, D2D1_POINT_2F point1, ID2D1Brush* brush, FLOAT strokeWidth,
                  ID2D1StrokeStyle* strokeStyle) override;
    void DrawRectangle(const D2D1_RECT_F* rect, ID2D1Brush* brush, FLOAT strokeWidth,
                       ID2D1StrokeStyle* strokeStyle) override;
    void FillRectangle(const D2D1_RECT_F* rect, ID2D1Brush* brush) override;
    void DrawRoundedRectangle(const D2D1_ROUNDED_RECT* roundedRect, ID2D1Brush* brush, FLOAT strokeWidth,
                              ID2D1StrokeStyle* strokeStyle) override;
    void FillRoundedRectangle(const D2D1_ROUNDED_RECT* roundedRect, ID2D1Brush* brush) override;
    void DrawEllipse(const D2D1_ELLIPSE* ellipse, ID2D1Brush* brush, FLOAT strokeWidth,
                     ID2D1StrokeStyle* strokeStyle) override;
    void FillEllipse(const D2D1_ELLIPSE* ellipse, ID2D1Brush* brush) override;
    void DrawGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, FLOAT strokeWidth,
                      ID2D1StrokeStyle* strokeStyle) override;
    void FillGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, ID2D1Brush* opacityBrush) override;
    void FillMesh(ID2D1Mesh* mesh, ID2D1Brush* brush) override;
    void FillOpacityMask(ID2D1Bitmap* opacityMask, ID2D1Brush* brush, D2D1_OPACITY_MASK_CONTENT content,
                         const D2D1_RECT_F* destinationRectangle, const D2D1_RECT_F* sourceRectangle) override;
    void DrawBitmap(ID2D1Bitmap* bitmap, const D2D1_RECT_F* destinationRectangle, FLOAT opacity,
                    D2D1_BITMAP_INTERPOLATION_MODE interpolationMode, const D2D1_RECT_F* sourceRectangle) override;
    void DrawText(const WCHAR* string, UINT32 stringLength, IDWriteTextFormat* textFormat,
                  const D2D1_RECT_F* layoutRect, ID2D1Brush* defaultForegroundBrush, D2D1_DRAW_TEXT_OPTIONS options,
                  DWRITE_MEASURING_MODE measuringMode) override;
    void DrawTextLayout(D2D1_POINT_2F origin, IDWriteTextLayout* textLayout, ID2D1Brush* defaultForegroundBrush,
                        D2D1_DRAW_TEXT_OPTIONS options) override;
    void DrawGlyphRun(D2D1_POINT_2F baselineOrigin, const DWRITE_GLYPH_RUN* glyphRun, ID2D1Brush* foregroundBrush,
                      DWRITE_MEASURING_MODE measuringMode) override;
    void SetTransform(const D2D1_MATRIX_3X2_F* transform) override;
    void GetTransform(D2D1_MATRIX_3X2_F* transform) const override;
    void SetAntialiasMode(D2D1_ANTIALIAS_MODE antialiasMode) override;
    D2D1_ANTIALIAS_MODE GetAntialiasMode() const override { return m_antialiasMode; }
    void SetTextAntialiasMode(D2D1_TEXT_ANTIALIAS_MODE textAntialiasMode) override;
    D2D1_TEXT_ANTIALIAS_MODE GetTextAntialiasMode() const override { return m_textAntialiasMode; }
    void SetTextRenderingParams(IDWriteRenderingParams* textRenderingParams) override;
    void GetTextRenderingParams(IDWriteRenderingParams** textRenderingParams) const override;
    void SetTags(D2D1_TAG tag1, D2D1_TAG tag2) override;
    void GetTags(D2D1_TAG* tag1, D2D1_TAG* tag2) const override;
    void PushLayer(const D2D1_LAYER_PARAMETERS* layerParameters, ID2D1Layer* layer) override;
    void PopLayer() override;
    HRESULT Flush(D2D1_TAG* tag1, D2D1_TAG* tag2) override;
    void SaveDrawingState(ID2D1DrawingStateBlock* drawingStateBlock) const override;
    void RestoreDrawingState(ID2D1DrawingStateBlock* drawingStateBlock) override;
    void PushAxisAlignedClip(const D2D1_RECT_F* clipRect, D2D1_ANTIALIAS_MODE antialiasMode) override;
    void PopAxisAlignedClip() override;
    void Clear(const D2D1_COLOR_F* clearColor) override;
    void BeginDraw() override;
    HRESULT EndDraw(D2D1_TAG* tag1, D2D1_TAG* tag2) override;
    D2D1_PIXEL_FORMAT GetPixelFormat() const override { return m_format->pixelFormat; }
    void SetDpi(FLOAT dpiX, FLOAT dpiY) override;
    void GetDpi(FLOAT* dpiX, FLOAT* dpiY) const override;
    D2D1_SIZE_F GetSize() const override;
    D2D1_SIZE_U GetPixelSize() const override { return m_pixelSize; }
    UINT32 GetMaximumBitmapSize() const override { return MaximumBitmapSize; }
    BOOL IsSupported(const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties) const override;

    HRESULT ReadPixels(const std::function<void(const PixelView&)>& read) override;
    D2D1_PIXEL_FORMAT PixelFormat() const override { return m_format->pixelFormat; }

protected:
    RenderTarget(ID2D1Factory* factory, D2D1_SIZE_U pixelSize, const BitmapFormat& format, FLOAT dpiX,
                 FLOAT dpiY) noexcept;
    ~RenderTarget();

    // The memory a frame draws into, held from BeginDraw to EndDraw.
    virtual HRESULT OpenFrame(FrameMemory& memory) = 0;
    // The memory to read outside a frame, held while it is read.
    virtual HRESULT OpenForReading(FrameMemory& memory) = 0;

private:
    struct Pushed;

    // Records the first failure since the last EndDraw or Flush, with the tags then set, and stops
    // the frame drawing.
    void Fail(HRESULT hr);
    // Refuses one call for an argument that is not finite (outside a frame it is drawing out of state).
    void RefuseNotFinite();
    void Record(HRESULT hr);
    // The shape's figures, in the path kept for the call being drawn.
    const DrawnPath& Recorded(const Shape& shape);
    GuardBand Band(cairo_t* cr) const noexcept { return {cr, m_pixelSize}; }
    // Writes the rectangle into cr's current path within the band.
    void AppendRectangle(cairo_t* cr, const D2D1_RECT_F& rect);
    // Reports and forgets the recorded failure.
    HRESULT TakeFailure(D2D1_TAG* tag1, D2D1_TAG* tag2);
    // Runs a drawing call: outside a frame it is a failure; while one is recorded it draws nothing.
    template <class Draw>
    void Drawing(Draw&& draw);
    // The same for a call that paints with a brush of this stand-in.
    template <class Mark>
    void Painting(ID2D1Brush* brush, Mark&& mark);
    void FillShape(const Shape& shape, ID2D1Brush* brush);
    void StrokeShape(const Shape& shape, ID2D1Brush* brush, FLOAT strokeWidth, ID2D1StrokeStyle* strokeStyle);
    // Sets the device transform, anti-aliasing and defaults; false when the transform draws nothing.
    bool Prepare(cairo_t* cr) const;
    cairo_matrix_t DeviceMatrix() const noexcept;
    D2D1_DRAWING_STATE_DESCRIPTION DrawingState() const noexcept;
    // Clips cr to the device-space bounds of rect under the device transform, within the target.
    void ClipToBounds(cairo_t* cr, const D2D1_RECT_F& rect, const cairo_matrix_t& device,
                      D2D1_ANTIALIAS_MODE mode) const;
    // Whether a push of this kind can be popped now, recording D2DERR_POP_CALL_DID_NOT_MATCH_PUSH if not.
    bool CanPop(bool layer);
    void ComposeLayer(cairo_t* cr, Pushed& pushed);
    void EndFrame();

    D2D1_SIZE_U m_pixelSize;
    const BitmapFormat* m_format;
    FLOAT m_dpiX;
    FLOAT m_dpiY;
    D2D1_MATRIX_3X2_F m_transform = D2D1::IdentityMatrix();
    D2D1_ANTIALIAS_MODE m_antialiasMode = D2D1_ANTIALIAS_MODE_PER_PRIMITIVE;
    D2D1_TEXT_ANTIALIAS_MODE m_textAntialiasMode = D2D1_TEXT_ANTIALIAS_MODE_DEFAULT;
    D2D1_TAG m_tag1 = 0;
    D2D1_TAG m_tag2 = 0;
    TextParams m_textParams;

    bool m_inFrame = false;
    bool m_halted = false;
    HRESULT m_failure = S_OK;
    D2D1_TAG m_failureTag1 = 0;
    D2D1_TAG m_failureTag2 = 0;
    std::vector<Pushed> m_pushed;
    DrawnPath m_drawn;

    FrameMemory m_memory;
    CairoSurface m_surface;
    CairoContext m_cairo;
};

} // namespace StandIn::D2D
