// Implementation::D2D::Resources::Layer: a Direct2D layer and its current size.
#pragma once

#include "Resource.h"

#include "native/d2d/math/Size2D.h"

namespace Implementation::D2D::Resources {

class Layer : public Resource<ID2D1Layer> {
public:
    Layer() noexcept = default;
    // Shares the layer (one more reference).
    explicit Layer(const COM::Interface<ID2D1Layer>& comInterface) noexcept;
    Layer(const Layer& src) noexcept;
    Layer& operator=(const Layer& rhs) noexcept;
    ~Layer() override;

    Math::Size2D<float> GetSize() const;

    // The held pointer; no reference added.
    ID2D1Layer* typed_interface() const noexcept;
};

} // namespace Implementation::D2D::Resources
