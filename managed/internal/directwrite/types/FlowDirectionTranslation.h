// The one translation between the managed flow directions and the platform's.
#pragma once

#include "directwrite/types/TextFormatProperties.h"

#include <dwrite.h>

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

class FlowDirectionTranslation {
public:
    FlowDirectionTranslation() = delete;

    // A value outside the table passes as its number.
    static DWRITE_FLOW_DIRECTION ToPlatform(TextFormatProperties::FlowDirectionOption direction);
    static TextFormatProperties::FlowDirectionOption FromPlatform(DWRITE_FLOW_DIRECTION direction);
};

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types
