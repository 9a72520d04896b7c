/*
 * Exercises the ways to fill a WIC palette: from a predefined type, from the caller's colours,
 * from another palette and from the pixels of a bitmap. The tests fill a palette, then read it
 * back with ColoursOf and the trait queries and compare with known values. A palette can be filled
 * again, and the new content replaces the old, which several tests use. Colours are 32-bit values
 * with alpha in the top byte, followed by red, green and blue. Where the order of the colours is
 * not part of the promise, the tests sort them or compare sets.
 */
#include "WicTest.h"

#include "support/PalettelessSource.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

class PaletteTest : public WicTest {
protected:
    // The fields start as FALSE so that a query that fails without writing leaves a defined value.
    struct Traits {
        BOOL blackWhite = FALSE;
        BOOL gray = FALSE;
        BOOL alpha = FALSE;
    };

    // Needs an initialised palette, since the three queries fail on one that is not. It uses
    // EXPECT because the ASSERT macros of GoogleTest return without a value and so cannot be used
    // in a function that returns one.
    static Traits TraitsOf(IWICPalette* palette)
    {
        Traits traits;
        EXPECT_EQ(palette->IsBlackWhite(&traits.blackWhite), S_OK);
        EXPECT_EQ(palette->IsGrayscale(&traits.gray), S_OK);
        EXPECT_EQ(palette->HasAlpha(&traits.alpha), S_OK);
        return traits;
    }

    // A 32bppBGRA bitmap holding the given pixels in one row.
    Owned<IWICBitmap> RowBitmap(std::vector<WICColor> pixels)
    {
        Owned<IWICBitmap> bitmap;
        // With a single row, the stride and the buffer size are the same number: 5 pixels give 20
        // bytes for both. A WICColor lies in little-endian memory as blue, green, red, alpha,
        // which is just the 32bppBGRA layout, so the vector can be handed over as it is. It is
        // gone once this returns, so the tests rely on the bitmap having copied the bytes.
        const UINT bytes = static_cast<UINT>(pixels.size() * 4);
        EXPECT_EQ(Factory()->CreateBitmapFromMemory(static_cast<UINT>(pixels.size()), 1, GUID_WICPixelFormat32bppBGRA, bytes,
                                                    bytes, reinterpret_cast<BYTE*>(pixels.data()), bitmap.out()),
                  S_OK);
        return bitmap;
    }
};

constexpr WICColor black = 0xFF000000u;
constexpr WICColor white = 0xFFFFFFFFu;
// The colour bits are zero too, so a pixel such as 0x00123456 is fully transparent without being
// equal to this.
constexpr WICColor transparent = 0x00000000u;

TEST_F(PaletteTest, PredefinedPalettesHaveTheirPublishedSizesAndTraits)
{
    const struct {
        WICBitmapPaletteType type;
        UINT count;
        // Black and white also counts as gray, so FixedBW expects both traits. The gray ramps
        // contain black and white as well but have further levels, so they expect gray alone.
        BOOL blackWhite;
        BOOL gray;
    } cases[] = {
        {WICBitmapPaletteTypeFixedBW, 2, TRUE, TRUE},
        {WICBitmapPaletteTypeFixedHalftone8, 16, FALSE, FALSE},
        {WICBitmapPaletteTypeFixedHalftone27, 35, FALSE, FALSE},
        {WICBitmapPaletteTypeFixedHalftone64, 72, FALSE, FALSE},
        {WICBitmapPaletteTypeFixedHalftone125, 133, FALSE, FALSE},
        {WICBitmapPaletteTypeFixedHalftone216, 224, FALSE, FALSE},
        {WICBitmapPaletteTypeFixedHalftone252, 252, FALSE, FALSE},
        {WICBitmapPaletteTypeFixedHalftone256, 256, FALSE, FALSE},
        {WICBitmapPaletteTypeFixedGray4, 4, FALSE, TRUE},
        {WICBitmapPaletteTypeFixedGray16, 16, FALSE, TRUE},
        {WICBitmapPaletteTypeFixedGray256, 256, FALSE, TRUE},
    };
    for (const auto& c : cases) {
        const Owned<IWICPalette> palette = MakePalette();
        ASSERT_EQ(palette->InitializePredefined(c.type, FALSE), S_OK) << c.type;
        WICBitmapPaletteType type{};
        EXPECT_EQ(palette->GetType(&type), S_OK);
        EXPECT_EQ(type, c.type);
        const std::vector<WICColor> colors = ColoursOf(palette.get());
        EXPECT_EQ(colors.size(), c.count) << c.type;
        // A set drops repeated values, so equal sizes mean that no colour occurs twice.
        EXPECT_EQ(std::set<WICColor>(colors.begin(), colors.end()).size(), colors.size()) << c.type << " has duplicates";
        // The shift leaves the alpha byte, which must be 0xFF throughout. The alpha trait checked
        // below has to agree with this.
        EXPECT_TRUE(std::all_of(colors.begin(), colors.end(), [](WICColor color) { return color >> 24 == 0xFF; })) << c.type;
        EXPECT_NE(std::find(colors.begin(), colors.end(), black), colors.end()) << c.type;
        EXPECT_NE(std::find(colors.begin(), colors.end(), white), colors.end()) << c.type;
        const Traits traits = TraitsOf(palette.get());
        EXPECT_EQ(traits.blackWhite, c.blackWhite) << c.type;
        EXPECT_EQ(traits.gray, c.gray) << c.type;
        EXPECT_EQ(traits.alpha, FALSE) << c.type;
    }
}

