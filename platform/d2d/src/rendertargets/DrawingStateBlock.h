// A saved drawing state: anti-aliasing modes, tags, transform and text rendering parameters.
#pragma once

#include "TextParams.h"

#include "../Resource.h"

namespace StandIn::D2D {

class DrawingStateBlock final : public Resource<ID2D1DrawingStateBlock> {
public:
    // A null description is the render target's initial state.
    DrawingStateBlock(ID2D1Factory* factory, const D2D1_DRAWING_STATE_DESCRIPTION* description,
                      IDWriteRenderingParams* textRenderingParams) noexcept;

    void GetDescription(D2D1_DRAWING_STATE_DESCRIPTION* stateDescription) const override;
    void SetDescription(const D2D1_DRAWING_STATE_DESCRIPTION* stateDescription) override;
    void SetTextRenderingParams(IDWriteRenderingParams* textRenderingParams) override;
    void GetTextRenderingParams(IDWriteRenderingParams** textRenderingParams) const override;

private:
    D2D1_DRAWING_STATE_DESCRIPTION m_description;
    TextParams m_textParams;
};

} // namespace StandIn::D2D
