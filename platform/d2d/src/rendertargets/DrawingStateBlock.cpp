#include "DrawingStateBlock.h"

#include <standin/MethodGuard.h>

namespace StandIn::D2D {

DrawingStateBlock::DrawingStateBlock(ID2D1Factory* factory, const D2D1_DRAWING_STATE_DESCRIPTION* description,
                                     IDWriteRenderingParams* textRenderingParams) noexcept
    : Resource(factory), m_description(description != nullptr ? *description : D2D1::DrawingStateDescription())
{
    m_textParams.Set(textRenderingParams);
}

void DrawingStateBlock::GetDescription(D2D1_DRAWING_STATE_DESCRIPTION* stateDescription) const
{
    WriteIfGiven(stateDescription, m_description);
}

void DrawingStateBlock::SetDescription(const D2D1_DRAWING_STATE_DESCRIPTION* stateDescription)
{
    if (stateDescription != nullptr)
        m_description = *stateDescription;
}

void DrawingStateBlock::SetTextRenderingParams(IDWriteRenderingParams* textRenderingParams)
{
    m_textParams.Set(textRenderingParams);
}

void DrawingStateBlock::GetTextRenderingParams(IDWriteRenderingParams** textRenderingParams) const
{
    m_textParams.Get(textRenderingParams);
}

} // namespace StandIn::D2D
