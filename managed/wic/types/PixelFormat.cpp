#include "PixelFormat.h"

#include <System/Windows/Media/PixelFormats.h>

#include <wincodec.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace Nimbrel::Core::Graphics::DirectX::WIC::Types {

namespace {

using WpfFormats = System::Windows::Media::PixelFormats;
using Key = PixelFormat::Key;

struct CatalogueEntry {
    Key key;
    const GUID* guid;
};

// The catalogue in ascending key order; FindPixelFormat depends on the order, because keys 33 to 35
// carry the GUID of key 24. Keys 8 and 9 have no entry.
const std::array<CatalogueEntry, 66> CatalogueTable{{
    {Key::FormatDontCare, &GUID_WICPixelFormatDontCare},
    {Key::Format112bpp6ChannelsAlpha, &GUID_WICPixelFormat112bpp6ChannelsAlpha},
    {Key::Format112bpp7Channels, &GUID_WICPixelFormat112bpp7Channels},
    {Key::Format128bpp7ChannelsAlpha, &GUID_WICPixelFormat128bpp7ChannelsAlpha},
    {Key::Format128bpp8Channels, &GUID_WICPixelFormat128bpp8Channels},
    {Key::Format128bppPRGBAFloat, &GUID_WICPixelFormat128bppPRGBAFloat},
    {Key::Format128bppRGBAFixedPoint, &GUID_WICPixelFormat128bppRGBAFixedPoint},
    {Key::Format128bppRGBAFloat, &GUID_WICPixelFormat128bppRGBAFloat},
    {Key::Format144bpp8ChannelsAlpha, &GUID_WICPixelFormat144bpp8ChannelsAlpha},
    {Key::Format16bppBGR555, &GUID_WICPixelFormat16bppBGR555},
    {Key::Format16bppBGR565, &GUID_WICPixelFormat16bppBGR565},
    {Key::Format16bppGray, &GUID_WICPixelFormat16bppGray},
    {Key::Format16bppGrayFixedPoint, &GUID_WICPixelFormat16bppGrayFixedPoint},
    {Key::Format16bppGrayHalf, &GUID_WICPixelFormat16bppGrayHalf},
    {Key::Format1bppIndexed, &GUID_WICPixelFormat1bppIndexed},
    {Key::Format24bpp3Channels, &GUID_WICPixelFormat24bpp3Channels},
    {Key::Format24bppBGR, &GUID_WICPixelFormat24bppBGR},
    {Key::Format24bppRGB, &GUID_WICPixelFormat24bppRGB},
    {Key::Format2bppGray, &GUID_WICPixelFormat2bppGray},
    {Key::Format2bppIndexed, &GUID_WICPixelFormat2bppIndexed},
    {Key::Format32bpp3ChannelsAlpha, &GUID_WICPixelFormat32bpp3ChannelsAlpha},
    {Key::Format32bpp4Channels, &GUID_WICPixelFormat32bpp4Channels},
    {Key::Format32bppBGR, &GUID_WICPixelFormat32bppBGR},
    {Key::Format32bppBGR101010, &GUID_WICPixelFormat32bppBGR101010},
    {Key::Format32bppBGRA, &GUID_WICPixelFormat32bppBGRA},
    {Key::Format32bppCMYK, &GUID_WICPixelFormat32bppCMYK},
    {Key::Format32bppGrayFixedPoint, &GUID_WICPixelFormat32bppGrayFixedPoint},
    {Key::Format32bppGrayFloat, &GUID_WICPixelFormat32bppGrayFloat},
    {Key::Format32bppPBGRA, &GUID_WICPixelFormat32bppPBGRA},
    {Key::Format32bppRGBA, &GUID_WICPixelFormat32bpp4Channels},
    {Key::Format32bppRGBA1010102, &GUID_WICPixelFormat32bpp4Channels},
    {Key::Format32bppRGBA1010102XR, &GUID_WICPixelFormat32bpp4Channels},
    {Key::Format32bppRGBE, &GUID_WICPixelFormat32bppRGBE},
    {Key::Format40bpp4ChannelsAlpha, &GUID_WICPixelFormat40bpp4ChannelsAlpha},
    {Key::Format40bpp5Channels, &GUID_WICPixelFormat40bpp5Channels},
    {Key::Format48bpp3Channels, &GUID_WICPixelFormat48bpp3Channels},
    {Key::Format48bpp5ChannelsAlpha, &GUID_WICPixelFormat48bpp5ChannelsAlpha},
    {Key::Format48bpp6Channels, &GUID_WICPixelFormat48bpp6Channels},
    {Key::Format48bppRGB, &GUID_WICPixelFormat48bppRGB},
    {Key::Format48bppRGBFixedPoint, &GUID_WICPixelFormat48bppRGBFixedPoint},
    {Key::Format48bppRGBHalf, &GUID_WICPixelFormat48bppRGBHalf},
    {Key::Format4bppGray, &GUID_WICPixelFormat4bppGray},
    {Key::Format4bppIndexed, &GUID_WICPixelFormat4bppIndexed},
    {Key::Format56bpp6ChannelsAlpha, &GUID_WICPixelFormat56bpp6ChannelsAlpha},
    {Key::Format56bpp7Channels, &GUID_WICPixelFormat56bpp7Channels},
    {Key::Format64bpp3ChannelsAlpha, &GUID_WICPixelFormat64bpp3ChannelsAlpha},
    {Key::Format64bpp4Channels, &GUID_WICPixelFormat64bpp4Channels},
    {Key::Format64bpp7ChannelsAlpha, &GUID_WICPixelFormat64bpp7ChannelsAlpha},
    {Key::Format64bpp8Channels, &GUID_WICPixelFormat64bpp8Channels},
    {Key::Format64bppCMYK, &GUID_WICPixelFormat64bppCMYK},
    {Key::Format64bppPRGBA, &GUID_WICPixelFormat64bppPRGBA},
    {Key::Format64bppRGBA, &GUID_WICPixelFormat64bppRGBA},
    {Key::Format64bppRGBAFixedPoint, &GUID_WICPixelFormat64bppRGBAFixedPoint},
    {Key::Format64bppRGBAHalf, &GUID_WICPixelFormat64bppRGBAHalf},
    {Key::Format64bppRGBFixedPoint, &GUID_WICPixelFormat64bppRGBFixedPoint},
    {Key::Format64bppRGBHalf, &GUID_WICPixelFormat64bppRGBHalf},
    {Key::Format72bpp8ChannelsAlpha, &GUID_WICPixelFormat72bpp8ChannelsAlpha},
    {Key::Format80bpp4ChannelsAlpha, &GUID_WICPixelFormat80bpp4ChannelsAlpha},
    {Key::Format80bpp5Channels, &GUID_WICPixelFormat80bpp5Channels},
    {Key::Format80bppCMYKAlpha, &GUID_WICPixelFormat80bppCMYKAlpha},
    {Key::Format8bppGray, &GUID_WICPixelFormat8bppGray},
    {Key::Format8bppIndexed, &GUID_WICPixelFormat8bppIndexed},
    {Key::Format96bpp5ChannelsAlpha, &GUID_WICPixelFormat96bpp5ChannelsAlpha},
    {Key::Format96bpp6Channels, &GUID_WICPixelFormat96bpp6Channels},
    {Key::Format96bppRGBFixedPoint, &GUID_WICPixelFormat96bppRGBFixedPoint},
    {Key::FormatBlackWhite, &GUID_WICPixelFormatBlackWhite},
}};

struct SystemFormatEntry {
    const System::Windows::Media::PixelFormat* format;
    Key key;
};

// The WPF formats in the order they are compared. Prgba64 has no key, and Rgb128Float a key that has
// no catalogue entry.
const std::array<SystemFormatEntry, 26> SystemFormatTable{{
    {&WpfFormats::Bgr101010, Key::Format32bppBGR101010},
    {&WpfFormats::Bgr24, Key::Format24bppBGR},
    {&WpfFormats::Bgr32, Key::Format32bppBGR},
    {&WpfFormats::Bgr555, Key::Format16bppBGR555},
    {&WpfFormats::Bgr565, Key::Format16bppBGR565},
    {&WpfFormats::Bgra32, Key::Format32bppBGRA},
    {&WpfFormats::BlackWhite, Key::FormatBlackWhite},
    {&WpfFormats::Cmyk32, Key::Format32bppCMYK},
    {&WpfFormats::Default, Key::FormatDontCare},
    {&WpfFormats::Gray16, Key::Format16bppGray},
    {&WpfFormats::Gray2, Key::Format2bppGray},
    {&WpfFormats::Gray32Float, Key::Format32bppGrayFloat},
    {&WpfFormats::Gray4, Key::Format4bppGray},
    {&WpfFormats::Gray8, Key::Format8bppGray},
    {&WpfFormats::Indexed1, Key::Format1bppIndexed},
    {&WpfFormats::Indexed2, Key::Format2bppIndexed},
    {&WpfFormats::Indexed4, Key::Format4bppIndexed},
    {&WpfFormats::Indexed8, Key::Format8bppIndexed},
    {&WpfFormats::Pbgra32, Key::Format32bppPBGRA},
    {&WpfFormats::Prgba128Float, Key::Format128bppPRGBAFloat},
    {&WpfFormats::Prgba64, Key::Undefined},
    {&WpfFormats::Rgb128Float, Key::Format128bppRGBFloat},
    {&WpfFormats::Rgb24, Key::Format24bppRGB},
    {&WpfFormats::Rgb48, Key::Format48bppRGB},
    {&WpfFormats::Rgba128Float, Key::Format128bppRGBAFloat},
    {&WpfFormats::Rgba64, Key::Format64bppRGBA},
}};

using Catalogue = std::vector<System::ref<PixelFormat>>;

// Built once, on first use, in key order; never changed afterwards.
const Catalogue& PixelFormatDictionary()
{
    static const Catalogue catalogue = [] {
        Catalogue entries;
        entries.reserve(CatalogueTable.size());
        for (const CatalogueEntry& entry : CatalogueTable)
            entries.push_back(System::gcnew<PixelFormat>(entry.key, *entry.guid));
        return entries;
    }();
    return catalogue;
}

template <class Predicate>
System::ref<PixelFormat> FindEntry(Predicate&& matches)
{
    const Catalogue& catalogue = PixelFormatDictionary();
    const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&](const System::ref<PixelFormat>& entry) { return matches(*entry); });
    return found != catalogue.end() ? *found : nullptr;
}