TEST_F(PaletteTest, GrayPalettesAreEvenRamps)
{
    const Owned<IWICPalette> palette = MakePalette();
    ASSERT_EQ(palette->InitializePredefined(WICBitmapPaletteTypeFixedGray4, FALSE), S_OK);
    // Four levels are 255 / 3 = 85, or 0x55, apart. The vectors are compared in order, so the ramp
    // must also run from dark to light.
    EXPECT_EQ(ColoursOf(palette.get()), (std::vector<WICColor>{black, 0xFF555555u, 0xFFAAAAAAu, white}));
    ASSERT_EQ(palette->InitializePredefined(WICBitmapPaletteTypeFixedBW, FALSE), S_OK);
    // Two entries and not six: filling the same palette again replaces the earlier ramp.
    EXPECT_EQ(ColoursOf(palette.get()), (std::vector<WICColor>{black, white}));
}

TEST_F(PaletteTest, ATransparentColourIsAddedOrTakesTheLastPlaceOfAFullPalette)
{
    const struct {
        WICBitmapPaletteType type;
        // Black and white grows from 2 to 3 and Halftone27 from 35 to 36. The two palettes that
        // already hold 256 colours stay at 256, because the transparent colour overwrites their
        // last entry.
        UINT count;
    } cases[] = {
        {WICBitmapPaletteTypeFixedBW, 3},
        {WICBitmapPaletteTypeFixedHalftone27, 36},
        {WICBitmapPaletteTypeFixedHalftone256, 256},
        {WICBitmapPaletteTypeFixedGray256, 256},
    };
    for (const auto& c : cases) {
        const Owned<IWICPalette> palette = MakePalette();
        ASSERT_EQ(palette->InitializePredefined(c.type, TRUE), S_OK);
        const std::vector<WICColor> colors = ColoursOf(palette.get());
        EXPECT_EQ(colors.size(), c.count) << c.type;
        EXPECT_EQ(colors.back(), transparent) << c.type;
        const Traits traits = TraitsOf(palette.get());
        EXPECT_EQ(traits.alpha, TRUE) << c.type;
        // The added entry is neither black nor white, so even FixedBW loses this trait.
        EXPECT_EQ(traits.blackWhite, FALSE) << c.type;
    }
}

TEST_F(PaletteTest, OnlyFixedTypesArePredefined)
{
    const Owned<IWICPalette> palette = MakePalette();
    // Custom and median cut palettes depend on data from the caller, so they cannot be made from a
    // type alone. The value 13 is one past the last fixed type.
    for (const auto type : {WICBitmapPaletteTypeCustom, WICBitmapPaletteTypeMedianCut, static_cast<WICBitmapPaletteType>(13)})
        EXPECT_EQ(palette->InitializePredefined(type, FALSE), E_INVALIDARG) << type;
}

