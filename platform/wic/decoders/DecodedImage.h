// What a container reader makes of a whole file.
#pragma once

#include "decoders/DecodedFrame.h"

#include <memory>
#include <optional>
#include <vector>

namespace StandIn::Wic {

struct DecodedImage {
    // Frames are shared with the frame objects handed out, which may outlive the decoder.
    std::vector<std::shared_ptr<const DecodedFrame>> frames;
    std::optional<PaletteData> palette; // the container's own palette (GIF's global colour table)
};

} // namespace StandIn::Wic
