// Implementation::D2D::ID2DTextLayoutRenderer: draws lists of lines, each line one text layout,
// stacked from an origin by the height of the first line.
#pragma once

#include "native/d2d/math/Point2D.h"
#include "native/d2d/math/Vector2D.h"
#include "native/directwrite/TextFormat.h"
#include "native/directwrite/TextFormatProperties.h"
#include "native/directwrite/TextLayoutProperties.h"

#include <dwrite.h>

#include <list>
#include <string>

namespace Implementation::D2D {

// A renderer held through this interface is destroyed entirely by deleting the pointer.
class ID2DTextLayoutRenderer {
public:
    ID2DTextLayoutRenderer() = default;
    virtual ~ID2DTextLayoutRenderer();

    virtual DirectWrite::TextFormat& textFormat() = 0;
    virtual const DirectWrite::TextFormat& textFormat() const = 0;
    virtual void setTextFormat(const DirectWrite::TextFormat& value) = 0;
    // A new text format from the font part, with the six paragraph settings the renderers apply.
    virtual void setTextFormatProperties(const DirectWrite::TextFormatProperties& properties) = 0;
    virtual Math::Point2D<float>& origin() = 0;
    virtual const Math::Point2D<float>& origin() const = 0;
    virtual void setOrigin(const Math::Point2D<float>& value) = 0;
    // Factors of each line's width (x) and of the first line's height (y), added to the origin.
    virtual Math::Vector2D<float>& correction() = 0;
    virtual const Math::Vector2D<float>& correction() const = 0;
    virtual void setCorrection(const Math::Vector2D<float>& value) = 0;
    virtual DirectWrite::TextLayoutProperties& layoutProperties() = 0;
    virtual const DirectWrite::TextLayoutProperties& layoutProperties() const = 0;
    virtual void setLayoutProperties(const DirectWrite::TextLayoutProperties& value) = 0;
    // The metrics of the text laid out without bounds in the held format.
    virtual void GetTextMetrics(const std::wstring& text, DWRITE_TEXT_METRICS& metrics) const = 0;
    // Stores startPoint as the origin, then draws the lines.
    virtual void DrawTextLines(const Math::Point2D<float>& startPoint, const std::list<std::wstring>& textLines) = 0;
    virtual void DrawTextLines(const std::list<std::wstring>& textLines) = 0;

protected:
    ID2DTextLayoutRenderer(const ID2DTextLayoutRenderer&) = default;
    ID2DTextLayoutRenderer& operator=(const ID2DTextLayoutRenderer&) = default;
};

} // namespace Implementation::D2D
