// Implementation::D2D::Geometries::PathGeometry_Base<T>: a geometry of figures written through a sink.
#pragma once

#include "GeometrySink.h"
#include "Geometry_Base.h"

namespace Implementation::D2D::Geometries {

// Instance: ID2D1PathGeometry. A path is opened once, written, closed through its sink, then used.
template <class T>
class PathGeometry_Base : public Geometry_Base<T> {
public:
    PathGeometry_Base() noexcept = default;
    // Shares the path (one more reference).
    explicit PathGeometry_Base(const COM::Interface<T>& comInterface) noexcept;
    PathGeometry_Base(const PathGeometry_Base& src) noexcept;
    PathGeometry_Base& operator=(const PathGeometry_Base& rhs) noexcept;
    ~PathGeometry_Base() override;

    // Throws com_runtime_error "D2D::PathGeometry_Base::GetFigureCount failed".
    virtual unsigned int GetFigureCount() const;
    // Throws com_runtime_error "D2D::PathGeometry_Base::GetSegmentCount failed".
    virtual unsigned int GetSegmentCount() const;
    // The sink that writes the path, holding the one reference Direct2D returned. Throws
    // com_runtime_error "D2D::PathGeometry_Base::Open failed".
    virtual GeometrySink Open();
    // Writes the path's figures into the sink. Throws com_runtime_error "D2D::PathGeometry_Base::Stream failed".
    virtual void Stream(GeometrySink& geometrySink) const;

    // The held pointer; no reference added.
    T* typed_interface() noexcept;
    const T* typed_interface() const noexcept;

private:
    T* Path() const noexcept;
};

extern template class PathGeometry_Base<ID2D1PathGeometry>;

} // namespace Implementation::D2D::Geometries
