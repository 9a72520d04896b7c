#include "SimplifiedGeometrySink.h"

namespace Implementation::D2D::Geometries {

SimplifiedGeometrySink::SimplifiedGeometrySink(const COM::Interface<ID2D1SimplifiedGeometrySink>& comInterface) noexcept
    : SimplifiedGeometrySink_Base(comInterface)
{
}

SimplifiedGeometrySink::SimplifiedGeometrySink(const SimplifiedGeometrySink& src) noexcept = default;

SimplifiedGeometrySink& SimplifiedGeometrySink::operator=(const SimplifiedGeometrySink& rhs) noexcept = default;

SimplifiedGeometrySink::~SimplifiedGeometrySink() = default;

} // namespace Implementation::D2D::Geometries
