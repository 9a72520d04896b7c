// D2D::ID2DManagedTextLayoutRenderer: a long-lived renderer of lines of text with its own brush and
// settings.
#pragma once

#include "D2DSolidColorBrush.h"
#include "d2d/types/D2DPoint2F.h"
#include "d2d/types/D2DVector2F.h"
#include "directwrite/types/DWriteTextMetrics.h"
#include "directwrite/types/TextFormatProperties.h"
#include "directwrite/types/TextLayoutProperties.h"

#include <System/IDisposable.h>
#include <System/Object.h>
#include <System/String.h>
#include <System/array.h>
#include <System/ref.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D {

class ID2DManagedTextLayoutRenderer : public System::Object, public System::IDisposable {
public:
    ID2DManagedTextLayoutRenderer() = default;

    // The text brush.
    virtual System::ref<D2DSolidColorBrush> get_Brush() const = 0;
    virtual System::ref<DirectWrite::Types::TextFormatProperties> get_TextFormatProperties() const = 0;
    virtual void set_TextFormatProperties(System::ref<DirectWrite::Types::TextFormatProperties> value) = 0;
    virtual System::ref<DirectWrite::Types::TextLayoutProperties> get_TextLayoutProperties() const = 0;
    // The text measured without bounds.
    virtual System::ref<DirectWrite::Types::DWriteTextMetrics> GetTextMetrics(System::String text) = 0;
    // Each element one layout, stacked from the origin moved by the correction factor times the
    // line's width (x) and the first line's height (y).
    virtual void DrawTextLines(System::ref<System::array<System::String>> textLines, Types::D2DPoint2F origin,
                               Types::D2DVector2F correctionFactor) = 0;

    // Disposes and suppresses finalisation.
    void Dispose() override;

protected:
    // disposing: called from Dispose (true) or from the finaliser (false).
    virtual void Dispose(bool disposing);
    void Finalize() override;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
