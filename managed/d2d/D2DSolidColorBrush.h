// D2D::D2DSolidColorBrush: a brush of one colour, made by the render context.
#pragma once

#include "D2DBrush.h"
#include "d2d/types/D2DColor.h"

#include <System/ref.h>

struct ID2D1SolidColorBrush;

namespace Implementation::COM {
template <class T>
class Interface;
}
namespace Implementation::D2D::Resources {
class SolidColorBrush;
}

namespace Nimbrel::Core::Graphics::DirectX::D2D {

class D2DSolidColorBrush final : public D2DBrush<Implementation::D2D::Resources::SolidColorBrush> {
public:
    using D2DBrush::Dispose;

    // The brush colour; the getter returns a new colour, the setter keeps no reference to its argument.
    System::ref<Types::D2DColor> get_Color() const;
    void set_Color(System::ref<Types::D2DColor> value);

    // Internal: used by the library itself, not part of the public API.

    // Shares the platform brush: the caller keeps its own reference.
    explicit D2DSolidColorBrush(const Implementation::COM::Interface<ID2D1SolidColorBrush>& brush);
    ~D2DSolidColorBrush() override;

    Implementation::D2D::Resources::IBrush& get_InternalInterface() const override;

protected:
    // Nothing of its own to release: each ends in the base's.
    void Dispose(bool disposing) override;
    void Finalize() override;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
