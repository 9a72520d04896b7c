// libpng's error and warning handlers, as the PNG writer and reader use them: an error long-jumps
// back to the function holding png_jmpbuf's setjmp, a warning is dropped.
#pragma once

#include <png.h>

namespace StandIn::Wic {

[[noreturn]] inline void PngJumpBack(png_structp png, png_const_charp) { png_longjmp(png, 1); }

inline void PngIgnore(png_structp, png_const_charp) {}

} // namespace StandIn::Wic
