// Implementation::D2D::Resources::SolidColorBrush: a brush of one colour.
#pragma once

#include "Brush.h"

namespace Implementation::D2D::Resources {

class SolidColorBrush : public Brush<ID2D1SolidColorBrush> {
public:
    SolidColorBrush() noexcept = default;
    // Shares the brush (one more reference).
    explicit SolidColorBrush(const COM::Interface<ID2D1SolidColorBrush>& comInterface) noexcept;
    SolidColorBrush(const SolidColorBrush& src) noexcept;
    SolidColorBrush& operator=(const SolidColorBrush& rhs) noexcept;
    ~SolidColorBrush() override;

    D2D1::ColorF GetColor() const;
    void SetColor(const D2D1::ColorF& value);

    // The held pointer; no reference added.
    ID2D1SolidColorBrush* typed_interface() const noexcept;
};

} // namespace Implementation::D2D::Resources
