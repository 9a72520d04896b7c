// Implementation::D2D::Geometries::SimplifiedGeometrySink: a sink of lines and Bézier curves only.
#pragma once

#include "SimplifiedGeometrySink_Base.h"

namespace Implementation::D2D::Geometries {

class SimplifiedGeometrySink : public SimplifiedGeometrySink_Base<ID2D1SimplifiedGeometrySink> {
public:
    // Shares the sink (one more reference).
    explicit SimplifiedGeometrySink(const COM::Interface<ID2D1SimplifiedGeometrySink>& comInterface) noexcept;
    SimplifiedGeometrySink(const SimplifiedGeometrySink& src) noexcept;
    SimplifiedGeometrySink& operator=(const SimplifiedGeometrySink& rhs) noexcept;
    ~SimplifiedGeometrySink() override;
};

} // namespace Implementation::D2D::Geometries
