// Each writer uses its library's plain API; libpng and libjpeg report errors by longjmp and exit,
// which never happen for these small well-formed files, so a failure simply fails the test.
#include "LibraryWriters.h"

#include <png.h>
#include <tiffio.h>

#include <cstdio>
#define XMD_H // INT32 is the platform's own type
#include <jpeglib.h>

#include <gif_lib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <cstdlib>

namespace DecodeTesting {
namespace {

// Takes red, green and blue from 0xRRGGBB and drops the top byte: 0x102030 becomes 0x10, 0x20,
// 0x30. Palette alpha travels separately, in paletteAlpha.
std::vector<png_color> PngColours(const std::vector<WICColor>& colours)
{
    std::vector<png_color> converted;
    for (WICColor c : colours)
        converted.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    return converted;
}

// libpng calls this many times for one file, so each piece goes at the end. The I/O pointer is the
// vector that WritePng registered.
void AppendPng(png_structp png, png_bytep data, std::size_t size)
{
    auto* out = static_cast<std::vector<BYTE>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// The vector needs no flushing, but a function is still supplied: given none, libpng may use its
// default, which treats the I/O pointer as a FILE.
void FlushPng(png_structp) {}

// Holds every call made under setjmp. A longjmp skips destructors, so this function creates no
// object that has one; the vectors behind rows and palette belong to WritePng. No transformations
// are set, so the rows must already be packed as PNG stores them.
bool WritePngRows(png_structp png, png_infop info, const PngFile& file, png_bytepp rows, const png_color* palette,
                  const png_color_16* transparent)
{
    // Returns zero when first called and non-zero when libpng jumps back with an error, which
    // turns the error into a plain false.
    if (setjmp(png_jmpbuf(png)))
        return false;
    // The header comes first because libpng checks the later chunks against its colour type and
    // bit depth.
    png_set_IHDR(png, info, file.width, file.height, file.bitDepth, file.colourType,
                 file.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!file.palette.empty())
        png_set_PLTE(png, info, palette, static_cast<int>(file.palette.size()));
    // The transparency chunk has two forms: one alpha per palette entry here, or a single
    // transparent gray value below.
    if (!file.paletteAlpha.empty())
        png_set_tRNS(png, info, file.paletteAlpha.data(), static_cast<int>(file.paletteAlpha.size()), nullptr);
    if (transparent != nullptr)
        png_set_tRNS(png, info, nullptr, 0, transparent);
    if (file.pixelsPerMetre != 0)
        png_set_pHYs(png, info, file.pixelsPerMetre, file.pixelsPerMetre, PNG_RESOLUTION_METER);
    // Writes the chunks set above ahead of the image data, so anything set after this line would
    // miss its place. png_write_image then makes all the interlace passes itself.
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

void AppendGif(std::vector<BYTE>& out, const GifByteType* data, int size) { out.insert(out.end(), data, data + size); }

// giflib takes a count below size as a write error, so the full size is returned.
int WriteGifData(GifFileType* gif, const GifByteType* data, int size)
{
    AppendGif(*static_cast<std::vector<BYTE>*>(gif->UserData), data, size);
    return size;
}

// No colours means no table, which giflib expects as null. The count must be a power of two, or
// GifMakeMapObject returns null as well. The map has its own copy of the colours, and the caller
// frees it.
ColorMapObject* GifColours(const std::vector<WICColor>& colours)
{
    if (colours.empty())
        return nullptr;
    std::vector<GifColorType> converted;
    for (WICColor c : colours)
        converted.push_back({static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8), static_cast<GifByteType>(c)});
    return GifMakeMapObject(static_cast<int>(converted.size()), converted.data());
}

// The order an interlaced GIF stores its rows in.
std::vector<UINT> GifRowOrder(UINT height, bool interlaced)
{
    std::vector<UINT> order;
    if (!interlaced) {
        for (UINT y = 0; y < height; ++y)
            order.push_back(y);
        return order;
    }
    // Four passes, each with its first row and its step. A height of 11 gives 0, 8, then 4, then
    // 2, 6, 10, then 1, 3, 5, 7, 9. A pass that starts beyond the height adds nothing, so a single
    // row is just row 0.
    constexpr UINT starts[] = {0, 4, 2, 1};
    constexpr UINT steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (UINT y = starts[pass]; y < height; y += steps[pass])
            order.push_back(y);
    return order;
}

// A growing file in memory for libtiff.
struct TiffMemory {
    std::vector<BYTE> bytes;
    // The one file position, shared by reading, writing and seeking. It may stand past the end of
    // bytes until a write fills the gap.
    toff_t at = 0;
};

// The handle is the address of the TiffMemory that WriteTiff passes to TIFFClientOpen.
TiffMemory& Memory(thandle_t handle) { return *static_cast<TiffMemory*>(handle); }

tmsize_t TiffRead(thandle_t handle, void* out, tmsize_t size)
{
    TiffMemory& m = Memory(handle);
    // Takes no more than what is left: with 10 bytes and the position at 8, a request for 4 gets
    // 2. The inner minimum keeps the unsigned subtraction from wrapping when the position is past
    // the end, where the result is 0.
    const auto taken = static_cast<tmsize_t>(std::min<toff_t>(static_cast<toff_t>(size), m.bytes.size() - std::min<toff_t>(m.at, m.bytes.size())));
    std::memcpy(out, m.bytes.data() + m.at, static_cast<std::size_t>(taken));
    m.at += static_cast<toff_t>(taken);
    return taken;
}

tmsize_t TiffWrite(thandle_t handle, void* data, tmsize_t size)
{
    TiffMemory& m = Memory(handle);
    // Grows the file only when the write passes its end; with 10 bytes, 4 written at 12 make it 16
    // and leave bytes 10 and 11 zero. Writes inside the file overwrite, which libtiff needs to go
    // back and fill in directory offsets.
    if (m.at + static_cast<toff_t>(size) > m.bytes.size())
        m.bytes.resize(m.at + static_cast<toff_t>(size));
    std::memcpy(m.bytes.data() + m.at, data, static_cast<std::size_t>(size));
    m.at += static_cast<toff_t>(size);
    return size;
}

toff_t TiffSeek(thandle_t handle, toff_t offset, int whence)
{
    TiffMemory& m = Memory(handle);
    // SEEK_SET counts from 0. A negative offset arrives as a large unsigned value, and the
    // wrapping addition still lands on the right position.
    m.at = (whence == SEEK_CUR ? m.at : whence == SEEK_END ? m.bytes.size() : 0) + offset;
    return m.at;
}

// The bytes belong to WriteTiff and outlive the handle, so there is nothing to close.
int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t handle) { return Memory(handle).bytes.size(); }
// Zero says the file cannot be mapped, so libtiff goes through the read callback instead.
int TiffMap(thandle_t, void**, toff_t*) { return 0; }
void TiffUnmap(thandle_t, void*, toff_t) {}

void WriteTiffTiles(TIFF* tiff, const TiffDirectory& d)
{
    TIFFSetField(tiff, TIFFTAG_TILEWIDTH, d.tileSize);
    TIFFSetField(tiff, TIFFTAG_TILELENGTH, d.tileSize);
    const std::size_t pixelBits = std::size_t{d.bits} * d.samples;
    // Rounded up to whole bytes: 16 pixels of 1 bit take (16 + 7) / 8 = 2.
    const std::size_t tileRow = (d.tileSize * pixelBits + 7) / 8;
    std::vector<BYTE> tile(tileRow * d.tileSize);
    for (UINT top = 0; top < d.height; top += d.tileSize) {
        for (UINT left = 0; left < d.width; left += d.tileSize) {
            // One buffer serves all the tiles, and tiles at the right and bottom edges are only
            // partly covered. Clearing it keeps the previous tile's pixels out of their padding.
            std::fill(tile.begin(), tile.end(), BYTE{0});
            // Exact, because TIFF tile sizes are multiples of 16 and so each tile starts on a
            // whole byte. At left 16 with 24 bits per pixel the offset is 48.
            const std::size_t offset = left * pixelBits / 8;
            for (UINT r = 0; r < d.tileSize && top + r < d.height; ++r) {
                const std::vector<BYTE>& row = d.rows[top + r];
                // The last column copies only what the row still has: for 20 gray bytes and tiles
                // of 16, the second tile gets 4.
                const std::size_t bytes = std::min(tileRow, row.size() - offset);
                std::memcpy(tile.data() + r * tileRow, row.data() + offset, bytes);
            }
            EXPECT_GE(TIFFWriteTile(tiff, tile.data(), left, top, 0, 0), 0);
        }
    }
}

// Sets the tags before any pixels, since libtiff fixes the layout at the first write. Pixels then
// go out as tiles when tileSize is set, otherwise as strips.
void WriteTiffDirectory(TIFF* tiff, const TiffDirectory& d)
{
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, d.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, d.height);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, d.photometric);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, d.samples);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, d.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, d.sampleFormat);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, d.compression);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, d.separatePlanes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    if (!d.extraSamples.empty())
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, static_cast<UINT16>(d.extraSamples.size()), d.extraSamples.data());
    if (!d.colourMap.empty()) {
        // The map holds all reds, then all greens, then all blues. With 48 entries the count is
        // 16, so green starts at 16 and blue at 32.
        const std::size_t count = d.colourMap.size() / 3;
        TIFFSetField(tiff, TIFFTAG_COLORMAP, d.colourMap.data(), d.colourMap.data() + count, d.colourMap.data() + 2 * count);
    }
    // Zero leaves the resolution out of the file. Other values are per centimetre, so 100 means
    // 254 dots per inch.
    if (d.resolution != 0.0f) {
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, d.resolution);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, d.resolution);
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_CENTIMETER);
    }
    if (d.tileSize != 0) {
        WriteTiffTiles(tiff, d);
    } else {
        // Two rows to a strip, so an image of more than two rows is spread over several strips.
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 2u);
        const UINT planes = d.separatePlanes ? d.samples : 1;
        for (UINT plane = 0; plane < planes; ++plane)
            for (UINT y = 0; y < d.height; ++y) {
                // Separate planes follow one another in rows: with a height of 4, row 2 of plane 1
                // is rows[6]. The copy is needed because libtiff takes a writable buffer and may
                // alter it.
                std::vector<BYTE> row = d.rows[plane * d.height + y];
                EXPECT_EQ(TIFFWriteScanline(tiff, row.data(), y, static_cast<UINT16>(plane)), 1);
            }
    }
    // Ends this directory and starts an empty one, so tags do not carry over to the next.
    EXPECT_EQ(TIFFWriteDirectory(tiff), 1);
}

