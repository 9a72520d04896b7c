// Implementation::D2D::Resources::StrokeStyle_Base<T>: what a stroke style was created with.
#pragma once

#include "Resource.h"

#include <boost/multi_array.hpp>

namespace Implementation::D2D::Resources {

// Instance: ID2D1StrokeStyle. Every getter asks Direct2D again.
template <class T>
class StrokeStyle_Base : public Resource<T> {
public:
    StrokeStyle_Base() noexcept = default;
    // Shares the style (one more reference).
    explicit StrokeStyle_Base(const COM::Interface<T>& comInterface) noexcept;
    StrokeStyle_Base(const StrokeStyle_Base& src) noexcept;
    StrokeStyle_Base& operator=(const StrokeStyle_Base& rhs) noexcept;
    ~StrokeStyle_Base() override;

    D2D1_CAP_STYLE GetStartCapStyle() const;
    D2D1_CAP_STYLE GetEndCapStyle() const;
    D2D1_CAP_STYLE GetDashCapStyle() const;
    D2D1_LINE_JOIN GetLineJoinStyle() const;
    float GetMiterLimit() const;
    float GetDashOffset() const;
    D2D1_DASH_STYLE GetDashStyle() const;
    // The dash lengths; empty for a style made without dashes.
    boost::multi_array<float, 1> GetDashes() const;

    // The held pointer; no reference added.
    const T* typed_interface() const noexcept;

private:
    T* Style() const noexcept;
};

extern template class StrokeStyle_Base<ID2D1StrokeStyle>;

} // namespace Implementation::D2D::Resources