System::ref<PixelFormat> FindByKey(Key key)
{
    return FindEntry([key](const PixelFormat& entry) { return entry.get_ID() == key; });
}

} // namespace

System::ref<PixelFormat> PixelFormat::Format(Key id)
{
    System::ref<PixelFormat> entry = FindByKey(id);
    return entry ? entry : FindByKey(Key::FormatDontCare);
}

System::ref<PixelFormat> PixelFormat::CreateFormat(const System::Windows::Media::PixelFormat& sysFormat)
{
    return FindByKey(FindFormatKey(sysFormat));
}

PixelFormat::Key PixelFormat::FindFormatKey(const System::Windows::Media::PixelFormat& sysFormat)
{
    const auto found = std::find_if(SystemFormatTable.begin(), SystemFormatTable.end(),
                                    [&](const SystemFormatEntry& entry) { return *entry.format == sysFormat; });
    return found != SystemFormatTable.end() ? found->key : Key::Undefined;
}

System::ref<PixelFormat> PixelFormat::FindPixelFormat(const GUID& guid)
{
    return FindEntry([&guid](const PixelFormat& entry) { return entry.get_Uid() == guid; });
}

GUID PixelFormat::ConvertToGUID(System::Guid guid)
{
    const System::ref<System::array<std::uint8_t>> bytes = guid.ToByteArray();
    GUID native{};
    static_assert(sizeof(native) == 16);
    std::memcpy(&native, bytes->begin(), sizeof(native));
    return native;
}

System::Guid PixelFormat::ConvertToGuid(const GUID& guid)
{
    const auto* d = guid.Data4;
    return System::Guid(guid.Data1, guid.Data2, guid.Data3, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
}

} // namespace Nimbrel::Core::Graphics::DirectX::WIC::Types
