/*
 * Checks how pixel formats describe themselves through WIC component info: the numbers and flags,
 * the channel masks, the strings, and the errors for bad arguments. A fixture turns a format GUID
 * into an IWICPixelFormatInfo2, and most tests start from that object; the KnownFormats.h table
 * supplies the expected values for the broad sweep. Getters that fill a buffer follow a two-step
 * protocol: ask for the size with no buffer, then call again with one that is large enough. The
 * last test arms a one-shot fault by method name, which must happen before the call it is meant to
 * hit.
 */
#include "KnownFormats.h"
#include "WicTest.h"

#include <standin/Diagnostics.h>

#include <string>
#include <vector>

namespace {

class ComponentInfoTest : public WicTest {
protected:
    Owned<IWICPixelFormatInfo2> FormatInfo(REFGUID format)
    {
        // The factory hands out the base IWICComponentInfo, so the pixel format view has to be
        // requested from it afterwards. EXPECT_EQ is used because gtest's ASSERT macros return
        // without a value and cannot be used in a function that returns one; a failure is recorded
        // and execution goes on.
        Owned<IWICComponentInfo> info;
        EXPECT_EQ(Factory()->CreateComponentInfo(format, info.out()), S_OK);
        return info.As<IWICPixelFormatInfo2>();
    }

