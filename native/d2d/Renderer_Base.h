// Implementation::D2D::Renderer_Base: what every renderer draws with: the factory, the render target
// and a brush, each a counted copy of its own.
#pragma once

#include "D2DFactory.h"

#include "native/d2d/rendertargets/RenderTarget.h"

namespace Implementation::D2D {

class Renderer_Base {
public:
    Renderer_Base(const D2DFactory& d2dFactory, const RenderTargets::RenderTarget& renderTarget,
                  const COM::Interface<ID2D1Brush>& brush);
    // Releases the brush, then the target, then the factory.
    virtual ~Renderer_Base();

protected:
    D2DFactory m_d2dFactory;
    RenderTargets::RenderTarget m_renderTarget;
    COM::Interface<ID2D1Brush> m_brush;
};

} // namespace Implementation::D2D
