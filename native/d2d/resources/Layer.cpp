#include "Layer.h"

namespace Implementation::D2D::Resources {

Layer::Layer(const COM::Interface<ID2D1Layer>& comInterface) noexcept : Resource(comInterface) {}

Layer::Layer(const Layer& src) noexcept = default;

Layer& Layer::operator=(const Layer& rhs) noexcept = default;

Layer::~Layer() = default;

ID2D1Layer* Layer::typed_interface() const noexcept
{
    return GetInterface().get_type<ID2D1Layer>();
}

Math::Size2D<float> Layer::GetSize() const
{
    return Math::Size2D<float>(typed_interface()->GetSize());
}

} // namespace Implementation::D2D::Resources
