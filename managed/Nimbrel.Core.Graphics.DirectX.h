// The whole public API of the graphics library.
#pragma once

#include <System.h>

#include "D2DGraphicsContext.h"
#include "ID2DGraphicsContext.h"
#include "directwrite/DWriteTextFormat.h"
#include "directwrite/types/DWriteTextMetrics.h"
#include "directwrite/types/TextFontProperties.h"
#include "directwrite/types/TextFormatProperties.h"
#include "directwrite/types/TextLayoutProperties.h"
#include "types/ExecutionControlContext.h"
#include "utility/InteropMarshaller.h"
#include "utility/NativeHandle.h"
#include "wic/WICBitmap.h"
#include "wic/types/BitmapEncodingOptions.h"
#include "wic/types/BitmapProperties.h"
#include "wic/types/MemoryBlockBitmapProperties.h"
#include "wic/types/PixelFormat.h"

#include <objbase.h>
