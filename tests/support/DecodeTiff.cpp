// libtiff only here (see Decoders.h).
#include "Decoders.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Testing::Decoders {

namespace {

struct Reader {
    Bytes bytes;
    toff_t position = 0;
};

Reader& Of(thandle_t handle) { return *static_cast<Reader*>(handle); }

tsize_t Read(thandle_t handle, tdata_t out, tsize_t count)
{
    Reader& reader = Of(handle);
    const toff_t available = reader.position < reader.bytes.size() ? reader.bytes.size() - reader.position : 0;
    const auto copied = static_cast<std::size_t>(std::min<toff_t>(available, static_cast<toff_t>(count)));
    std::memcpy(out, reader.bytes.data() + reader.position, copied);
    reader.position += copied;
    return static_cast<tsize_t>(copied);
}

tsize_t Write(thandle_t, tdata_t, tsize_t) { return 0; }

toff_t Seek(thandle_t handle, toff_t offset, int whence)
{
    Reader& reader = Of(handle);
    const toff_t base = whence == SEEK_CUR ? reader.position : whence == SEEK_END ? reader.bytes.size() : 0;
    reader.position = base + offset;
    return reader.position;
}

int Close(thandle_t) { return 0; }

toff_t Size(thandle_t handle) { return Of(handle).bytes.size(); }

int Map(thandle_t, tdata_t*, toff_t*) { return 0; }

void Unmap(thandle_t, tdata_t, toff_t) {}

struct CloseTiff {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

template <class T>
int Field(TIFF* tiff, ttag_t tag)
{
    T value{};
    TIFFGetFieldDefaulted(tiff, tag, &value);
    return static_cast<int>(value);
}

} // namespace

std::optional<TiffFile> DecodeTiff(Bytes bytes)
{
    Reader reader{bytes};
    const std::unique_ptr<TIFF, CloseTiff> tiff(
        TIFFClientOpen("memory", "rm", &reader, Read, Write, Seek, Close, Size, Map, Unmap));
    if (!tiff)
        return std::nullopt;
    TiffFile file;
    file.compression = Field<uint16_t>(tiff.get(), TIFFTAG_COMPRESSION);
    // Only the LZW and Deflate codecs know the predictor tag.
    if (file.compression == COMPRESSION_LZW || file.compression == COMPRESSION_ADOBE_DEFLATE ||
        file.compression == COMPRESSION_DEFLATE)
        file.predictor = Field<uint16_t>(tiff.get(), TIFFTAG_PREDICTOR);
    file.bitsPerSample = Field<uint16_t>(tiff.get(), TIFFTAG_BITSPERSAMPLE);
    file.samplesPerPixel = Field<uint16_t>(tiff.get(), TIFFTAG_SAMPLESPERPIXEL);
    file.photometric = Field<uint16_t>(tiff.get(), TIFFTAG_PHOTOMETRIC);
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    std::vector<uint32_t> raster(std::size_t{width} * height);
    if (TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT, 0) == 0)
        return std::nullopt;
    file.image.width = width;
    file.image.height = height;
    file.image.rgba.resize(raster.size() * 4);
    for (std::size_t i = 0; i < raster.size(); ++i) {
        file.image.rgba[i * 4 + 0] = static_cast<std::uint8_t>(TIFFGetR(raster[i]));
        file.image.rgba[i * 4 + 1] = static_cast<std::uint8_t>(TIFFGetG(raster[i]));
        file.image.rgba[i * 4 + 2] = static_cast<std::uint8_t>(TIFFGetB(raster[i]));
        file.image.rgba[i * 4 + 3] = static_cast<std::uint8_t>(TIFFGetA(raster[i]));
    }
    return file;
}

} // namespace Testing::Decoders
