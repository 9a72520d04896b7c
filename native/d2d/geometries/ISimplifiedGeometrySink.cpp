#include "ISimplifiedGeometrySink.h"

namespace Implementation::D2D::Geometries {

ISimplifiedGeometrySink::~ISimplifiedGeometrySink() = default;

} // namespace Implementation::D2D::Geometries