TEST_F(PaletteTest, AnUninitialisedPaletteAnswersNoQuery)
{
    // Fresh from the factory and not yet filled. This differs from a palette filled with zero
    // colours, which counts as initialised.
    const Owned<IWICPalette> palette = MakePalette();
    WICBitmapPaletteType type{};
    UINT count = 0;
    WICColor colors[4];
    BOOL answer = FALSE;
    EXPECT_EQ(palette->GetType(&type), WINCODEC_ERR_PALETTEUNAVAILABLE);
    EXPECT_EQ(palette->GetColorCount(&count), WINCODEC_ERR_PALETTEUNAVAILABLE);
    EXPECT_EQ(palette->GetColors(4, colors, &count), WINCODEC_ERR_PALETTEUNAVAILABLE);
    EXPECT_EQ(palette->IsBlackWhite(&answer), WINCODEC_ERR_PALETTEUNAVAILABLE);
    EXPECT_EQ(palette->IsGrayscale(&answer), WINCODEC_ERR_PALETTEUNAVAILABLE);
    EXPECT_EQ(palette->HasAlpha(&answer), WINCODEC_ERR_PALETTEUNAVAILABLE);
}

TEST_F(PaletteTest, CustomPalettesKeepTheCallersColours)
{
    const Owned<IWICPalette> palette = MakePalette();
    std::vector<WICColor> colors = {0xFF102030u, 0x80FFFFFFu, white};
    ASSERT_EQ(palette->InitializeCustom(colors.data(), 3), S_OK);
    // Changing the array after the call must not reach the palette, which shows that it keeps its
    // own copy.
    colors[0] = 0;
    EXPECT_EQ(ColoursOf(palette.get()), (std::vector<WICColor>{0xFF102030u, 0x80FFFFFFu, white}));
    WICBitmapPaletteType type{};
    EXPECT_EQ(palette->GetType(&type), S_OK);
    EXPECT_EQ(type, WICBitmapPaletteTypeCustom);
    // One entry with an alpha of 0x80 is enough to set the trait.
    EXPECT_EQ(TraitsOf(palette.get()).alpha, TRUE);

    std::vector<WICColor> many(257, black);
    // The limit is 256 colours. The pointer is valid here, so the count alone causes the refusal.
    EXPECT_EQ(palette->InitializeCustom(many.data(), 257), E_INVALIDARG);
    EXPECT_EQ(palette->InitializeCustom(nullptr, 2), E_INVALIDARG);
    EXPECT_EQ(palette->InitializeCustom(many.data(), 256), S_OK);
    // A null array is accepted when the count is zero. The result is an empty palette, replacing
    // the 256 colours set just before.
    EXPECT_EQ(palette->InitializeCustom(nullptr, 0), S_OK);
    EXPECT_TRUE(ColoursOf(palette.get()).empty());
}

TEST_F(PaletteTest, GetColorsFillsOnlyTheCallersBuffer)
{
    const Owned<IWICPalette> palette = MakePalette();
    ASSERT_EQ(palette->InitializePredefined(WICBitmapPaletteTypeFixedGray16, FALSE), S_OK);
    // One entry more than the call is told about. The value 1 is not a colour of the palette, so a
    // write past the fourth entry would show.
    WICColor colors[5] = {1, 1, 1, 1, 1};
    UINT actual = 0;
    ASSERT_EQ(palette->GetColors(4, colors, &actual), S_OK);
    // The number of colours copied, limited by the buffer, and not the 16 that the palette holds.
    EXPECT_EQ(actual, 4u);
    // Sixteen levels are 255 / 15 = 17, or 0x11, apart, so index 3 is 0x33.
    EXPECT_EQ(colors[3], 0xFF333333u);
    EXPECT_EQ(colors[4], 1u);
    // The two null pointers give different codes: a missing colour buffer is an invalid argument,
    // a missing count is a null out pointer.
    EXPECT_EQ(palette->GetColors(4, nullptr, &actual), E_INVALIDARG);
    EXPECT_EQ(palette->GetColors(4, colors, nullptr), E_POINTER);
}

TEST_F(PaletteTest, FromPaletteCopiesTypeAndColours)
{
    const Owned<IWICPalette> source = MakePalette();
    // Halftone64 has 72 colours and the transparent one makes 73, the size expected again after
    // the self-copy below.
    ASSERT_EQ(source->InitializePredefined(WICBitmapPaletteTypeFixedHalftone64, TRUE), S_OK);
    const Owned<IWICPalette> copy = MakePalette();
    ASSERT_EQ(copy->InitializeFromPalette(source.get()), S_OK);
    WICBitmapPaletteType type{};
    EXPECT_EQ(copy->GetType(&type), S_OK);
    EXPECT_EQ(type, WICBitmapPaletteTypeFixedHalftone64);
    EXPECT_EQ(ColoursOf(copy.get()), ColoursOf(source.get()));
    // Source and target are the same object here, so clearing the target before reading the source
    // would lose the colours.
    EXPECT_EQ(copy->InitializeFromPalette(copy.get()), S_OK);
    EXPECT_EQ(ColoursOf(copy.get()).size(), 73u);
    EXPECT_EQ(copy->InitializeFromPalette(nullptr), E_INVALIDARG);
    const Owned<IWICPalette> empty = MakePalette();
    // A source that was never filled reports the same error as a query on it would.
    EXPECT_EQ(copy->InitializeFromPalette(empty.get()), WINCODEC_ERR_PALETTEUNAVAILABLE);
}

