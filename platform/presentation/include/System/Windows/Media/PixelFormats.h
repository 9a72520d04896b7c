// System::Windows::Media::PixelFormats: the named pixel formats.
#pragma once

#include <System/Windows/Media/PixelFormat.h>

namespace System::Windows::Media {

class PixelFormats final {
public:
    PixelFormats() = delete;

    static const PixelFormat Default;
    static const PixelFormat Indexed1;
    static const PixelFormat Indexed2;
    static const PixelFormat Indexed4;
    static const PixelFormat Indexed8;
    static const PixelFormat BlackWhite;
    static const PixelFormat Gray2;
    static const PixelFormat Gray4;
    static const PixelFormat Gray8;
    static const PixelFormat Bgr555;
    static const PixelFormat Bgr565;
    static const PixelFormat Rgb128Float;
    static const PixelFormat Bgr24;
    static const PixelFormat Rgb24;
    static const PixelFormat Bgr101010;
    static const PixelFormat Bgr32;
    static const PixelFormat Bgra32;
    static const PixelFormat Pbgra32;
    static const PixelFormat Rgb48;
    static const PixelFormat Rgba64;
    static const PixelFormat Prgba64;
    static const PixelFormat Gray16;
    static const PixelFormat Gray32Float;
    static const PixelFormat Rgba128Float;
    static const PixelFormat Prgba128Float;
    static const PixelFormat Cmyk32;
};

} // namespace System::Windows::Media
