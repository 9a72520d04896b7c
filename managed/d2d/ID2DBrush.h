// D2D::ID2DBrush: the brush that drawing operations take.
#pragma once

#include "d2d/types/D2DMatrix3x2F.h"

#include <System/IDisposable.h>
#include <System/Object.h>
#include <System/Windows/Media/Matrix.h>
#include <System/ref.h>

namespace Implementation::D2D::Resources {
class IBrush;
}

namespace Nimbrel::Core::Graphics::DirectX::D2D {

class ID2DBrush : public System::Object, public System::IDisposable {
public:
    // How opaque the brush paints, 0 to 1.
    virtual float get_Opacity() const = 0;
    virtual void set_Opacity(float value) = 0;
    // The brush transform; the getter returns a new matrix, the setter keeps no reference to its argument.
    virtual System::ref<Types::D2DMatrix3x2F> get_Transform() const = 0;
    virtual void set_Transform(System::ref<Types::D2DMatrix3x2F> value) = 0;
    // The brush transform as a WPF matrix.
    virtual System::Windows::Media::Matrix get_TransformMatrix() const = 0;
    virtual void set_TransformMatrix(const System::Windows::Media::Matrix& value) = 0;

    // Releases the native brush and suppresses finalisation.
    void Dispose() override;

    // Internal: used by the library itself, not part of the public API.

    // The native brush; NullReferenceException after Dispose.
    virtual Implementation::D2D::Resources::IBrush& get_InternalInterface() const = 0;

protected:
    ID2DBrush() = default;
    // disposing: called from Dispose (true) or from the finaliser (false).
    virtual void Dispose(bool disposing);
    void Finalize() override;
};

} // namespace Nimbrel::Core::Graphics::DirectX::D2D
