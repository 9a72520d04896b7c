#include "StrokeStyles.h"

#include "../StrokeStyle.h"
#include "../Stroker.h"

namespace StandIn::D2D::Geometry {

HRESULT StrokeStyleFor(ID2D1StrokeStyle* style, double width, Stroke::Style& result)
{
    StrokeRequest request{width, DefaultStrokeProperties(), {}};
    if (style != nullptr) {
        const auto* ours = dynamic_cast<const StrokeStyle*>(style);
        if (ours == nullptr)
            return E_INVALIDARG;
        request.style = ours->Properties();
        request.pattern = ours->Pattern();
    }
    result = EngineStyle(request);
    return S_OK;
}

} // namespace StandIn::D2D::Geometry
