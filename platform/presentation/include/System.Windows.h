// The presentation types: namespace System::Windows.
#pragma once

#include <System/Windows/Media/Color.h>
#include <System/Windows/Media/ColorConverter.h>
#include <System/Windows/Media/Colors.h>
#include <System/Windows/Media/Matrix.h>
#include <System/Windows/Media/PixelFormat.h>
#include <System/Windows/Media/PixelFormats.h>
#include <System/Windows/Point.h>
#include <System/Windows/Rect.h>
#include <System/Windows/Size.h>
