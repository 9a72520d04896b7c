#include <System/Windows/Media/PixelFormats.h>

namespace System::Windows::Media {

// Constant-initialised, so they are ready before any other static initialiser reads them.
// Arguments: the format's own number (distinct, never 0), then its bits per pixel.
constinit const PixelFormat PixelFormats::Default{1, 0};
constinit const PixelFormat PixelFormats::Indexed1{2, 1};
constinit const PixelFormat PixelFormats::Indexed2{3, 2};
constinit const PixelFormat PixelFormats::Indexed4{4, 4};
constinit const PixelFormat PixelFormats::Indexed8{5, 8};
constinit const PixelFormat PixelFormats::BlackWhite{6, 1};
constinit const PixelFormat PixelFormats::Gray2{7, 2};
constinit const PixelFormat PixelFormats::Gray4{8, 4};
constinit const PixelFormat PixelFormats::Gray8{9, 8};
constinit const PixelFormat PixelFormats::Bgr555{10, 16};
constinit const PixelFormat PixelFormats::Bgr565{11, 16};
constinit const PixelFormat PixelFormats::Rgb128Float{12, 128};
constinit const PixelFormat PixelFormats::Bgr24{13, 24};
constinit const PixelFormat PixelFormats::Rgb24{14, 24};
constinit const PixelFormat PixelFormats::Bgr101010{15, 32};
constinit const PixelFormat PixelFormats::Bgr32{16, 32};
constinit const PixelFormat PixelFormats::Bgra32{17, 32};
constinit const PixelFormat PixelFormats::Pbgra32{18, 32};
constinit const PixelFormat PixelFormats::Rgb48{19, 48};
constinit const PixelFormat PixelFormats::Rgba64{20, 64};
constinit const PixelFormat PixelFormats::Prgba64{21, 64};
constinit const PixelFormat PixelFormats::Gray16{22, 16};
constinit const PixelFormat PixelFormats::Gray32Float{23, 32};
constinit const PixelFormat PixelFormats::Rgba128Float{24, 128};
constinit const PixelFormat PixelFormats::Prgba128Float{25, 128};
constinit const PixelFormat PixelFormats::Cmyk32{26, 32};

} // namespace System::Windows::Media
