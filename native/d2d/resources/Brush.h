// Implementation::D2D::Resources::Brush<T>: the brush operations over one Direct2D brush interface.
#pragma once

#include "IBrush.h"
#include "Resource.h"

namespace Implementation::D2D::Resources {

// Instance: ID2D1SolidColorBrush.
template <class T>
class Brush : public IBrush, public Resource<T> {
public:
    Brush() noexcept = default;
    // Shares the brush (one more reference).
    explicit Brush(const COM::Interface<T>& comInterface) noexcept;
    Brush(const Brush& src) noexcept;
    Brush& operator=(const Brush& rhs) noexcept;
    ~Brush() override;

    COM::Interface<ID2D1Brush> ComInterface() const override;
    float GetOpacity() const override;
    void SetOpacity(float value) override;
    void GetTransformMatrix(Math::MatrixRef<float, 3, 2>& matrix) const override;
    Math::Matrix<float, 3, 2> GetTransformMatrix() const override;
    void SetTransformMatrix(const Math::MatrixRef<float, 3, 2>& value) override;
    void SetTransformMatrix(const Math::Matrix<float, 3, 2>& value) override;

    // The held pointer as a brush; no reference added.
    ID2D1Brush* typed_interface() const noexcept;
};

extern template class Brush<ID2D1SolidColorBrush>;

} // namespace Implementation::D2D::Resources
