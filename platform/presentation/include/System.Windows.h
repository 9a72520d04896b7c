// The presentation types: namespace System::Windows.
#pragma once

#include <System/Windows/FlowDirection.h>
#include <System/Windows/FontStretch.h>
#include <System/Windows/FontStretches.h>
#include <System/Windows/FontStyle.h>
#include <System/Windows/FontStyles.h>
#include <System/Windows/FontWeight.h>
#include <System/Windows/FontWeights.h>
#include <System/Windows/Media/Color.h>
#include <System/Windows/Media/ColorConverter.h>
#include <System/Windows/Media/Colors.h>
#include <System/Windows/Media/Matrix.h>
#include <System/Windows/Media/PixelFormat.h>
#include <System/Windows/Media/PixelFormats.h>
#include <System/Windows/Point.h>
#include <System/Windows/Rect.h>
#include <System/Windows/Size.h>
#include <System/Windows/TextAlignment.h>
#include <System/Windows/TextTrimming.h>
#include <System/Windows/TextWrapping.h>
