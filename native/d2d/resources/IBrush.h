// Implementation::D2D::Resources::IBrush: the brush that drawing code takes.
#pragma once

#include "native/com/Interface.h"
#include "native/d2d/math/Matrix.h"
#include "native/d2d/math/MatrixRef.h"

#include <d2d1.h>

namespace Implementation::D2D::Resources {

class IBrush {
public:
    virtual ~IBrush();
    // A counted holder of the Direct2D brush.
    virtual COM::Interface<ID2D1Brush> ComInterface() const = 0;
    virtual float GetOpacity() const = 0;
    virtual void SetOpacity(float value) = 0;
    // Writes the brush transform into the caller's buffer.
    virtual void GetTransformMatrix(Math::MatrixRef<float, 3, 2>& matrix) const = 0;
    virtual Math::Matrix<float, 3, 2> GetTransformMatrix() const = 0;
    virtual void SetTransformMatrix(const Math::MatrixRef<float, 3, 2>& value) = 0;
    virtual void SetTransformMatrix(const Math::Matrix<float, 3, 2>& value) = 0;

protected:
    IBrush() noexcept = default;
    IBrush(const IBrush&) noexcept = default;
    IBrush& operator=(const IBrush&) noexcept = default;
};

} // namespace Implementation::D2D::Resources