TEST_F(PaletteTest, FromBitmapKeepsFewColoursExactly)
{
    // Five pixels but three distinct colours, well below the limit of 8, so nothing has to be
    // merged.
    const Owned<IWICBitmap> bitmap = RowBitmap({0xFFFF0000u, 0xFF00FF00u, 0xFFFF0000u, 0xFF0000FFu, 0xFF00FF00u});
    const Owned<IWICPalette> palette = MakePalette();
    ASSERT_EQ(palette->InitializeFromBitmap(bitmap.get(), 8, FALSE), S_OK);
    const std::vector<WICColor> colors = ColoursOf(palette.get());
    EXPECT_EQ(std::set<WICColor>(colors.begin(), colors.end()), (std::set<WICColor>{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu}));
    WICBitmapPaletteType type{};
    EXPECT_EQ(palette->GetType(&type), S_OK);
    // The type tells how the palette was made, so it is median cut even when no colour had to be
    // reduced.
    EXPECT_EQ(type, WICBitmapPaletteTypeMedianCut);
}

TEST_F(PaletteTest, FromBitmapQuantisesClustersToOneColourEach)
{
    // Four reds and three blues, each with small deviations, so a limit of 2 should yield one
    // colour for each group.
    const Owned<IWICBitmap> bitmap =
        RowBitmap({0xFFF00000u, 0xFFFF0000u, 0xFFE81008u, 0xFF0000F0u, 0xFF0000FFu, 0xFF0810E8u, 0xFFF80808u});
    const Owned<IWICPalette> palette = MakePalette();
    ASSERT_EQ(palette->InitializeFromBitmap(bitmap.get(), 2, FALSE), S_OK);
    std::vector<WICColor> colors = ColoursOf(palette.get());
    ASSERT_EQ(colors.size(), 2u);
    // The alpha bytes are equal and red is the next byte, so the blue entry sorts first.
    std::sort(colors.begin(), colors.end());
    const auto red = [](WICColor c) { return (c >> 16) & 0xFF; };
    const auto blue = [](WICColor c) { return c & 0xFF; };
    // Within each group the strong channel is at least 0xE8 and the opposite one at most 0x08. Any
    // average or member of one group meets these bounds, while a mixture of red and blue does not.
    EXPECT_GT(blue(colors[0]), 0xE0u);
    EXPECT_LT(red(colors[0]), 0x10u);
    EXPECT_GT(red(colors[1]), 0xE0u);
    EXPECT_LT(blue(colors[1]), 0x10u);
}

TEST_F(PaletteTest, FromBitmapWithTransparencyEndsWithTheTransparentColour)
{
    const Owned<IWICBitmap> bitmap = RowBitmap({0x00123456u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu});
    const Owned<IWICPalette> palette = MakePalette();
    // The transparent entry counts towards the limit of 3, so two places remain for three opaque
    // colours.
    ASSERT_EQ(palette->InitializeFromBitmap(bitmap.get(), 3, TRUE), S_OK);
    const std::vector<WICColor> colors = ColoursOf(palette.get());
    ASSERT_EQ(colors.size(), 3u);
    // The entry is plain zero and not the 0x00123456 of the source pixel.
    EXPECT_EQ(colors.back(), transparent);
    EXPECT_EQ(TraitsOf(palette.get()).alpha, TRUE);

    // With a limit of 1 the transparent entry takes the only place and no opaque colour is kept.
    ASSERT_EQ(palette->InitializeFromBitmap(bitmap.get(), 1, TRUE), S_OK);
    EXPECT_EQ(ColoursOf(palette.get()), std::vector<WICColor>{transparent});
}

