// The fixture of the encoding tests: the shared imaging fixture and the encoders' test pattern.
#pragma once

#include "support/ImagingTest.h"

#include <wincodec.h>

namespace EncodeTesting {

using Testing::BoolOption;
using Testing::ByteOption;
using Testing::Encoded;
using Testing::EncodeOption;
using Testing::EncodeRequest;
using Testing::FloatOption;
using Testing::Pixels;
using Testing::Position;
using Testing::Reference;
using Testing::WriteOption;

using EncodeTest = Testing::ImagingTest;

// A pattern that varies in every channel and row: byte i of row y is a fixed function of (i, y).
Pixels Pattern(UINT width, UINT height, REFWICPixelFormatGUID format);

} // namespace EncodeTesting
