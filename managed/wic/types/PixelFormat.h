// WIC::Types::PixelFormat: the pixel formats the library names, and their imaging GUIDs.
#pragma once

#include <System/Guid.h>
#include <System/Object.h>
#include <System/Windows/Media/PixelFormat.h>
#include <System/ref.h>

#include <cstdint>

struct GUID;

namespace Nimbrel::Core::Graphics::DirectX::WIC::Types {

// One process-wide catalogue entry per key; every lookup of a key returns the same object.
class PixelFormat : public System::Object {
public:
    // The library's pixel-format keys. Values 13, 32, 39, 43, 44, 56, 57, 59, 60 and 71 are unused.
    enum class Key : std::int32_t {
        Undefined = -1,
        FormatDontCare = 0,
        Format112bpp6ChannelsAlpha = 1,
        Format112bpp7Channels = 2,
        Format128bpp7ChannelsAlpha = 3,
        Format128bpp8Channels = 4,
        Format128bppPRGBAFloat = 5,
        Format128bppRGBAFixedPoint = 6,
        Format128bppRGBAFloat = 7,
        Format128bppRGBFixedPoint = 8,
        Format128bppRGBFloat = 9,
        Format144bpp8ChannelsAlpha = 10,
        Format16bppBGR555 = 11,
        Format16bppBGR565 = 12,
        Format16bppGray = 14,
        Format16bppGrayFixedPoint = 15,
        Format16bppGrayHalf = 16,
        Format1bppIndexed = 17,
        Format24bpp3Channels = 18,
        Format24bppBGR = 19,
        Format24bppRGB = 20,
        Format2bppGray = 21,
        Format2bppIndexed = 22,
        Format32bpp3ChannelsAlpha = 23,
        Format32bpp4Channels = 24,
        Format32bppBGR = 25,
        Format32bppBGR101010 = 26,
        Format32bppBGRA = 27,
        Format32bppCMYK = 28,
        Format32bppGrayFixedPoint = 29,
        Format32bppGrayFloat = 30,
        Format32bppPBGRA = 31,
        Format32bppRGBA = 33,
        Format32bppRGBA1010102 = 34,
        Format32bppRGBA1010102XR = 35,
        Format32bppRGBE = 36,
        Format40bpp4ChannelsAlpha = 37,
        Format40bpp5Channels = 38,
        Format48bpp3Channels = 40,
        Format48bpp5ChannelsAlpha = 41,
        Format48bpp6Channels = 42,
        Format48bppRGB = 45,
        Format48bppRGBFixedPoint = 46,
        Format48bppRGBHalf = 47,
        Format4bppGray = 48,
        Format4bppIndexed = 49,
        Format56bpp6ChannelsAlpha = 50,
        Format56bpp7Channels = 51,
        Format64bpp3ChannelsAlpha = 52,
        Format64bpp4Channels = 53,
        Format64bpp7ChannelsAlpha = 54,
        Format64bpp8Channels = 55,
        Format64bppCMYK = 58,
        Format64bppPRGBA = 61,
        Format64bppRGBA = 62,
        Format64bppRGBAFixedPoint = 63,
        Format64bppRGBAHalf = 64,
        Format64bppRGBFixedPoint = 65,
        Format64bppRGBHalf = 66,
        Format72bpp8ChannelsAlpha = 67,
        Format80bpp4ChannelsAlpha = 68,
        Format80bpp5Channels = 69,
        Format80bppCMYKAlpha = 70,
        Format8bppGray = 72,
        Format8bppIndexed = 73,
        Format96bpp5ChannelsAlpha = 74,
        Format96bpp6Channels = 75,
        Format96bppRGBFixedPoint = 76,
        FormatBlackWhite = 77,
    };

    // The entry's key.
    Key get_ID() const noexcept { return m_key; }

    // The entry for id; the FormatDontCare entry for a key without one.
    static System::ref<PixelFormat> Format(Key id);
    // The entry for the WPF format's key, or null when the catalogue has none.
    static System::ref<PixelFormat> CreateFormat(const System::Windows::Media::PixelFormat& sysFormat);
    // The key of a WPF format; Undefined when none applies.
    static Key FindFormatKey(const System::Windows::Media::PixelFormat& sysFormat);

    // Entries are equal when their keys are; the GUIDs are not compared.
    friend bool operator==(const PixelFormat& left, const PixelFormat& right) noexcept
    {
        return left.m_key == right.m_key;
    }

    // Internal: used by the library itself, not part of the public API.

    // Fills the catalogue; guid is one of the platform's published constants.
    PixelFormat(Key key, const GUID& guid) noexcept : m_key(key), m_pFormatGUID(&guid) {}

    // The entry's imaging pixel-format GUID.
    const GUID& get_Uid() const noexcept { return *m_pFormatGUID; }

    // The first entry, in key order, carrying guid; null when none does.
    static System::ref<PixelFormat> FindPixelFormat(const GUID& guid);

    // The 16 bytes of ToByteArray as a native GUID.
    static GUID ConvertToGUID(System::Guid guid);
    // A native GUID field by field.
    static System::Guid ConvertToGuid(const GUID& guid);

private:
    Key m_key;
    const GUID* m_pFormatGUID;
};

} // namespace Nimbrel::Core::Graphics::DirectX::WIC::Types
