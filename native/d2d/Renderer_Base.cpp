#include "Renderer_Base.h"

namespace Implementation::D2D {

Renderer_Base::Renderer_Base(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                             const COM::Interface<ID2D1Brush>& brush)
    : m_d2dFactory(d2dFactory), m_renderTarget(renderTarget), m_brush(brush)
{
}

Renderer_Base::~Renderer_Base() = default;

} // namespace Implementation::D2D
