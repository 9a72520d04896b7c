// DirectWrite rendering parameters as the drawing stand-in keeps them.
#pragma once

#include <d2d1.h>
#include <standin/Reference.h>

namespace StandIn::D2D {

// IDWriteRenderingParams is only declared here; every COM interface pointer is also its IUnknown
// pointer, so the reference is counted through IUnknown.
class TextParams {
public:
    void Set(IDWriteRenderingParams* params) noexcept
    {
        m_params = Reference<IUnknown>::Retain(reinterpret_cast<IUnknown*>(params));
    }
    // Takes over the reference the caller holds.
    void Adopt(IDWriteRenderingParams* params) noexcept
    {
        m_params = Reference<IUnknown>::Adopt(reinterpret_cast<IUnknown*>(params));
    }
    // Gives the caller a reference of its own (null when none is set).
    void Get(IDWriteRenderingParams** params) const noexcept
    {
        if (params != nullptr)
            *params = reinterpret_cast<IDWriteRenderingParams*>(Reference<IUnknown>(m_params).Detach());
    }
    IDWriteRenderingParams* Peek() const noexcept { return reinterpret_cast<IDWriteRenderingParams*>(m_params.get()); }

private:
    Reference<IUnknown> m_params;
};

} // namespace StandIn::D2D
