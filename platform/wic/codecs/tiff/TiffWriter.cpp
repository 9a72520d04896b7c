#include "codecs/tiff/TiffWriter.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

namespace StandIn::Wic {

namespace {

TiffWriter* Self(thandle_t handle)
{
    return static_cast<TiffWriter*>(handle);
}

std::uint16_t PaletteChannel(WICColor color, int shift)
{
    constexpr std::uint16_t EightToSixteenBits = 257;
    return static_cast<std::uint16_t>(((color >> shift) & 0xFF) * EightToSixteenBits);
}

void SwapRedAndBlue(BYTE* row, UINT width, std::uint16_t samplesPerPixel)
{
    for (UINT x = 0; x < width; ++x)
        std::swap(row[x * samplesPerPixel], row[x * samplesPerPixel + 2]);
}

} // namespace

TiffWriter::TiffWriter()
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (options == nullptr)
        return;
    TIFFOpenOptionsSetErrorHandlerExtR(options, &TiffWriter::Report, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options, &TiffWriter::Report, this);
    m_tiff = TIFFClientOpenExt("memory", "w", this, &TiffWriter::Read, &TiffWriter::Write, &TiffWriter::Seek,
                               &TiffWriter::Close, &TiffWriter::Size, &TiffWriter::Map, &TiffWriter::Unmap, options);
    TIFFOpenOptionsFree(options);
}

TiffWriter::~TiffWriter()
{
    if (m_tiff != nullptr)
        TIFFCleanup(m_tiff);
}

