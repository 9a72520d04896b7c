// Direct2D's pixel formats of the imaging component's formats that Direct2D draws from and into.
#pragma once

#include "PixelFormats.h"

#include <d2d1.h>
#include <wincodec.h>

#include <optional>

namespace StandIn::D2D {

// The Direct2D format of a WIC bitmap format Direct2D takes as a bitmap source, if any.
std::optional<D2D1_PIXEL_FORMAT> SourceFormatOf(REFWICPixelFormatGUID format);

// The Direct2D format of a WIC bitmap format a render target draws into (32bppPBGRA, 32bppBGR), if any.
std::optional<D2D1_PIXEL_FORMAT> TargetFormatOf(REFWICPixelFormatGUID format);

// The pixel format and the size of a WIC bitmap source, read in that order; the first failure is returned.
HRESULT ReadFormatAndSize(IWICBitmapSource* source, WICPixelFormatGUID& format, UINT& width, UINT& height);

// The size, stride and memory of a WIC bitmap lock, read in that order; the first failure is returned.
HRESULT ReadLock(IWICBitmapLock* lock, PixelView& view);

} // namespace StandIn::D2D
