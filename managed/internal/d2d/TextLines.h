// D2D::TextLines: drawing an array of managed lines through a native text-line renderer.
#pragma once

#include "d2d/types/D2DPoint2F.h"
#include "d2d/types/D2DVector2F.h"

#include <System/String.h>
#include <System/array.h>
#include <System/ref.h>

namespace Implementation::D2D {
class ID2DTextLayoutRenderer;
}

namespace Nimbrel::Core::Graphics::DirectX::D2D::TextLines {

// Sets the correction, converts the lines (a null or empty element gives an empty line) and draws
// them from the origin. NullReferenceException for null lines, before anything is drawn.
void Draw(Implementation::D2D::ID2DTextLayoutRenderer& renderer,
          const System::ref<System::array<System::String>>& textLines, Types::D2DPoint2F origin,
          Types::D2DVector2F correctionFactor);

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::TextLines
