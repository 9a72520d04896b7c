// The whole public API of the graphics library.
#pragma once

#include <System.Windows.h>
#include <System.h>

#include "D2DGraphicsContext.h"
#include "ID2DGraphicsContext.h"
#include "d2d/types/D2DArcSegment.h"
#include "d2d/types/D2DBrushProperties.h"
#include "d2d/types/D2DCircle.h"
#include "d2d/types/D2DColor.h"
#include "d2d/types/D2DEllipse.h"
#include "d2d/types/D2DGraphicsClipOptions.h"
#include "d2d/types/D2DLayerParameters.h"
#include "d2d/types/D2DLine2F.h"
#include "d2d/types/D2DMatrix2.h"
#include "d2d/types/D2DMatrix3x2F.h"
#include "d2d/types/D2DPixelFormat.h"
#include "d2d/types/D2DPoint2F.h"
#include "d2d/types/D2DPoint2U.h"
#include "d2d/types/D2DRectangleF.h"
#include "d2d/types/D2DRectangleU.h"
#include "d2d/types/D2DRenderTargetProperties.h"
#include "d2d/types/D2DSize2F.h"
#include "d2d/types/D2DSize2U.h"
#include "d2d/types/D2DSolidColorBrushProperties.h"
#include "d2d/types/D2DStrokeStyleProperties.h"
#include "d2d/types/D2DVector2F.h"
#include "d2d/types/D2DVector2U.h"
#include "types/ExecutionControlContext.h"
#include "utility/InteropMarshaller.h"
#include "utility/NativeHandle.h"
#include "wic/WICBitmap.h"
#include "wic/types/BitmapEncodingOptions.h"
#include "wic/types/BitmapProperties.h"
#include "wic/types/MemoryBlockBitmapProperties.h"
#include "wic/types/PixelFormat.h"

#include <objbase.h>
