#include "encoders/SingleFrameCodec.h"

namespace StandIn::Wic {

HRESULT SingleFrameCodec::Write(std::span<const FrameImage> frames, std::span<const OptionValues> options,
                                ByteSink& sink) const
{
    if (frames.size() != 1 || options.size() != 1)
        return WINCODEC_ERR_FRAMEMISSING;
    const FrameImage& frame = frames.front();
    if (!ReadsStoredFormat(frame.storedFormat, frame.format))
        return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    if (frame.width > m_largestWidth || frame.height > m_largestHeight)
        return WINCODEC_ERR_IMAGESIZEOUTOFRANGE;
    return WriteFrame(frame, options.front(), sink);
}

} // namespace StandIn::Wic
