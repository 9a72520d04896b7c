#include "ITessalationSink.h"

namespace Implementation::D2D::Geometries {

ITessalationSink::~ITessalationSink() = default;

} // namespace Implementation::D2D::Geometries
