// The containers the imaging component decodes: one reader per container format.
#pragma once

#include "decoders/DecodedImage.h"

#include <wincodec.h>

#include <span>

namespace StandIn::Wic {

// Parses a whole encoded file into frames. Headers that cannot be read are
// WINCODEC_ERR_BADHEADER, damaged pixel data WINCODEC_ERR_BADIMAGE, layouts the container allows
// but we do not decode WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT or WINCODEC_ERR_UNKNOWNIMAGEFORMAT.
using ReadContainer = HRESULT (*)(std::span<const BYTE> file, DecodedImage& image);

struct ContainerReader {
    const GUID* containerFormat;
    ReadContainer read;
};

// The bytes a stream must offer to recognise any container by its signature.
inline constexpr ULONG signatureBytes = 8;

// The reader of a container format, or null.
const ContainerReader* FindReader(REFGUID containerFormat);

// The reader whose signature starts the given bytes, or null.
const ContainerReader* RecogniseReader(std::span<const BYTE> head);

} // namespace StandIn::Wic
