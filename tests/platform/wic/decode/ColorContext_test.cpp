/*
 * Checks the three ways to fill a colour context: profile bytes in memory, an Exif colour space
 * number and a profile file. A new context is uninitialized; one successful initialization fixes
 * its type, after which the getter of the other kind and further initialization are refused. Each
 * way therefore gets a context of its own.
 */
#include "DecodeTest.h"

#include <filesystem>
#include <fstream>

using namespace DecodeTesting;

namespace {

class ColorContext : public DecodeTest {
protected:
    static std::vector<BYTE> ProfileOf(IWICColorContext* context)
    {
        UINT size = 0;
        // The first call, without a buffer, only asks for the size; the second fetches that many
        // bytes.
        EXPECT_EQ(context->GetProfileBytes(0, nullptr, &size), S_OK);
        std::vector<BYTE> bytes(size);
        UINT actual = 0;
        EXPECT_EQ(context->GetProfileBytes(size, bytes.data(), &actual), S_OK);
        EXPECT_EQ(actual, size);
        return bytes;
    }
};

} // namespace

TEST_F(ColorContext, AProfileInMemoryIsCopiedAndHandedBack)
{
    const Reference<IWICColorContext> context = MakeColorContext();
    // Starts from a different value than the one expected, so the check below shows that GetType
    // really wrote it.
    WICColorContextType type = WICColorContextProfile;
    EXPECT_EQ(context->GetType(&type), S_OK);
    EXPECT_EQ(type, WICColorContextUninitialized);
    UINT size = 0;
    EXPECT_EQ(context->GetProfileBytes(0, nullptr, &size), WINCODEC_ERR_NOTINITIALIZED);

    std::vector<BYTE> profile{1, 2, 3, 4, 5};
    EXPECT_EQ(context->InitializeFromMemory(nullptr, 5), E_INVALIDARG);
    EXPECT_EQ(context->InitializeFromMemory(profile.data(), 0), E_INVALIDARG);
    EXPECT_EQ(context->InitializeFromMemory(profile.data(), 5), S_OK);
    // Changing the caller's buffer after initialization must not show in the context, which proves
    // that it holds a copy.
    profile[0] = 99;
    EXPECT_EQ(ProfileOf(context.get()), (std::vector<BYTE>{1, 2, 3, 4, 5}));
    EXPECT_EQ(context->GetType(&type), S_OK);
    EXPECT_EQ(type, WICColorContextProfile);

    std::vector<BYTE> small(4);
    // One byte less than the profile's five must be refused rather than filled in part.
    EXPECT_EQ(context->GetProfileBytes(4, small.data(), &size), WINCODEC_ERR_INSUFFICIENTBUFFER);
    UINT space = 0;
    EXPECT_EQ(context->GetExifColorSpace(&space), WINCODEC_ERR_WRONGSTATE);
    EXPECT_EQ(context->InitializeFromExifColorSpace(1), WINCODEC_ERR_WRONGSTATE);
    EXPECT_EQ(context->InitializeFromMemory(profile.data(), 5), WINCODEC_ERR_WRONGSTATE);
}

TEST_F(ColorContext, AnExifColourSpaceIsSrgbOrAdobeRgb)
{
    for (UINT value : {1u, 2u}) {
        const Reference<IWICColorContext> context = MakeColorContext();
        EXPECT_EQ(context->InitializeFromExifColorSpace(value), S_OK);
        UINT space = 0;
        EXPECT_EQ(context->GetExifColorSpace(&space), S_OK);
        EXPECT_EQ(space, value);
        WICColorContextType type{};
        EXPECT_EQ(context->GetType(&type), S_OK);
        EXPECT_EQ(type, WICColorContextExifColorSpace);
        UINT size = 0;
        // A context holding a colour space reports the wrong state here, not the missing
        // initialization that an empty one reports.
        EXPECT_EQ(context->GetProfileBytes(0, nullptr, &size), WINCODEC_ERR_WRONGSTATE);
    }
    EXPECT_EQ(MakeColorContext()->InitializeFromExifColorSpace(3), E_INVALIDARG);
}

TEST_F(ColorContext, AProfileFileIsRead)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "nimbrel-decode-test.icc";
    {
        // The inner scope closes the stream, so the bytes are in the file before the context opens
        // it.
        std::ofstream out(path, std::ios::binary);
        out << "profile";
    }
    const std::wstring name = path.wstring();
    const Reference<IWICColorContext> context = MakeColorContext();
    EXPECT_EQ(context->InitializeFromFilename(name.c_str()), S_OK);
    // Removing the file before the profile is asked for shows that it was read during
    // initialization. The same name then serves as the missing file below.
    std::filesystem::remove(path);
    EXPECT_EQ(ProfileOf(context.get()), (std::vector<BYTE>{'p', 'r', 'o', 'f', 'i', 'l', 'e'}));
    EXPECT_EQ(MakeColorContext()->InitializeFromFilename(name.c_str()), STG_E_FILENOTFOUND);
    EXPECT_EQ(MakeColorContext()->InitializeFromFilename(nullptr), E_INVALIDARG);
}
