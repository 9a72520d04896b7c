// Each frame's palette is its local colour table, else the global one, with the transparent
// index of its graphic control extension at alpha 0. The decoder's own palette is the global
// colour table. Frames are the images as stored, not composed onto the logical screen.
#include "decoders/gif/GifReader.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace StandIn::Wic {
namespace {

struct MemoryInput {
    std::span<const BYTE> bytes;
    std::size_t at = 0;
};

int ReadData(GifFileType* gif, GifByteType* out, int count)
{
    auto* input = static_cast<MemoryInput*>(gif->UserData);
    const std::size_t taken = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), input->bytes.size() - input->at);
    std::memcpy(out, input->bytes.data() + input->at, taken);
    input->at += taken;
    return static_cast<int>(taken);
}

struct CloseGif {
    void operator()(GifFileType* gif) const noexcept
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

PaletteData ReadColors(const ColorMapObject& map, int transparent)
{
    PaletteData palette;
    for (int i = 0; i < map.ColorCount; ++i) {
        const GifColorType& c = map.Colors[i];
        const UINT32 alpha = i == transparent ? 0 : 0xff;
        palette.colors.push_back(PackColor(alpha, c.Red, c.Green, c.Blue));
    }
    return palette;
}

int TransparentIndex(GifFileType* gif, int index)
{
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(gif, index, &control) != GIF_OK)
        return NO_TRANSPARENT_COLOR;
    return control.TransparentColor;
}

HRESULT ReadFrame(GifFileType* gif, int index, DecodedImage& image)
{
    const SavedImage& saved = gif->SavedImages[index];
    const GifImageDesc& desc = saved.ImageDesc;
    if (desc.Width <= 0 || desc.Height <= 0 || saved.RasterBits == nullptr)
        return WINCODEC_ERR_BADIMAGE;
    auto frame = std::make_shared<DecodedFrame>();
    if (const HRESULT hr = frame->Allocate(static_cast<UINT>(desc.Width), static_cast<UINT>(desc.Height),
                                           GUID_WICPixelFormat8bppIndexed);
        FAILED(hr))
        return hr;
    const auto width = static_cast<std::size_t>(desc.Width);
    for (UINT y = 0; y < frame->Layout().height; ++y)
        std::memcpy(frame->Row(y), saved.RasterBits + y * width, width);
    if (const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap)
        frame->palette = ReadColors(*map, TransparentIndex(gif, index));
    image.frames.push_back(std::move(frame));
    return S_OK;
}

} // namespace

HRESULT ReadGif(std::span<const BYTE> file, DecodedImage& image)
{
    MemoryInput input{file};
    int error = 0;
    const std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(&input, ReadData, &error));
    if (!gif)
        return error == D_GIF_ERR_NOT_ENOUGH_MEM ? E_OUTOFMEMORY : WINCODEC_ERR_BADHEADER;
    if (DGifSlurp(gif.get()) != GIF_OK)
        return gif->Error == D_GIF_ERR_NOT_ENOUGH_MEM ? E_OUTOFMEMORY : WINCODEC_ERR_BADIMAGE;
    if (gif->SColorMap != nullptr)
        image.palette = ReadColors(*gif->SColorMap, NO_TRANSPARENT_COLOR);
    for (int i = 0; i < gif->ImageCount; ++i)
        if (const HRESULT hr = ReadFrame(gif.get(), i, image); FAILED(hr))
            return hr;
    return S_OK;
}

} // namespace StandIn::Wic
