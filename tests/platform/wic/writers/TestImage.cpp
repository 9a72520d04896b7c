#include "TestImage.h"

#include <algorithm>
#include <stdexcept>

namespace StandIn::Wic::Testing {

TestImage TestImage::Pattern(REFWICPixelFormatGUID format, UINT bitsPerPixel, UINT width, UINT height)
{
    TestImage image;
    image.format = format;
    image.bitsPerPixel = bitsPerPixel;
    image.width = width;
    image.height = height;
    image.stride = static_cast<UINT>((image.RowBytes() + 3) / 4 * 4);
    image.pixels.resize(static_cast<std::size_t>(image.stride) * height);
    for (UINT y = 0; y < height; ++y) {
        for (UINT x = 0; x < image.stride; ++x)
            image.Row(y)[x] = static_cast<BYTE>(x * 7 + y * 13 + (x * y) % 5);
    }
    return image;
}

FrameImage TestImage::Frame() const
{
    FrameImage frame;
    frame.width = width;
    frame.height = height;
    frame.format = format;
    frame.stride = stride;
    frame.pixels = pixels;
    frame.dpiX = dpiX;
    frame.dpiY = dpiY;
    frame.palette = palette;
    return frame;
}

OptionValues DefaultOptions(const ContainerCodec& codec)
{
    OptionValues values;
    for (const OptionDescription& option : codec.FrameOptions())
        values.push_back(option.defaultValue);
    return values;
}

OptionValues OptionsWith(const ContainerCodec& codec,
                         std::initializer_list<std::pair<std::wstring_view, double>> changes)
{
    OptionValues values = DefaultOptions(codec);
    const auto options = codec.FrameOptions();
    for (const auto& change : changes) {
        const auto found = std::find_if(options.begin(), options.end(),
                                        [&](const OptionDescription& option) { return option.name == change.first; });
        if (found == options.end())
            throw std::invalid_argument("no such frame option");
        values[static_cast<std::size_t>(found - options.begin())] = change.second;
    }
    return values;
}

} // namespace StandIn::Wic::Testing
