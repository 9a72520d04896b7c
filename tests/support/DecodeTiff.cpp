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

using Tiff = std::unique_ptr<TIFF, CloseTiff>;

Tiff Open(Reader& reader) { return Tiff(TIFFClientOpen("memory", "rm", &reader, Read, Write, Seek, Close, Size, Map, Unmap)); }

// Only the LZW and Deflate codecs know the predictor tag.
int Predictor(TIFF* tiff, int compression)
{
    if (compression == COMPRESSION_LZW || compression == COMPRESSION_ADOBE_DEFLATE || compression == COMPRESSION_DEFLATE)
        return Field<uint16_t>(tiff, TIFFTAG_PREDICTOR);
    return PREDICTOR_NONE;
}

float FloatField(TIFF* tiff, ttag_t tag)
{
    float value = 0;
    TIFFGetField(tiff, tag, &value);
    return value;
}

int ExtraSample(TIFF* tiff)
{
    uint16_t count = 0;
    uint16_t* kinds = nullptr;
    return TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) == 1 && count == 1 ? kinds[0] : 0;
}

std::vector<std::uint32_t> ColourMap(TIFF* tiff, int bitsPerSample)
{
    uint16_t* red = nullptr;
    uint16_t* green = nullptr;
    uint16_t* blue = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue) != 1)
        return {};
    std::vector<std::uint32_t> colours(std::size_t{1} << bitsPerSample);
    for (std::size_t index = 0; index < colours.size(); ++index)
        colours[index] = 0xFF000000u | std::uint32_t{red[index] / 257u} << 16 | std::uint32_t{green[index] / 257u} << 8 |
                         blue[index] / 257u;
    return colours;
}

std::optional<TiffDirectorySamples> DirectoryOf(TIFF* tiff)
{
    TiffDirectorySamples directory;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &directory.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &directory.height);
    directory.samplesPerPixel = Field<uint16_t>(tiff, TIFFTAG_SAMPLESPERPIXEL);
    directory.bitsPerSample = Field<uint16_t>(tiff, TIFFTAG_BITSPERSAMPLE);
    directory.photometric = Field<uint16_t>(tiff, TIFFTAG_PHOTOMETRIC);
    directory.sampleFormat = Field<uint16_t>(tiff, TIFFTAG_SAMPLEFORMAT);
    directory.extraSample = ExtraSample(tiff);
    directory.compression = Field<uint16_t>(tiff, TIFFTAG_COMPRESSION);
    directory.predictor = Predictor(tiff, directory.compression);
    directory.resolutionUnit = Field<uint16_t>(tiff, TIFFTAG_RESOLUTIONUNIT);
    directory.xResolution = FloatField(tiff, TIFFTAG_XRESOLUTION);
    directory.yResolution = FloatField(tiff, TIFFTAG_YRESOLUTION);
    directory.colourMap = ColourMap(tiff, directory.bitsPerSample);
    directory.firstStrip.resize(static_cast<std::size_t>(TIFFRawStripSize(tiff, 0)));
    if (TIFFReadRawStrip(tiff, 0, directory.firstStrip.data(), static_cast<tmsize_t>(directory.firstStrip.size())) < 0)
        return std::nullopt;
    for (uint32_t y = 0; y < directory.height; ++y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize(tiff)));
        if (TIFFReadScanline(tiff, row.data(), y, 0) != 1)
            return std::nullopt;
        directory.rows.push_back(std::move(row));
    }
    return directory;
}

} // namespace

std::optional<std::vector<TiffDirectorySamples>> DecodeTiffSamples(Bytes bytes)
{
    Reader reader{bytes};
    const Tiff tiff = Open(reader);
    if (!tiff)
        return std::nullopt;
    std::vector<TiffDirectorySamples> directories;
    do {
        std::optional<TiffDirectorySamples> directory = DirectoryOf(tiff.get());
        if (!directory)
            return std::nullopt;
        directories.push_back(std::move(*directory));
    } while (TIFFReadDirectory(tiff.get()) == 1);
    return directories;
}

std::optional<TiffFile> DecodeTiff(Bytes bytes)
{
    Reader reader{bytes};
    const Tiff tiff = Open(reader);
    if (!tiff)
        return std::nullopt;
    TiffFile file;
    file.compression = Field<uint16_t>(tiff.get(), TIFFTAG_COMPRESSION);
    file.predictor = Predictor(tiff.get(), file.compression);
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
