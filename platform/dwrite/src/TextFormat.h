// DirectWrite's text format: a font and paragraph settings, and the source of DrawText's layouts.
#pragma once

#include "FontEngine.h"
#include "FormatMethods.h"

#include <memory>

namespace StandIn::DWrite {

class TextFormat final : public FormatMethods<Object<IDWriteTextFormat, ITextDrawingSource>> {
public:
    TextFormat(std::shared_ptr<FontEngine> engine, FormatState state);

    HRESULT CreateTextDrawing(const WCHAR* string, UINT32 length, FLOAT maxWidth, FLOAT maxHeight,
                              ITextDrawing** drawing) override;

private:
    std::shared_ptr<FontEngine> m_engine;
};

// A new layout of the string in the format, in a box of the given size (E_INVALIDARG for a missing
// string or format, or a negative or NaN box).
HRESULT CreateLayout(const std::shared_ptr<FontEngine>& engine, const WCHAR* string, UINT32 length,
                     IDWriteTextFormat* format, FLOAT maxWidth, FLOAT maxHeight, IDWriteTextLayout** layout);

} // namespace StandIn::DWrite
