// A TIFF file written by libtiff into memory, one directory per frame.
#pragma once

#include "encoders/ContainerCodec.h"
#include "encoders/tiff/TiffCompression.h"
#include "encoders/tiff/TiffLayout.h"
#include "libraries/TiffMemoryFile.h"

#include <tiffio.h>

namespace StandIn::Wic {

class TiffWriter {
public:

    HRESULT WriteFrame(const FrameImage& frame, const TiffLayout& layout, const TiffCompression& compression);
    // Completes the file and hands its bytes to the sink.
    HRESULT Finish(ByteSink& sink);

private:
    bool WriteTags(const FrameImage& frame, const TiffLayout& layout, const TiffCompression& compression);
    bool WritePalette(const FrameImage& frame, const TiffLayout& layout);
    bool WriteRows(const FrameImage& frame, const TiffLayout& layout);

    TiffMemoryFile m_file;
};

} // namespace StandIn::Wic
