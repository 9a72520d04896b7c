// giflib only here (see Decoders.h).
#include "Decoders.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Testing::Decoders {

namespace {

struct Reader {
    Bytes bytes;
    std::size_t position = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int count)
{
    auto* reader = static_cast<Reader*>(gif->UserData);
    const std::size_t available =
        std::min<std::size_t>(static_cast<std::size_t>(count), reader->bytes.size() - reader->position);
    std::memcpy(out, reader->bytes.data() + reader->position, available);
    reader->position += available;
    return static_cast<int>(available);
}

struct Close {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// The stored row of each displayed row: interlaced images keep rows 0, 8, ... first, then 4, 12, ...
std::vector<int> StoredRowOrder(int height, bool interlaced)
{
    std::vector<int> order(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            order[static_cast<std::size_t>(y)] = y;
        return order;
    }
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    int stored = 0;
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass])
            order[static_cast<std::size_t>(y)] = stored++;
    return order;
}

using Gif = std::unique_ptr<GifFileType, Close>;

// The whole file read, or null.
Gif Slurp(Reader& reader)
{
    int error = 0;
    Gif gif(DGifOpen(&reader, ReadFromMemory, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK)
        return nullptr;
    return gif;
}

// Whether the first image carries the NETSCAPE2.0 application extension with a loop count of 0.
bool LoopsForever(const GifFileType& gif)
{
    const SavedImage& first = gif.SavedImages[0];
    for (int block = 0; block + 1 < first.ExtensionBlockCount; ++block) {
        const ExtensionBlock& application = first.ExtensionBlocks[block];
        const ExtensionBlock& data = first.ExtensionBlocks[block + 1];
        if (application.Function == APPLICATION_EXT_FUNC_CODE && application.ByteCount == 11 &&
            std::memcmp(application.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3)
            return data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
    }
    return false;
}

GifFrame FrameOf(GifFileType& gif, int index)
{
    const SavedImage& image = gif.SavedImages[index];
    const GifImageDesc& description = image.ImageDesc;
    GifFrame frame{description.Left, description.Top, description.Width, description.Height, {}, {}, std::nullopt};
    const ColorMapObject* colours = description.ColorMap != nullptr ? description.ColorMap : gif.SColorMap;
    for (int entry = 0; colours != nullptr && entry < colours->ColorCount; ++entry) {
        const GifColorType colour = colours->Colors[entry];
        frame.colours.push_back(0xFF000000u | std::uint32_t{colour.Red} << 16 | std::uint32_t{colour.Green} << 8 |
                                colour.Blue);
    }
    const std::vector<int> stored = StoredRowOrder(frame.height, description.Interlace);
    for (int y = 0; y < frame.height; ++y) {
        const GifByteType* row = image.RasterBits + static_cast<std::size_t>(stored[static_cast<std::size_t>(y)]) * frame.width;
        frame.indices.insert(frame.indices.end(), row, row + frame.width);
    }
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(&gif, index, &control) == GIF_OK && control.TransparentColor != NO_TRANSPARENT_COLOR)
        frame.transparentIndex = control.TransparentColor;
    return frame;
}

} // namespace

std::optional<GifSamples> DecodeGifSamples(Bytes bytes)
{
    Reader reader{bytes};
    const Gif gif = Slurp(reader);
    if (!gif || gif->ImageCount < 1)
        return std::nullopt;
    GifSamples samples{gif->SWidth, gif->SHeight, LoopsForever(*gif), {}};
    for (int index = 0; index < gif->ImageCount; ++index)
        samples.frames.push_back(FrameOf(*gif, index));
    return samples;
}

std::optional<GifFile> DecodeGif(Bytes bytes)
{
    Reader reader{bytes};
    const Gif gif = Slurp(reader);
    if (!gif || gif->ImageCount < 1)
        return std::nullopt;
    const SavedImage& first = gif->SavedImages[0];
    const ColorMapObject* colours = first.ImageDesc.ColorMap != nullptr ? first.ImageDesc.ColorMap : gif->SColorMap;
    if (colours == nullptr)
        return std::nullopt;
    GifFile file;
    file.colourCount = colours->ColorCount;
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(gif.get(), 0, &control) == GIF_OK)
        file.transparentIndex = control.TransparentColor;
    const int width = first.ImageDesc.Width;
    const int height = first.ImageDesc.Height;
    file.image.width = static_cast<std::uint32_t>(width);
    file.image.height = static_cast<std::uint32_t>(height);
    file.image.rgba.resize(std::size_t{file.image.width} * file.image.height * 4);
    const std::vector<int> stored = StoredRowOrder(height, first.ImageDesc.Interlace);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int index =
                first.RasterBits[static_cast<std::size_t>(stored[static_cast<std::size_t>(y)]) * width + x];
            const GifColorType colour = colours->Colors[index < colours->ColorCount ? index : 0];
            std::uint8_t* out = file.image.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            out[0] = colour.Red;
            out[1] = colour.Green;
            out[2] = colour.Blue;
            out[3] = index == file.transparentIndex ? 0 : 0xFF;
        }
    }
    return file;
}

} // namespace Testing::Decoders
