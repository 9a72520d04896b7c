// D2D::D2DStrokeStyle: how lines and outlines are stroked; made by the graphics context and immutable.
#pragma once

#include "d2d/types/D2DStrokeStyleProperties.h"
#include "utility/NativeHandle.h"

#include <System/IDisposable.h>
#include <System/Object.h>
#include <System/array.h>
#include <System/ref.h>

#include <memory>

struct ID2D1StrokeStyle;

namespace Implementation::COM {
template <class T>
class Interface;
}
namespace Implementation::D2D::Resources {
class StrokeStyle;
}

namespace Nimbrel::Core::Graphics::DirectX::D2D {

class D2DStrokeStyle : public System::Object, public System::IDisposable {
public:
    // The dash lengths in multiples of the stroke width, in a new array; empty for a style without dashes.
    System::ref<System::array<float>> get_Dashes() const;
    Types::D2DStrokeStyleProperties::CapStyle get_StartCapStyle() const;
    Types::D2DStrokeStyleProperties::CapStyle get_EndCapStyle() const;
    Types::D2DStrokeStyleProperties::CapStyle get_DashCapStyle() const;
    Types::D2DStrokeStyleProperties::LineJoin get_LineJoinStyle() const;
    float get_MiterLimit() const;
    float get_DashOffset() const;
    Types::D2DStrokeStyleProperties::DashStyleType get_DashStyle() const;

    // Releases the native stroke style; a second call does nothing.
    void Dispose() override;

    // Internal: used by the library itself, not part of the public API.

    // Shares the platform stroke style: the caller keeps its own reference.
    explicit D2DStrokeStyle(const Implementation::COM::Interface<ID2D1StrokeStyle>& strokeStyle);
    // Takes ownership of the native stroke style.
    explicit D2DStrokeStyle(std::unique_ptr<Implementation::D2D::Resources::StrokeStyle> strokeStyle);
    ~D2DStrokeStyle() override;

    // The native stroke style; NullReferenceException after Dispose.
    Implementation::D2D::Resources::StrokeStyle& get_Handle() const;

protected:
    void Finalize() override;

private:
    System::ref<Utility::NativeHandle<Implementation::D2D::Resources::StrokeStyle>> m_handle;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
