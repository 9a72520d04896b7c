#include "IBrush.h"

namespace Implementation::D2D::Resources {

IBrush::~IBrush() = default;

} // namespace Implementation::D2D::Resources
