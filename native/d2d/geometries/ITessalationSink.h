// Implementation::D2D::Geometries::ITessalationSink: the sink a tessellation writes its triangles into.
#pragma once

#include "native/com/Interface.h"

#include <d2d1.h>

namespace Implementation::D2D::Geometries {

// "Tessalation" is the published spelling of the name: do not correct it.
class ITessalationSink {
public:
    virtual ~ITessalationSink();
    // A counted holder of the Direct2D sink.
    virtual COM::Interface<ID2D1TessellationSink> ComInterface() const = 0;

protected:
    ITessalationSink() noexcept = default;
    ITessalationSink(const ITessalationSink&) noexcept = default;
    ITessalationSink& operator=(const ITessalationSink&) noexcept = default;
};

} // namespace Implementation::D2D::Geometries
