#include <Nimbrel.Core.Graphics.DirectX.h>

#include <System/Windows/Media/PixelFormats.h>

#include <wincodec.h>

#include <gtest/gtest.h>

#include <set>
#include <vector>

using Nimbrel::Core::Graphics::DirectX::WIC::Types::PixelFormat;
using WpfFormat = System::Windows::Media::PixelFormat;
using WpfFormats = System::Windows::Media::PixelFormats;
using Key = PixelFormat::Key;

namespace {

// Every key that has a catalogue entry, ascending.
const std::vector<int> CatalogueKeys{0,  1,  2,  3,  4,  5,  6,  7,  10, 11, 12, 14, 15, 16, 17, 18, 19,
                                     20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37,
                                     38, 40, 41, 42, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 58, 61,
                                     62, 63, 64, 65, 66, 67, 68, 69, 70, 72, 73, 74, 75, 76, 77};

bool Same(const System::ref<PixelFormat>& a, const System::ref<PixelFormat>& b)
{
    return System::Object::ReferenceEquals(a, b);
}

} // namespace

TEST(PixelFormatCatalogue, HoldsSixtySixEntriesOneObjectPerKey)
{
    std::vector<int> present;
    for (int value = -5; value <= 100; ++value) {
        const auto entry = PixelFormat::Format(static_cast<Key>(value));
        ASSERT_TRUE(entry);
        EXPECT_TRUE(Same(entry, PixelFormat::Format(static_cast<Key>(value)))) << value;
        if (static_cast<int>(entry->get_ID()) == value)
            present.push_back(value);
        else
            EXPECT_TRUE(Same(entry, PixelFormat::Format(Key::FormatDontCare))) << value;
    }
    EXPECT_EQ(present, CatalogueKeys);
    EXPECT_EQ(CatalogueKeys.size(), 66u);
}

TEST(PixelFormatCatalogue, KeysWithoutAnEntryGiveTheDontCareEntry)
{
    const auto dontCare = PixelFormat::Format(Key::FormatDontCare);
    EXPECT_EQ(dontCare->get_Uid(), GUID_WICPixelFormatDontCare);
    for (const Key key : {Key::Undefined, Key::Format128bppRGBFixedPoint, Key::Format128bppRGBFloat, Key{13}})
        EXPECT_TRUE(Same(PixelFormat::Format(key), dontCare)) << static_cast<int>(key);
}

TEST(PixelFormatCatalogue, GuidLookupFindsTheFirstEntryInKeyOrder)
{
    std::set<std::vector<unsigned char>> distinct;
    for (const int value : CatalogueKeys) {
        const auto entry = PixelFormat::Format(static_cast<Key>(value));
        const GUID& uid = entry->get_Uid();
        const auto* bytes = reinterpret_cast<const unsigned char*>(&uid);
        distinct.emplace(bytes, bytes + sizeof(GUID));
        const bool sharesTheFourChannelGuid = value >= 33 && value <= 35;
        const auto expected = sharesTheFourChannelGuid ? PixelFormat::Format(Key::Format32bpp4Channels) : entry;
        EXPECT_TRUE(Same(PixelFormat::FindPixelFormat(uid), expected)) << value;
    }
    EXPECT_EQ(distinct.size(), 63u);
    EXPECT_EQ(PixelFormat::FindPixelFormat(GUID_WICPixelFormat32bpp4Channels)->get_ID(), Key::Format32bpp4Channels);
    EXPECT_FALSE(PixelFormat::FindPixelFormat(GUID_WICPixelFormat32bppRGBA));
    EXPECT_FALSE(PixelFormat::FindPixelFormat(GUID_NULL));
}

TEST(PixelFormatCatalogue, KeysThirtyThreeToThirtyFiveCarryTheFourChannelGuidYetDiffer)
{
    const auto fourChannels = PixelFormat::Format(Key::Format32bpp4Channels);
    for (const Key key : {Key::Format32bppRGBA, Key::Format32bppRGBA1010102, Key::Format32bppRGBA1010102XR}) {
        const auto entry = PixelFormat::Format(key);
        EXPECT_EQ(entry->get_Uid(), GUID_WICPixelFormat32bpp4Channels);
        EXPECT_FALSE(entry == fourChannels);
        EXPECT_TRUE(entry != fourChannels);
    }
}

