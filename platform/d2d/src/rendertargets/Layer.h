// A layer: what PushLayer draws into until PopLayer composes it.
#pragma once

#include "../Resource.h"

namespace StandIn::D2D {

class Layer final : public Resource<ID2D1Layer> {
public:
    Layer(ID2D1Factory* factory, D2D1_SIZE_F size) noexcept : Resource(factory), m_size(size) {}

    D2D1_SIZE_F GetSize() const override { return m_size; }

private:
    D2D1_SIZE_F m_size;
};

} // namespace StandIn::D2D
