// The presentation types: namespace System::Windows.
#pragma once

#include <System/Windows/Media/PixelFormat.h>
#include <System/Windows/Media/PixelFormats.h>
