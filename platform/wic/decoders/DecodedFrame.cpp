#include "decoders/DecodedFrame.h"

#include <cmath>

namespace StandIn::Wic {
namespace {

bool Usable(double dpi) { return std::isfinite(dpi) && dpi > 0.0; }

} // namespace

HRESULT DecodedFrame::Allocate(UINT width, UINT height, REFWICPixelFormatGUID format)
{
    if (width == 0 || height == 0)
        return WINCODEC_ERR_BADHEADER;
    BitmapLayout layout;
    const HRESULT planned = BitmapLayout::Plan(width, height, format, layout);
    if (planned == WINCODEC_ERR_VALUEOVERFLOW)
        return WINCODEC_ERR_IMAGESIZEOUTOFRANGE;
    if (FAILED(planned))
        return planned;
    return PixelBuffer::Allocate(layout, pixels);
}

void DecodedFrame::SetResolution(double x, double y)
{
    if (Usable(x) && Usable(y)) {
        dpiX = x;
        dpiY = y;
    }
}

} // namespace StandIn::Wic
