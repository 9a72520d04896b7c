#include "Line2D.h"

namespace Implementation::D2D::Math {

template class Line2D<float>;

} // namespace Implementation::D2D::Math