// libjpeg's error exit must not return.
[[noreturn]] void JpegFailed(j_common_ptr) { std::abort(); }

} // namespace

std::vector<BYTE> WritePng(const PngFile& file)
{
    std::vector<BYTE> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendPng, FlushPng);
    const std::vector<png_color> palette = PngColours(file.palette);
    png_color_16 transparent{};
    if (file.transparentGray)
        transparent.gray = static_cast<png_uint_16>(*file.transparentGray);
    // libpng wants writable row pointers and file is const, hence the copy. The pointers lead into
    // these rows, so the rows must not be changed until the image is written.
    StoredRows rows = file.rows;
    std::vector<png_bytep> pointers;
    for (std::vector<BYTE>& row : rows)
        pointers.push_back(row.data());
    const bool written = WritePngRows(png, info, file, pointers.data(), palette.data(), file.transparentGray ? &transparent : nullptr);
    // Reached on success and failure alike, because WritePngRows returns after an error instead of
    // jumping past this point.
    png_destroy_write_struct(&png, &info);
    EXPECT_TRUE(written);
    return out;
}

std::vector<BYTE> WriteJpeg(const JpegFile& file)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // jpeg_std_error fills in every handler, so the replacement of error_exit has to come after
    // it. Both come before jpeg_create_compress, which can already report errors.
    info.err = jpeg_std_error(&error);
    error.error_exit = JpegFailed;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from null and zero makes libjpeg allocate the buffer, and replace it as it grows;
    // this function must free it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = file.width;
    info.image_height = file.height;
    // Both tables are indexed by the numeric value of JpegColours and must keep its order.
    constexpr int components[] = {1, 3, 4};
    constexpr J_COLOR_SPACE spaces[] = {JCS_GRAYSCALE, JCS_RGB, JCS_CMYK};
    const auto kind = static_cast<std::size_t>(file.colours);
    info.input_components = components[kind];
    info.in_color_space = spaces[kind];
    // Derives the file's colour space from in_color_space, so that must be set first. It also
    // resets the quality and the density, so those must be set after it. For CMYK input it turns
    // on the Adobe marker.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    info.density_unit = static_cast<UINT8>(file.densityUnit);
    info.X_density = static_cast<UINT16>(file.density);
    info.Y_density = static_cast<UINT16>(file.density);
    jpeg_start_compress(&info, TRUE);
    // There must be as many rows as image_height: with fewer, jpeg_finish_compress reports an
    // error, which ends in JpegFailed and aborts.
    for (const std::vector<BYTE>& stored : file.rows) {
        std::vector<BYTE> row = stored;
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // buffer and size are final only once compression has finished, and the bytes are copied out
    // before the buffer is freed.
    std::vector<BYTE> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

std::vector<BYTE> WriteGif(const GifFile& file)
{
    std::vector<BYTE> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteGifData, &error);
    // Must come before the screen descriptor, which writes the signature. GIF89a is needed for the
    // transparency extension.
    EGifSetGifVersion(gif, true);
    ColorMapObject* global = GifColours(file.globalColours);
    EXPECT_EQ(EGifPutScreenDesc(gif, static_cast<int>(file.width), static_cast<int>(file.height), 8, 0, global), GIF_OK);
    for (const GifImage& image : file.images) {
        // A negative index means no transparency. The extension applies to the image that follows
        // it, so it is written before the image descriptor.
        if (image.transparentIndex >= 0) {
            GraphicsControlBlock control{};
            control.TransparentColor = image.transparentIndex;
            GifByteType extension[4];
            EGifGCBToExtension(&control, extension);
            EXPECT_EQ(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension), GIF_OK);
        }
        ColorMapObject* local = GifColours(image.localColours);
        EXPECT_EQ(EGifPutImageDesc(gif, static_cast<int>(image.left), static_cast<int>(image.top), static_cast<int>(image.width),
                                   static_cast<int>(image.height), image.interlaced, local),
                  GIF_OK);
        // giflib records the interlace flag but stores lines in the order it gets them, so the
        // rows are put into interlaced order here.
        for (UINT y : GifRowOrder(image.height, image.interlaced)) {
            std::vector<BYTE> row = image.rows[y];
            EXPECT_EQ(EGifPutLine(gif, row.data(), static_cast<int>(row.size())), GIF_OK);
        }
        // giflib keeps its own copy of the table, so this one can be freed as soon as the image is
        // written.
        GifFreeMapObject(local);
    }
    // Writes the trailer, so out is a complete file only after this call.
    EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK);
    GifFreeMapObject(global);
    return out;
}

std::vector<BYTE> WriteTiff(const std::vector<TiffDirectory>& directories)
{
    TiffMemory memory;
    // The callbacks all work on memory, so it must stay in place until TIFFClose; the name is only
    // a label for messages.
    TIFF* tiff = TIFFClientOpen("memory", "w", &memory, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize, TiffMap, TiffUnmap);
    EXPECT_NE(tiff, nullptr);
    for (const TiffDirectory& directory : directories)
        WriteTiffDirectory(tiff, directory);
    // Flushes whatever is pending through the callbacks, so the bytes are taken only afterwards.
    TIFFClose(tiff);
    return memory.bytes;
}

} // namespace DecodeTesting