// libtiff's messages are not shown: a failure reaches the caller as the HRESULT of the call.
int TiffWriter::Report(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

tmsize_t TiffWriter::Read(thandle_t handle, void* data, tmsize_t size)
{
    TiffWriter& writer = *Self(handle);
    const std::size_t available = writer.m_bytes.size() - std::min(writer.m_position, writer.m_bytes.size());
    const std::size_t count = std::min(available, static_cast<std::size_t>(size));
    std::memcpy(data, writer.m_bytes.data() + writer.m_position, count);
    writer.m_position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t TiffWriter::Write(thandle_t handle, void* data, tmsize_t size)
{
    TiffWriter& writer = *Self(handle);
    const std::size_t count = static_cast<std::size_t>(size);
    try {
        if (writer.m_bytes.size() < writer.m_position + count)
            writer.m_bytes.resize(writer.m_position + count);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    std::memcpy(writer.m_bytes.data() + writer.m_position, data, count);
    writer.m_position += count;
    return size;
}

toff_t TiffWriter::Seek(thandle_t handle, toff_t offset, int whence)
{
    TiffWriter& writer = *Self(handle);
    const toff_t base = whence == SEEK_CUR ? writer.m_position : whence == SEEK_END ? writer.m_bytes.size() : 0;
    writer.m_position = static_cast<std::size_t>(base + offset);
    return writer.m_position;
}

int TiffWriter::Close(thandle_t)
{
    return 0;
}

toff_t TiffWriter::Size(thandle_t handle)
{
    return Self(handle)->m_bytes.size();
}

int TiffWriter::Map(thandle_t, void**, toff_t*)
{
    return 0;
}

void TiffWriter::Unmap(thandle_t, void*, toff_t) {}

bool TiffWriter::WritePalette(const FrameImage& frame, const TiffLayout& layout)
{
    const std::size_t entries = std::size_t{1} << layout.bitsPerSample;
    std::vector<std::uint16_t> red(entries), green(entries), blue(entries);
    for (std::size_t index = 0; index < std::min(entries, frame.palette.size()); ++index) {
        red[index] = PaletteChannel(frame.palette[index], 16);
        green[index] = PaletteChannel(frame.palette[index], 8);
        blue[index] = PaletteChannel(frame.palette[index], 0);
    }
    return TIFFSetField(m_tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data()) == 1;
}

bool TiffWriter::WriteTags(const FrameImage& frame, const TiffLayout& layout, const TiffCompression& compression)
{
    bool written = TIFFSetField(m_tiff, TIFFTAG_IMAGEWIDTH, frame.width) == 1 &&
                   TIFFSetField(m_tiff, TIFFTAG_IMAGELENGTH, frame.height) == 1 &&
                   TIFFSetField(m_tiff, TIFFTAG_SAMPLESPERPIXEL, layout.samplesPerPixel) == 1 &&
                   TIFFSetField(m_tiff, TIFFTAG_BITSPERSAMPLE, layout.bitsPerSample) == 1 &&
                   TIFFSetField(m_tiff, TIFFTAG_SAMPLEFORMAT, layout.sampleFormat) == 1 &&
                   TIFFSetField(m_tiff, TIFFTAG_PHOTOMETRIC, layout.photometric) == 1 &&
                   TIFFSetField(m_tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) == 1 &&
                   TIFFSetField(m_tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) == 1 &&
                   TIFFSetField(m_tiff, TIFFTAG_XRESOLUTION, frame.dpiX) == 1 &&
                   TIFFSetField(m_tiff, TIFFTAG_YRESOLUTION, frame.dpiY) == 1 &&
                   TIFFSetField(m_tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) == 1 &&
                   TIFFSetField(m_tiff, TIFFTAG_COMPRESSION, compression.scheme) == 1;
    if (written && compression.scheme == COMPRESSION_ADOBE_DEFLATE)
        written = TIFFSetField(m_tiff, TIFFTAG_ZIPQUALITY, compression.deflateLevel) == 1;
    if (written && compression.horizontalDifferencing)
        written = TIFFSetField(m_tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL) == 1;
    if (written && layout.extraSample != 0) {
        const std::uint16_t extra = layout.extraSample;
        written = TIFFSetField(m_tiff, TIFFTAG_EXTRASAMPLES, 1, &extra) == 1;
    }
    if (written && layout.photometric == PHOTOMETRIC_SEPARATED)
        written = TIFFSetField(m_tiff, TIFFTAG_INKSET, INKSET_CMYK) == 1;
    if (written && layout.IsIndexed())
        written = WritePalette(frame, layout);
    return written && TIFFSetField(m_tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(m_tiff, 0)) == 1;
}

// libtiff's encoders may change the row they are given, so each row goes through a copy.
bool TiffWriter::WriteRows(const FrameImage& frame, const TiffLayout& layout)
{
    const std::size_t rowBytes = frame.RowBytes(layout.BitsPerPixel());
    std::vector<BYTE> row(rowBytes);
    for (UINT y = 0; y < frame.height; ++y) {
        std::memcpy(row.data(), frame.Row(y), rowBytes);
        if (layout.swapRedAndBlue)
            SwapRedAndBlue(row.data(), frame.width, layout.samplesPerPixel);
        if (TIFFWriteScanline(m_tiff, row.data(), y, 0) != 1)
            return false;
    }
    return true;
}

HRESULT TiffWriter::WriteFrame(const FrameImage& frame, const TiffLayout& layout, const TiffCompression& compression)
{
    if (m_tiff == nullptr)
        return E_OUTOFMEMORY;
    const bool written = WriteTags(frame, layout, compression) && WriteRows(frame, layout) &&
                         TIFFWriteDirectory(m_tiff) == 1;
    return written ? S_OK : WINCODEC_ERR_GENERIC_ERROR;
}

HRESULT TiffWriter::Finish(ByteSink& sink)
{
    if (m_tiff == nullptr)
        return E_OUTOFMEMORY;
    const bool flushed = TIFFFlush(m_tiff) == 1;
    TIFFClose(m_tiff);
    m_tiff = nullptr;
    return flushed ? sink.Write(m_bytes.data(), m_bytes.size()) : WINCODEC_ERR_GENERIC_ERROR;
}

} // namespace StandIn::Wic