    std::vector<BYTE> Mask(REFGUID format, UINT channel)
    {
        const Owned<IWICPixelFormatInfo2> info = FormatInfo(format);
        UINT size = 0;
        // A size of 0 with a null buffer is a query that only reports the byte count. The second
        // call then gets a buffer of exactly that size, so the returned vector's length is the
        // mask's true length and takes part in comparisons.
        EXPECT_EQ(info->GetChannelMask(channel, 0, nullptr, &size), S_OK);
        std::vector<BYTE> mask(size);
        EXPECT_EQ(info->GetChannelMask(channel, size, mask.data(), &size), S_OK);
        return mask;
    }
};

TEST_F(ComponentInfoTest, EveryPublishedFormatReportsItsBitsChannelsAndNumbers)
{
    for (const KnownFormat& format : knownFormats) {
        const Owned<IWICPixelFormatInfo2> info = FormatInfo(format.guid);
        // Stops the whole test at the first format without info, since the calls below would go
        // through an empty pointer. The name tells which row failed.
        ASSERT_TRUE(info) << format.name;
        UINT bits = 0;
        UINT channels = 0;
        GUID guid{};
        CLSID clsid{};
        WICPixelFormatNumericRepresentation numbers{};
        BOOL transparency = FALSE;
        EXPECT_EQ(info->GetBitsPerPixel(&bits), S_OK);
        EXPECT_EQ(info->GetChannelCount(&channels), S_OK);
        EXPECT_EQ(info->GetFormatGUID(&guid), S_OK);
        EXPECT_EQ(info->GetCLSID(&clsid), S_OK);
        EXPECT_EQ(info->GetNumericRepresentation(&numbers), S_OK);
        EXPECT_EQ(info->SupportsTransparency(&transparency), S_OK);
        EXPECT_EQ(bits, format.bitsPerPixel) << format.name;
        EXPECT_EQ(channels, format.channels) << format.name;
        EXPECT_EQ(guid, format.guid) << format.name;
        // A pixel format has no separate class ID: the component's CLSID is the format GUID
        // itself.
        EXPECT_EQ(clsid, format.guid) << format.name;
        EXPECT_EQ(numbers, format.numbers) << format.name;
        // BOOL is an integer type, so it is compared with FALSE first to get a real bool that can
        // be matched with the table.
        EXPECT_EQ(transparency != FALSE, format.transparency) << format.name;
    }
}

TEST_F(ComponentInfoTest, DontCareIsAFormatOfNoBits)
{
    const Owned<IWICPixelFormatInfo2> info = FormatInfo(GUID_WICPixelFormatDontCare);
    ASSERT_TRUE(info);
    // Starts at 1 so that the expected 0 can only come from the call having written it.
    UINT bits = 1;
    EXPECT_EQ(info->GetBitsPerPixel(&bits), S_OK);
    EXPECT_EQ(bits, 0u);
}

TEST_F(ComponentInfoTest, APixelFormatIsAComponentOfTypePixelFormat)
{
    Owned<IWICComponentInfo> info;
    ASSERT_EQ(Factory()->CreateComponentInfo(GUID_WICPixelFormat32bppPBGRA, info.out()), S_OK);
    WICComponentType type{};
    DWORD signing = 0;
    GUID vendor{};
    EXPECT_EQ(info->GetComponentType(&type), S_OK);
    EXPECT_EQ(info->GetSigningStatus(&signing), S_OK);
    EXPECT_EQ(info->GetVendorGUID(&vendor), S_OK);
    EXPECT_EQ(type, WICPixelFormat);
    EXPECT_EQ(signing, DWORD{WICComponentSigned});
    EXPECT_EQ(vendor, GUID_VendorMicrosoft);
    // The same object must answer for the pixel format interface and refuse the codec one, which
    // belongs to another kind of component.
    EXPECT_TRUE(info.As<IWICPixelFormatInfo>());
    EXPECT_FALSE(info.As<IWICBitmapCodecInfo>());
}

TEST_F(ComponentInfoTest, OtherComponentsAreNotFound)
{
    static constexpr GUID unknown{0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
    // None of these GUIDs names a pixel format: an arbitrary one, an encoder class, a container
    // format and the null GUID. Windows itself knows the PNG encoder as a component, but here it
    // must be reported as not found like the rest, with the out pointer null.
    for (const GUID* clsid : {&unknown, &CLSID_WICPngEncoder, &GUID_ContainerFormatPng, &GUID_NULL}) {
        IWICComponentInfo* info = Unset<IWICComponentInfo>();
        EXPECT_EQ(Factory()->CreateComponentInfo(*clsid, &info), WINCODEC_ERR_COMPONENTNOTFOUND);
        EXPECT_EQ(info, nullptr);
    }
}

TEST_F(ComponentInfoTest, ChannelMasksMarkEachChannelsBitsInPixelByteOrder)
{
    // Masks for packed formats are little-endian. Green in BGR565 is bits 5 to 10, so 0x07E0 is
    // stored as E0 07; green in BGR101010 is bits 10 to 19, so 0x000FFC00 is stored as 00 FC 0F
    // 00. Formats under 8 bits still take one whole byte, with the mask in the low bits: 0x0F for
    // 4bppGray.
    const struct {
        const char* name;
        const GUID& format;
        // Channels are numbered in the format's own order, not by colour: red is channel 0 in
        // 24bppRGB but channel 2 in 24bppBGR.
        UINT channel;
        std::vector<BYTE> mask;
    } cases[] = {
        {"24bppRGB red", GUID_WICPixelFormat24bppRGB, 0, {0xFF, 0x00, 0x00}},
        {"24bppBGR red", GUID_WICPixelFormat24bppBGR, 2, {0x00, 0x00, 0xFF}},
        {"32bppBGR blue", GUID_WICPixelFormat32bppBGR, 0, {0xFF, 0x00, 0x00, 0x00}},
        {"32bppBGRA alpha", GUID_WICPixelFormat32bppBGRA, 3, {0x00, 0x00, 0x00, 0xFF}},
        {"16bppBGR565 blue", GUID_WICPixelFormat16bppBGR565, 0, {0x1F, 0x00}},
        {"16bppBGR565 green", GUID_WICPixelFormat16bppBGR565, 1, {0xE0, 0x07}},
        {"16bppBGR565 red", GUID_WICPixelFormat16bppBGR565, 2, {0x00, 0xF8}},
        {"16bppBGR555 red", GUID_WICPixelFormat16bppBGR555, 2, {0x00, 0x7C}},
        {"16bppBGRA5551 alpha", GUID_WICPixelFormat16bppBGRA5551, 3, {0x00, 0x80}},
        {"32bppBGR101010 green", GUID_WICPixelFormat32bppBGR101010, 1, {0x00, 0xFC, 0x0F, 0x00}},
        {"32bppRGBA1010102 alpha", GUID_WICPixelFormat32bppRGBA1010102, 3, {0x00, 0x00, 0x00, 0xC0}},
        {"48bppRGB green", GUID_WICPixelFormat48bppRGB, 1, {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}},
        {"128bppRGBAFloat green", GUID_WICPixelFormat128bppRGBAFloat, 1,
         {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"1bppIndexed", GUID_WICPixelFormat1bppIndexed, 0, {0x01}},
        {"4bppGray", GUID_WICPixelFormat4bppGray, 0, {0x0F}},
        {"40bppCMYKAlpha alpha", GUID_WICPixelFormat40bppCMYKAlpha, 4, {0, 0, 0, 0, 0xFF}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mask(c.format, c.channel), c.mask) << c.name;
}

TEST_F(ComponentInfoTest, ChannelMaskFollowsTheBufferConventions)
{
    const Owned<IWICPixelFormatInfo2> info = FormatInfo(GUID_WICPixelFormat32bppBGRA);
    // The 0xAA fill makes an unwanted write visible: after the call with a short buffer the first
    // byte must still be 0xAA.
    BYTE mask[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    UINT actual = 0;
    // The format has channels 0 to 3, so index 4 is the first one out of range. The buffer is big
    // enough, which leaves the index as the only possible cause.
    EXPECT_EQ(info->GetChannelMask(4, 4, mask, &actual), E_INVALIDARG);
    EXPECT_EQ(info->GetChannelMask(0, 3, mask, &actual), WINCODEC_ERR_INSUFFICIENTBUFFER);
    EXPECT_EQ(actual, 4u);
    EXPECT_EQ(mask[0], 0xAA);
    // A null buffer is accepted only together with size 0; with a nonzero size it is an invalid
    // argument. A missing size pointer gives E_POINTER instead, even when the buffer would do.
    EXPECT_EQ(info->GetChannelMask(0, 4, nullptr, &actual), E_INVALIDARG);
    EXPECT_EQ(info->GetChannelMask(0, 4, mask, nullptr), E_POINTER);
}

TEST_F(ComponentInfoTest, StringGettersReportTheLengthWithTheTerminatorAndCopyOnlyIntoALargeEnoughBuffer)
{
    const Owned<IWICPixelFormatInfo2> info = FormatInfo(GUID_WICPixelFormat32bppPBGRA);
    UINT needed = 0;
    ASSERT_EQ(info->GetFriendlyName(0, nullptr, &needed), S_OK);
    // The count includes the terminator: ten characters in the name give 11.
    EXPECT_EQ(needed, std::wstring(L"32bppPBGRA").size() + 1);

    std::vector<WCHAR> name(needed, L'#');
    UINT actual = 0;
    // One character short, here 10 of 11, must copy nothing at all, not a truncated name, yet
    // still report the full length needed.
    EXPECT_EQ(info->GetFriendlyName(needed - 1, name.data(), &actual), WINCODEC_ERR_INSUFFICIENTBUFFER);
    EXPECT_EQ(actual, needed);
    EXPECT_EQ(name[0], L'#');
    EXPECT_EQ(info->GetFriendlyName(needed, name.data(), &actual), S_OK);
    EXPECT_EQ(std::wstring(name.data()), L"32bppPBGRA");

    EXPECT_EQ(info->GetFriendlyName(needed, nullptr, &actual), E_INVALIDARG);
    EXPECT_EQ(info->GetFriendlyName(needed, name.data(), nullptr), E_POINTER);

    // The three getters share one signature, so a single list of member pointers can drive the
    // same size-then-copy sequence for each.
    for (const auto getter : {&IWICComponentInfo::GetAuthor, &IWICComponentInfo::GetVersion, &IWICComponentInfo::GetSpecVersion}) {
        UINT length = 0;
        EXPECT_EQ((info.get()->*getter)(0, nullptr, &length), S_OK);
        std::vector<WCHAR> text(length);
        EXPECT_EQ((info.get()->*getter)(length, text.data(), &length), S_OK);
        // A length of 1 would be the terminator alone, so this demands a string that is not empty.
        EXPECT_GT(length, 1u);
        EXPECT_EQ(text.back(), L'\0');
    }
}

TEST_F(ComponentInfoTest, MissingOutPointersAreRefused)
{
    const Owned<IWICPixelFormatInfo2> info = FormatInfo(GUID_WICPixelFormat8bppGray);
    EXPECT_EQ(info->GetBitsPerPixel(nullptr), E_POINTER);
    EXPECT_EQ(info->GetChannelCount(nullptr), E_POINTER);
    EXPECT_EQ(info->GetFormatGUID(nullptr), E_POINTER);
    EXPECT_EQ(info->SupportsTransparency(nullptr), E_POINTER);
    EXPECT_EQ(Factory()->CreateComponentInfo(GUID_WICPixelFormat8bppGray, nullptr), E_POINTER);
}

TEST_F(ComponentInfoTest, ColourContextsAreNotModelled)
{
    const Owned<IWICPixelFormatInfo2> info = FormatInfo(GUID_WICPixelFormat24bppBGR);
    IWICColorContext* context = Unset<IWICColorContext>();
    EXPECT_EQ(info->GetColorContext(&context), E_NOTIMPL);
    EXPECT_EQ(context, nullptr);
}

TEST_F(ComponentInfoTest, AnInjectedFaultReachesGetBitsPerPixelOnce)
{
    const Owned<IWICPixelFormatInfo2> info = FormatInfo(GUID_WICPixelFormat24bppBGR);
    // The fault is keyed by the interface that declares the method, IWICPixelFormatInfo, although
    // the call goes through IWICPixelFormatInfo2. It is used up by the first call; the second must
    // succeed with the real value.
    StandIn::Diagnostics::FailNext("IWICPixelFormatInfo::GetBitsPerPixel", E_ACCESSDENIED);
    UINT bits = 0;
    EXPECT_EQ(info->GetBitsPerPixel(&bits), E_ACCESSDENIED);
    EXPECT_EQ(info->GetBitsPerPixel(&bits), S_OK);
    EXPECT_EQ(bits, 24u);
}

} // namespace
