#include "FlowDirectionTranslation.h"

#include "FirstMatch.h"

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

namespace {

using Flow = TextFormatProperties::FlowDirectionOption;

// Each managed direction to the platform direction of the same name, and back.
constexpr std::pair<Flow, DWRITE_FLOW_DIRECTION> PlatformFlows[] = {
    {Flow::TopToBottom, DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM},
    {Flow::LeftToRight, DWRITE_FLOW_DIRECTION_LEFT_TO_RIGHT},
    {Flow::RightToLeft, DWRITE_FLOW_DIRECTION_RIGHT_TO_LEFT},
};

} // namespace

DWRITE_FLOW_DIRECTION FlowDirectionTranslation::ToPlatform(TextFormatProperties::FlowDirectionOption direction)
{
    return FirstMatch(PlatformFlows, direction, static_cast<DWRITE_FLOW_DIRECTION>(direction));
}

TextFormatProperties::FlowDirectionOption FlowDirectionTranslation::FromPlatform(DWRITE_FLOW_DIRECTION direction)
{
    for (const auto& [managed, platform] : PlatformFlows)
        if (platform == direction)
            return managed;
    return static_cast<Flow>(direction);
}

} // namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types
