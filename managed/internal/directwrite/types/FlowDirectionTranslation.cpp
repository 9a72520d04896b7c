#include "FlowDirectionTranslation.h"

#include "FirstMatch.h"

namespace Nimbrel::Core::Graphics::DirectX::DirectWrite::Types {

namespace {

using Flow = TextFormatProperties::FlowDirectionOption;

// DirectWrite lays horizontal text out only with a vertical flow, and of the two only top to bottom
// leaves a line where its origin says: bottom to top stacks the lines from the box's bottom, which moves
// the text. So every managed value flows top to bottom; right-to-left text is the reading direction's
// business. Reading back a platform value takes its first row, so TopToBottom is what every managed
// value reads back as.
constexpr std::pair<Flow, DWRITE_FLOW_DIRECTION> PlatformFlows[] = {
    {Flow::TopToBottom, DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM},
    {Flow::LeftToRight, DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM},
    {Flow::RightToLeft, DWRITE_FLOW_DIRECTION_TOP_TO_BOTTOM},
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
