// D2D::D2DBrush<NativeBrush>: a managed brush owning one native brush.
#pragma once

#include "ID2DBrush.h"
#include "utility/NativeHandle.h"

#include <System/ref.h>

#include <memory>

namespace Nimbrel::Core::Graphics::DirectX::D2D {

// Instantiated for Implementation::D2D::Resources::SolidColorBrush only.
template <class NativeBrush>
class D2DBrush : public ID2DBrush {
public:
    using ID2DBrush::Dispose;

    float get_Opacity() const override;
    void set_Opacity(float value) override;
    System::ref<Types::D2DMatrix3x2F> get_Transform() const override;
    void set_Transform(System::ref<Types::D2DMatrix3x2F> value) override;
    System::Windows::Media::Matrix get_TransformMatrix() const override;
    void set_TransformMatrix(const System::Windows::Media::Matrix& value) override;

    // Internal: used by the library itself, not part of the public API.

    // The native brush; NullReferenceException after Dispose.
    NativeBrush& get_BrushHandle() const;

protected:
    // Takes ownership of the brush.
    explicit D2DBrush(std::unique_ptr<NativeBrush> brush);
    ~D2DBrush() override;
    void Dispose(bool disposing) override;

private:
    System::ref<Utility::NativeHandle<NativeBrush>> m_brushHandle;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
