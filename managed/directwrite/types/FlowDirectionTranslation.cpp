#include "FlowDirectionTranslation.h"

#include "FirstMatch.h"

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

namespace {

using Flow = TextFormatProperties::FlowDirectionOption;

// The managed reading directions are horizontal, and DirectWrite lays horizontal text out only with
// a vertical flow (top to bottom or bottom to top); any other flow fails every layout. So every
// managed value must land on one of those two. TopToBottom keeps its meaning; LeftToRight, what WPF's
// usual direction converts to, flows top to bottom as well, and so reads back as TopToBottom;
// RightToLeft takes the other vertical flow, so it reads back as itself. Reading back a platform
// value takes its first row.
constexpr std::pair<Flow, DWRITE_FLOW_DIRECTION> PlatformFlows[] = {
    {Flow::TopToBottom, DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM},
    {Flow::LeftToRight, DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM},
    {Flow::RightToLeft, DWRITE_FLOW_DIRECTION_BOTTOM_TO_TOP},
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
