// A frame's pixels and settings as the encoder keeps them from the frame's commit to its own.
#pragma once

#include <standin/Reference.h>
#include "encoders/ContainerCodec.h"

#include <memory>

namespace StandIn::Wic {

// image.pixels lies in storage or in the locked source bitmap; both move with the record.
struct FrameRecord {
    FrameImage image;
    OptionValues options;
    std::unique_ptr<BYTE[]> storage;
    Reference<IWICBitmapLock> lock;
};

} // namespace StandIn::Wic
