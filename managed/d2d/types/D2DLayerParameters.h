// D2D::Types::D2DLayerParameters: layer settings; it carries none yet, and no operation takes it.
#pragma once

#include <System/Object.h>

namespace Nimbrel::Core::Graphics::DirectX::D2D::Types {

class D2DLayerParameters final : public System::Object {
public:
    D2DLayerParameters() noexcept = default;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::Types
