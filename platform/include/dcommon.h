// Declarations that Direct2D and DirectWrite share.
#pragma once

#include "dxgiformat.h"
#include "wtypesbase.h"

enum DWRITE_MEASURING_MODE : UINT32 {
    DWRITE_MEASURING_MODE_NATURAL = 0,
    DWRITE_MEASURING_MODE_GDI_CLASSIC = 1,
    DWRITE_MEASURING_MODE_GDI_NATURAL = 2,
};

// How the alpha channel of a pixel format is read.
enum D2D1_ALPHA_MODE : UINT32 {
    D2D1_ALPHA_MODE_UNKNOWN = 0,
    D2D1_ALPHA_MODE_PREMULTIPLIED = 1,
    D2D1_ALPHA_MODE_STRAIGHT = 2,
    D2D1_ALPHA_MODE_IGNORE = 3,
};

struct D2D1_PIXEL_FORMAT {
    DXGI_FORMAT format;
    D2D1_ALPHA_MODE alphaMode;
};

struct D2D_POINT_2U {
    UINT32 x;
    UINT32 y;
};

struct D2D_POINT_2F {
    FLOAT x;
    FLOAT y;
};

struct D2D_RECT_F {
    FLOAT left;
    FLOAT top;
    FLOAT right;
    FLOAT bottom;
};

struct D2D_RECT_U {
    UINT32 left;
    UINT32 top;
    UINT32 right;
    UINT32 bottom;
};

struct D2D_SIZE_F {
    FLOAT width;
    FLOAT height;
};

struct D2D_SIZE_U {
    UINT32 width;
    UINT32 height;
};

// A 3 x 2 affine transform: rows (_11, _12), (_21, _22) and the translation (_31, _32).
struct D2D_MATRIX_3X2_F {
    FLOAT _11;
    FLOAT _12;
    FLOAT _21;
    FLOAT _22;
    FLOAT _31;
    FLOAT _32;
};

// A colour of four floats: straight (not premultiplied) components, 0 to 1.
struct D3DCOLORVALUE {
    FLOAT r;
    FLOAT g;
    FLOAT b;
    FLOAT a;
};
using D2D_COLOR_F = D3DCOLORVALUE;

// Window-system types named by the window and device-context render targets.
struct HWND__;
using HWND = HWND__*;
struct HDC__;
using HDC = HDC__*;

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
