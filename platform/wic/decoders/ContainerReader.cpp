#include "decoders/ContainerReader.h"

#include "decoders/bmp/BmpReader.h"
#include "decoders/gif/GifReader.h"
#include "decoders/jpeg/JpegReader.h"
#include "decoders/png/PngReader.h"
#include "decoders/tiff/TiffReader.h"
#include "decoders/wmp/WmpReader.h"

#include <algorithm>
#include <string_view>

namespace StandIn::Wic {
namespace {

using namespace std::string_view_literals;

constexpr ContainerReader readers[] = {
    {&GUID_ContainerFormatBmp, ReadBmp},   {&GUID_ContainerFormatPng, ReadPng},   {&GUID_ContainerFormatJpeg, ReadJpeg},
    {&GUID_ContainerFormatGif, ReadGif},   {&GUID_ContainerFormatTiff, ReadTiff}, {&GUID_ContainerFormatWmp, ReadWmp},
};

// The published magic numbers each file of a container starts with.
struct Signature {
    const GUID* containerFormat;
    std::string_view bytes;
};

constexpr Signature signatures[] = {
    {&GUID_ContainerFormatBmp, "BM"sv},
    {&GUID_ContainerFormatPng, "\x89PNG\r\n\x1a\n"sv},
    {&GUID_ContainerFormatJpeg, "\xff\xd8\xff"sv},
    {&GUID_ContainerFormatGif, "GIF87a"sv},
    {&GUID_ContainerFormatGif, "GIF89a"sv},
    {&GUID_ContainerFormatTiff, "II*\0"sv},
    {&GUID_ContainerFormatTiff, "MM\0*"sv},
    {&GUID_ContainerFormatWmp, "II\xbc"sv},
};

static_assert(std::ranges::all_of(signatures, [](const Signature& s) { return s.bytes.size() <= signatureBytes; }));

bool Starts(std::span<const BYTE> head, std::string_view bytes)
{
    return head.size() >= bytes.size() &&
           std::equal(bytes.begin(), bytes.end(), head.begin(), [](char a, BYTE b) { return static_cast<BYTE>(a) == b; });
}

} // namespace

const ContainerReader* FindReader(REFGUID containerFormat)
{
    const auto found = std::ranges::find_if(readers, [&](const ContainerReader& r) { return *r.containerFormat == containerFormat; });
    return found != std::end(readers) ? &*found : nullptr;
}

const ContainerReader* RecogniseReader(std::span<const BYTE> head)
{
    const auto found = std::ranges::find_if(signatures, [&](const Signature& s) { return Starts(head, s.bytes); });
    return found != std::end(signatures) ? FindReader(*found->containerFormat) : nullptr;
}

} // namespace StandIn::Wic
