// A TIFF file written by libtiff into memory, one directory per frame.
#pragma once

#include "codecs/ContainerCodec.h"
#include "codecs/tiff/TiffCompression.h"
#include "codecs/tiff/TiffLayout.h"

#include <tiffio.h>

#include <vector>

namespace StandIn::Wic {

class TiffWriter {
public:
    TiffWriter();
    TiffWriter(const TiffWriter&) = delete;
    TiffWriter& operator=(const TiffWriter&) = delete;
    ~TiffWriter();

    HRESULT WriteFrame(const FrameImage& frame, const TiffLayout& layout, const TiffCompression& compression);
    // Completes the file and hands its bytes to the sink.
    HRESULT Finish(ByteSink& sink);

private:
    static tmsize_t Read(thandle_t handle, void* data, tmsize_t size);
    static tmsize_t Write(thandle_t handle, void* data, tmsize_t size);
    static toff_t Seek(thandle_t handle, toff_t offset, int whence);
    static int Close(thandle_t handle);
    static toff_t Size(thandle_t handle);
    static int Map(thandle_t handle, void** base, toff_t* size);
    static void Unmap(thandle_t handle, void* base, toff_t size);
    static int Report(TIFF* tiff, void* user, const char* module, const char* format, va_list arguments);

    bool WriteTags(const FrameImage& frame, const TiffLayout& layout, const TiffCompression& compression);
    bool WritePalette(const FrameImage& frame, const TiffLayout& layout);
    bool WriteRows(const FrameImage& frame, const TiffLayout& layout);

    std::vector<BYTE> m_bytes;
    std::size_t m_position = 0;
    TIFF* m_tiff = nullptr;
};

} // namespace StandIn::Wic