TEST(PixelFormatEquality, ComparesKeysNotGuids)
{
    const auto pbgra = PixelFormat::Format(Key::Format32bppPBGRA);
    const auto sameKeyOtherGuid = System::gcnew<PixelFormat>(Key::Format32bppPBGRA, GUID_WICPixelFormat8bppGray);
    EXPECT_TRUE(pbgra == sameKeyOtherGuid);
    EXPECT_FALSE(pbgra != sameKeyOtherGuid);
    EXPECT_TRUE(pbgra != PixelFormat::Format(Key::Format32bppBGRA));

    const System::ref<PixelFormat> none;
    EXPECT_THROW((void)(none == pbgra), System::NullReferenceException);
    EXPECT_THROW((void)(pbgra != none), System::NullReferenceException);
}

namespace {

struct WpfCase {
    const char* name;
    const WpfFormat* format;
    Key key;
    bool hasEntry;
};

const WpfCase WpfCases[] = {
    {"Bgr101010", &WpfFormats::Bgr101010, Key::Format32bppBGR101010, true},
    {"Bgr24", &WpfFormats::Bgr24, Key::Format24bppBGR, true},
    {"Bgr32", &WpfFormats::Bgr32, Key::Format32bppBGR, true},
    {"Bgr555", &WpfFormats::Bgr555, Key::Format16bppBGR555, true},
    {"Bgr565", &WpfFormats::Bgr565, Key::Format16bppBGR565, true},
    {"Bgra32", &WpfFormats::Bgra32, Key::Format32bppBGRA, true},
    {"BlackWhite", &WpfFormats::BlackWhite, Key::FormatBlackWhite, true},
    {"Cmyk32", &WpfFormats::Cmyk32, Key::Format32bppCMYK, true},
    {"Default", &WpfFormats::Default, Key::FormatDontCare, true},
    {"Gray16", &WpfFormats::Gray16, Key::Format16bppGray, true},
    {"Gray2", &WpfFormats::Gray2, Key::Format2bppGray, true},
    {"Gray32Float", &WpfFormats::Gray32Float, Key::Format32bppGrayFloat, true},
    {"Gray4", &WpfFormats::Gray4, Key::Format4bppGray, true},
    {"Gray8", &WpfFormats::Gray8, Key::Format8bppGray, true},
    {"Indexed1", &WpfFormats::Indexed1, Key::Format1bppIndexed, true},
    {"Indexed2", &WpfFormats::Indexed2, Key::Format2bppIndexed, true},
    {"Indexed4", &WpfFormats::Indexed4, Key::Format4bppIndexed, true},
    {"Indexed8", &WpfFormats::Indexed8, Key::Format8bppIndexed, true},
    {"Pbgra32", &WpfFormats::Pbgra32, Key::Format32bppPBGRA, true},
    {"Prgba128Float", &WpfFormats::Prgba128Float, Key::Format128bppPRGBAFloat, true},
    {"Prgba64", &WpfFormats::Prgba64, Key::Undefined, false},
    {"Rgb128Float", &WpfFormats::Rgb128Float, Key::Format128bppRGBFloat, false},
    {"Rgb24", &WpfFormats::Rgb24, Key::Format24bppRGB, true},
    {"Rgb48", &WpfFormats::Rgb48, Key::Format48bppRGB, true},
    {"Rgba128Float", &WpfFormats::Rgba128Float, Key::Format128bppRGBAFloat, true},
    {"Rgba64", &WpfFormats::Rgba64, Key::Format64bppRGBA, true},
};

} // namespace

TEST(PixelFormatWpf, EachWpfFormatHasItsKeyAndEntry)
{
    for (const WpfCase& wpf : WpfCases) {
        SCOPED_TRACE(wpf.name);
        EXPECT_EQ(PixelFormat::FindFormatKey(*wpf.format), wpf.key);
        const auto created = PixelFormat::CreateFormat(*wpf.format);
        if (wpf.hasEntry)
            EXPECT_TRUE(Same(created, PixelFormat::Format(wpf.key)));
        else
            EXPECT_FALSE(created);
    }
}

TEST(PixelFormatWpf, AFormatOutsideTheTableHasNoKey)
{
    const WpfFormat none;
    EXPECT_EQ(PixelFormat::FindFormatKey(none), Key::Undefined);
    EXPECT_FALSE(PixelFormat::CreateFormat(none));
}

TEST(PixelFormatGuid, ConversionsKeepTheIdentifier)
{
    const GUID native{0x01020304, 0x0506, 0x0708, {0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10}};
    const System::Guid managed(0x01020304, 0x0506, 0x0708, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10);
    EXPECT_EQ(PixelFormat::ConvertToGuid(native), managed);
    EXPECT_EQ(PixelFormat::ConvertToGUID(managed), native);
    EXPECT_EQ(PixelFormat::ConvertToGUID(PixelFormat::ConvertToGuid(GUID_WICPixelFormat32bppPBGRA)),
              GUID_WICPixelFormat32bppPBGRA);
}
