#include "TextFormat.h"

#include "TextLayout.h"

#include <standin/MethodGuard.h>
#include <standin/Reference.h>

namespace StandIn::DWrite {

TextFormat::TextFormat(std::shared_ptr<FontEngine> engine, FormatState state)
    : FormatMethods(std::move(state)), m_engine(std::move(engine))
{
}

HRESULT TextFormat::CreateTextDrawing(const WCHAR* string, UINT32 length, FLOAT maxWidth, FLOAT maxHeight,
                                      ITextDrawing** drawing)
{
    return Creating("ITextDrawingSource::CreateTextDrawing", drawing, [&]() -> HRESULT {
        Reference<IDWriteTextLayout> layout;
        if (const HRESULT hr = CreateLayout(m_engine, string, length, this, maxWidth, maxHeight, layout.Receive());
            FAILED(hr))
            return hr;
        *drawing = static_cast<TextLayout*>(layout.Detach());
        return S_OK;
    });
}

HRESULT CreateLayout(const std::shared_ptr<FontEngine>& engine, const WCHAR* string, UINT32 length,
                     IDWriteTextFormat* format, FLOAT maxWidth, FLOAT maxHeight, IDWriteTextLayout** layout)
{
    if (format == nullptr || (string == nullptr && length > 0) || !ValidExtent(maxWidth) || !ValidExtent(maxHeight))
        return E_INVALIDARG;
    FormatState state;
    if (const HRESULT hr = ReadFormat(format, state); FAILED(hr))
        return hr;
    if (!ValidFormat(state))
        return E_INVALIDARG;
    *layout = new TextLayout(engine, std::move(state), string, length, maxWidth, maxHeight);
    return S_OK;
}

} // namespace StandIn::DWrite
