// Declarations that Direct2D and DirectWrite share.
#pragma once

#include "wtypesbase.h"

enum DWRITE_MEASURING_MODE : UINT32 {
    DWRITE_MEASURING_MODE_NATURAL = 0,
    DWRITE_MEASURING_MODE_GDI_CLASSIC = 1,
    DWRITE_MEASURING_MODE_GDI_NATURAL = 2,
};
