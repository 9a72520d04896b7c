// Private interfaces through which the drawing stand-in shows the text stand-in's layouts.
#pragma once

#include <unknwn.h>

typedef struct _cairo cairo_t;

namespace StandIn {

inline constexpr IID IID_ITextDrawing{0x5d0a7c1e, 0x3b2f, 0x4e61, {0x9a, 0x47, 0x0c, 0x21, 0x6e, 0x8d, 0x55, 0xb3}};
inline constexpr IID IID_ITextDrawingSource{0x8e34f2a9, 0x61c7, 0x4d0b, {0xb5, 0x18, 0x7f, 0x92, 0x03, 0xca, 0x4e, 0x6d}};

// Laid-out text (a text layout) that can draw itself on a Cairo context without shaping again.
struct ITextDrawing : IUnknown {
    // Draws the text with the layout box's top left at (originX, originY) of cr's user space, in cr's
    // current source, with or without anti-aliasing; underline and strikethrough included.
    virtual HRESULT DrawOnCairo(cairo_t* cr, FLOAT originX, FLOAT originY, BOOL antialiased) = 0;

protected:
    ~ITextDrawing() = default;
};

// A text format that lays out a string in a box (DrawText).
struct ITextDrawingSource : IUnknown {
    virtual HRESULT CreateTextDrawing(const WCHAR* string, UINT32 length, FLOAT maxWidth, FLOAT maxHeight,
                                      ITextDrawing** drawing) = 0;

protected:
    ~ITextDrawingSource() = default;
};

} // namespace StandIn

template <> struct InterfaceTraits<StandIn::ITextDrawing> : InterfaceTraitsOf<IUnknown, StandIn::IID_ITextDrawing> {};
template <> struct InterfaceTraits<StandIn::ITextDrawingSource>
    : InterfaceTraitsOf<IUnknown, StandIn::IID_ITextDrawingSource> {};
