#include "ID2DTextLayoutRenderer.h"

namespace Implementation::D2D {

ID2DTextLayoutRenderer::~ID2DTextLayoutRenderer() = default;

} // namespace Implementation::D2D
