// A GIF89a file written through giflib's sequential encoder into a ByteSink.
#pragma once

#include "encoders/ContainerCodec.h"
#include "encoders/gif/GifPalette.h"

#include <gif_lib.h>

namespace StandIn::Wic {

class GifWriter {
public:
    explicit GifWriter(ByteSink& sink);
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;
    ~GifWriter();

    // The logical screen; its colour table is the global one.
    HRESULT WriteScreen(UINT width, UINT height, GifPalette& palette);
    // The application extension that makes viewers repeat an animation forever.
    HRESULT WriteEndlessLoop();
    // One image at the screen's origin, with its palette as a local table or, when localPalette is
    // false, drawn with the global one.
    HRESULT WriteImage(const FrameImage& frame, UINT bitsPerPixel, GifPalette& palette, bool localPalette);
    // Writes the trailer and releases giflib's state.
    HRESULT Close();

private:
    static int Output(GifFileType* file, const GifByteType* data, int size);
    HRESULT Check(int status) const;
    HRESULT WriteTransparency(const GifPalette& palette);

    ByteSink& m_sink;
    GifFileType* m_file = nullptr;
    HRESULT m_sinkResult = S_OK;
};

} // namespace StandIn::Wic
