#include "TextLines.h"

#include "utility/InteropMarshaller.h"

#include "native/d2d/ID2DTextLayoutRenderer.h"

#include <list>
#include <string>

namespace Nimbrel::Core::Graphics::DirectX::D2D::TextLines {

void Draw(Implementation::D2D::ID2DTextLayoutRenderer& renderer,
          const System::ref<System::array<System::String>>& textLines, Types::D2DPoint2F origin,
          Types::D2DVector2F correctionFactor)
{
    renderer.setCorrection({correctionFactor.get_X(), correctionFactor.get_Y()});
    std::list<std::wstring> lines;
    Utility::InteropMarshaller::Convert(textLines, lines);
    renderer.DrawTextLines({origin.get_X(), origin.get_Y()}, lines);
}

} // namespace Nimbrel::Core::Graphics::DirectX::D2D::TextLines
