#include "decoders/DecodedFrame.h"

#include <algorithm>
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

void DecodedFrame::Invert()
{
    for (UINT y = 0; y < Layout().height; ++y) {
        BYTE* row = Row(y);
        std::transform(row, row + Layout().rowBytes, row, [](BYTE v) { return static_cast<BYTE>(~v); });
    }
}

} // namespace StandIn::Wic
