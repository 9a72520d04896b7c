#include "encoders/tiff/TiffWriter.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace StandIn::Wic {

namespace {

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

bool TiffWriter::WritePalette(const FrameImage& frame, const TiffLayout& layout)
{
    const std::size_t entries = std::size_t{1} << layout.bitsPerSample;
    std::vector<std::uint16_t> red(entries), green(entries), blue(entries);
    for (std::size_t index = 0; index < std::min(entries, frame.palette.size()); ++index) {
        red[index] = PaletteChannel(frame.palette[index], 16);
        green[index] = PaletteChannel(frame.palette[index], 8);
        blue[index] = PaletteChannel(frame.palette[index], 0);
    }
    return TIFFSetField(m_file.Tiff(), TIFFTAG_COLORMAP, red.data(), green.data(), blue.data()) == 1;
}

bool TiffWriter::WriteTags(const FrameImage& frame, const TiffLayout& layout, const TiffCompression& compression)
{
    bool written = TIFFSetField(m_file.Tiff(), TIFFTAG_IMAGEWIDTH, frame.width) == 1 &&
                   TIFFSetField(m_file.Tiff(), TIFFTAG_IMAGELENGTH, frame.height) == 1 &&
                   TIFFSetField(m_file.Tiff(), TIFFTAG_SAMPLESPERPIXEL, layout.samplesPerPixel) == 1 &&
                   TIFFSetField(m_file.Tiff(), TIFFTAG_BITSPERSAMPLE, layout.bitsPerSample) == 1 &&
                   TIFFSetField(m_file.Tiff(), TIFFTAG_SAMPLEFORMAT, layout.sampleFormat) == 1 &&
                   TIFFSetField(m_file.Tiff(), TIFFTAG_PHOTOMETRIC, layout.photometric) == 1 &&
                   TIFFSetField(m_file.Tiff(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) == 1 &&
                   TIFFSetField(m_file.Tiff(), TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) == 1 &&
                   TIFFSetField(m_file.Tiff(), TIFFTAG_XRESOLUTION, frame.dpiX) == 1 &&
                   TIFFSetField(m_file.Tiff(), TIFFTAG_YRESOLUTION, frame.dpiY) == 1 &&
                   TIFFSetField(m_file.Tiff(), TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) == 1 &&
                   TIFFSetField(m_file.Tiff(), TIFFTAG_COMPRESSION, compression.scheme) == 1;
    if (written && compression.scheme == COMPRESSION_ADOBE_DEFLATE)
        written = TIFFSetField(m_file.Tiff(), TIFFTAG_ZIPQUALITY, compression.deflateLevel) == 1;
    if (written && compression.horizontalDifferencing)
        written = TIFFSetField(m_file.Tiff(), TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL) == 1;
    if (written && layout.extraSample != 0) {
        const std::uint16_t extra = layout.extraSample;
        written = TIFFSetField(m_file.Tiff(), TIFFTAG_EXTRASAMPLES, 1, &extra) == 1;
    }
    if (written && layout.photometric == PHOTOMETRIC_SEPARATED)
        written = TIFFSetField(m_file.Tiff(), TIFFTAG_INKSET, INKSET_CMYK) == 1;
    if (written && layout.IsIndexed())
        written = WritePalette(frame, layout);
    return written && TIFFSetField(m_file.Tiff(), TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(m_file.Tiff(), 0)) == 1;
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
        if (TIFFWriteScanline(m_file.Tiff(), row.data(), y, 0) != 1)
            return false;
    }
    return true;
}

HRESULT TiffWriter::WriteFrame(const FrameImage& frame, const TiffLayout& layout, const TiffCompression& compression)
{
    if (m_file.Tiff() == nullptr)
        return E_OUTOFMEMORY;
    const bool written = WriteTags(frame, layout, compression) && WriteRows(frame, layout) &&
                         TIFFWriteDirectory(m_file.Tiff()) == 1;
    return written ? S_OK : WINCODEC_ERR_GENERIC_ERROR;
}

HRESULT TiffWriter::Finish(ByteSink& sink)
{
    if (m_file.Tiff() == nullptr)
        return E_OUTOFMEMORY;
    if (!m_file.Finish())
        return WINCODEC_ERR_GENERIC_ERROR;
    return sink.Write(m_file.Written().data(), m_file.Written().size());
}

} // namespace StandIn::Wic