TEST_F(PaletteTest, FromBitmapReadsIndexedAndGrayBitmaps)
{
    const Owned<IWICBitmap> indexed = MakeBitmap(4, 1, GUID_WICPixelFormat2bppIndexed);
    const Owned<IWICPalette> gray = MakePalette();
    ASSERT_EQ(gray->InitializePredefined(WICBitmapPaletteTypeFixedGray4, FALSE), S_OK);
    // The indices have no colours of their own, so the palette must be attached before the bitmap
    // is quantised.
    ASSERT_EQ(indexed->SetPalette(gray.get()), S_OK);
    {
        // The scope ends the write lock before the bitmap is read below, because reading is
        // refused while a write lock is held.
        Owned<IWICBitmapLock> lock;
        ASSERT_EQ(indexed->Lock(nullptr, WICBitmapLockWrite, lock.out()), S_OK);
        // In binary 00 01 10 11, with the leftmost pixel in the highest two bits.
        DataOf(lock.get()).data[0] = 0x1B; // indices 0, 1, 2, 3
    }
    const Owned<IWICPalette> palette = MakePalette();
    ASSERT_EQ(palette->InitializeFromBitmap(indexed.get(), 16, FALSE), S_OK);
    std::vector<WICColor> colors = ColoursOf(palette.get());
    std::sort(colors.begin(), colors.end());
    // The predefined ramp is already in ascending order, so sorting one side is enough.
    EXPECT_EQ(colors, ColoursOf(gray.get()));

    std::vector<BYTE> levels = {0x00, 0x80, 0xFF, 0x80};
    Owned<IWICBitmap> grayBitmap;
    ASSERT_EQ(Factory()->CreateBitmapFromMemory(4, 1, GUID_WICPixelFormat8bppGray, 4, 4, levels.data(), grayBitmap.out()), S_OK);
    ASSERT_EQ(palette->InitializeFromBitmap(grayBitmap.get(), 4, FALSE), S_OK);
    colors = ColoursOf(palette.get());
    std::sort(colors.begin(), colors.end());
    // Each level is repeated in red, green and blue with full alpha. The level 0x80 occurs twice
    // in the row but gives one entry.
    EXPECT_EQ(colors, (std::vector<WICColor>{black, 0xFF808080u, white}));
}

TEST_F(PaletteTest, FromBitmapReadsAnyPixelFormat)
{
    // One red and one blue pixel of four floats each, 32 bytes in all. The channels are exactly 0
    // or 1, which become 0x00 and 0xFF whatever transfer curve the conversion applies.
    std::vector<float> pixels = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f};
    Owned<IWICBitmap> floats;
    ASSERT_EQ(Factory()->CreateBitmapFromMemory(2, 1, GUID_WICPixelFormat128bppRGBAFloat, 32, 32,
                                                reinterpret_cast<BYTE*>(pixels.data()), floats.out()),
              S_OK);
    const Owned<IWICPalette> palette = MakePalette();
    ASSERT_EQ(palette->InitializeFromBitmap(floats.get(), 4, FALSE), S_OK);
    std::vector<WICColor> colors = ColoursOf(palette.get());
    std::sort(colors.begin(), colors.end());
    EXPECT_EQ(colors, (std::vector<WICColor>{0xFF0000FFu, 0xFFFF0000u}));
}

TEST_F(PaletteTest, FromBitmapRefusesBadArguments)
{
    const Owned<IWICBitmap> bitmap = RowBitmap({black});
    const Owned<IWICPalette> palette = MakePalette();
    // Each call has one bad argument. The accepted colour counts run from 1 to 256, so 0 and 257
    // are the nearest values outside.
    EXPECT_EQ(palette->InitializeFromBitmap(nullptr, 4, FALSE), E_INVALIDARG);
    EXPECT_EQ(palette->InitializeFromBitmap(bitmap.get(), 0, FALSE), E_INVALIDARG);
    EXPECT_EQ(palette->InitializeFromBitmap(bitmap.get(), 257, FALSE), E_INVALIDARG);
    // Indices without a palette have no colours to quantise.
    const Owned<IWICBitmap> indexed = MakeBitmap(2, 2, GUID_WICPixelFormat8bppIndexed);
    // Owned has no constructor from a raw pointer, so the new object is stored through out() and
    // released by the owner without an extra reference being taken.
    Owned<IWICBitmapSource> noPalette;
    *noPalette.out() = new Testing::PalettelessSource(indexed.get());
    EXPECT_EQ(palette->InitializeFromBitmap(noPalette.get(), 4, FALSE), WINCODEC_ERR_PALETTEUNAVAILABLE);
}

} // namespace
