// The checks shared by the writers of containers that hold one frame (PNG, JPEG).
#pragma once

#include "encoders/ContainerCodec.h"

namespace StandIn::Wic {

// Write refuses with WINCODEC_ERR_FRAMEMISSING anything but one frame with its options, with
// WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT a frame whose layout ReadsStoredFormat refuses and with
// WINCODEC_ERR_IMAGESIZEOUTOFRANGE a frame larger than the container's largest; WriteFrame
// writes the rest.
class SingleFrameCodec : public ContainerCodec {
public:
    bool SupportsMultipleFrames() const final { return false; }
    HRESULT Write(std::span<const FrameImage> frames, std::span<const OptionValues> options, ByteSink& sink) const final;

protected:
    SingleFrameCodec(UINT largestWidth, UINT largestHeight) noexcept
        : m_largestWidth(largestWidth), m_largestHeight(largestHeight)
    {
    }

    // Writes the file of a frame that passed the checks.
    virtual HRESULT WriteFrame(const FrameImage& frame, const OptionValues& options, ByteSink& sink) const = 0;

private:
    UINT m_largestWidth;
    UINT m_largestHeight;
};

} // namespace StandIn::Wic
