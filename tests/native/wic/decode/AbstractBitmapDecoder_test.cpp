/*
 * Checks the decoder wrapper against a strict mock of the platform decoder. The tests follow a
 * call from the wrapper to the platform and back: arguments go in, results or delivered objects
 * come out, and a failing HRESULT turns into an exception with the operation's text. They also
 * count references, since a wrapper shares the decoder it is given but takes over the objects the
 * platform delivers. The fixture gives up its decoder in TearDown so that the final count can be
 * read.
 */
#include "DecodeMocks.h"

#include "native/wic/AbstractBitmapDecoder.h"

#include "support/FailureCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>

using Implementation::COM::Interface;
using Implementation::WIC::AbstractBitmapDecoder;
using Implementation::WIC::BitmapFrameDecode;
using testing::_;
using testing::DoAll;
using testing::NotNull;
using testing::Return;
using testing::SetArgPointee;
using testing::StrictMock;

namespace {

// The members are public because the table's lambdas reach them through a reference to this base
// fixture. C++ denies a derived test class access to protected members through such a reference.
class AbstractBitmapDecoderTest : public testing::Test {
public: // the case tables reach the doubles
    // Strict, so a platform call that no test announced is a failure. This is what lets a test
    // show that an operation makes no call at all.
    StrictMock<Testing::MockBitmapDecoder> platform;
    // The temporary holder takes over the mock's starting reference, the wrapper adds its own, and
    // the temporary then releases. The wrapper is left with the only reference.
    AbstractBitmapDecoder decoder{Interface<IWICBitmapDecoder>(&platform)};

    void TearDown() override
    {
        // Assigning an empty wrapper releases the platform decoder now. The member itself is
        // destroyed only after TearDown, so without this step the count below would still be 1.
        decoder = AbstractBitmapDecoder();
        EXPECT_EQ(platform.references, 0) << "every reference the test handed over was given back";
    }
};

using FailureCase = Testing::FailureCase<AbstractBitmapDecoderTest>;

} // namespace

TEST(AbstractBitmapDecoder, ConstructionCopyAndAssignmentKeepTheOptionsAndOneReferenceEach)
{
    // On-demand metadata is the default when no option is given, both for an empty wrapper and for
    // one built from an interface alone.
    EXPECT_EQ(AbstractBitmapDecoder().GetOptions(), WICDecodeMetadataCacheOnDemand);
    EXPECT_FALSE(AbstractBitmapDecoder().GetInterface().has_com_pointer());
    EXPECT_EQ(AbstractBitmapDecoder(WICDecodeMetadataCacheOnLoad).GetOptions(), WICDecodeMetadataCacheOnLoad);

    Testing::MockBitmapDecoder first;
    Testing::MockBitmapDecoder second;
    {
        const Interface<IWICBitmapDecoder> firstHolder(&first);
        const Interface<IWICBitmapDecoder> secondHolder(&second);
        // The holder keeps its reference and the wrapper adds one, hence 2 for the first mock.
        const AbstractBitmapDecoder shared(firstHolder);
        EXPECT_EQ(shared.GetOptions(), WICDecodeMetadataCacheOnDemand);
        EXPECT_EQ(first.references, 2);

        const AbstractBitmapDecoder original(firstHolder, WICDecodeMetadataCacheOnLoad);
        // Counts for the first mock: holder 1, shared 2, original 3, copy 4. The copy carries over
        // the option as well as the pointer.
        const AbstractBitmapDecoder copy(original);
        EXPECT_EQ(copy.GetOptions(), WICDecodeMetadataCacheOnLoad);
        EXPECT_EQ(copy.GetInterface().get(), &first);
        EXPECT_EQ(first.references, 4);

        AbstractBitmapDecoder assigned(secondHolder);
        // Replaces both the interface and the option. The second mock drops from 2 to its holder's
        // 1, and the first rises from 4 to 5.
        assigned = original;
        EXPECT_EQ(assigned.GetOptions(), WICDecodeMetadataCacheOnLoad);
        EXPECT_EQ(assigned.GetInterface().get(), &first);
        EXPECT_EQ(first.references, 5);
        EXPECT_EQ(second.references, 1);
    }
    EXPECT_EQ(first.references, 0);
    EXPECT_EQ(second.references, 0);
}

TEST_F(AbstractBitmapDecoderTest, EachOperationMakesItsPlatformCallAndThrowsItsTextWithTheCode)
{
    // Each row has a name, a step that sets the expected platform call with the failing code, a
    // step that makes the wrapper call, and the text to be thrown. The lambdas capture nothing and
    // get the fixture as a parameter. NotNull checks that the wrapper really passes a place for
    // the result, and the GetFrame row also checks that the index 3 arrives unchanged.
    const FailureCase cases[] = {
        {"CopyPalette",
         [](AbstractBitmapDecoderTest& t, HRESULT hr) { EXPECT_CALL(t.platform, CopyPalette(NotNull())).WillOnce(Return(hr)); },
         [](AbstractBitmapDecoderTest& t) {
             // Declared before its holder, so the holder releases it while it still exists, also
             // when the exception leaves this lambda.
             Testing::MockPalette palette;
             Interface<IWICPalette> holder(&palette);
             t.decoder.CopyPalette(holder);
         },
         L"AbstractBitmapDecoder::CopyPalette failed"},
        {"GetContainerFormat",
         [](AbstractBitmapDecoderTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetContainerFormat(NotNull())).WillOnce(Return(hr)); },
         [](AbstractBitmapDecoderTest& t) { t.decoder.GetContainerFormat(); }, L"AbstractBitmapDecoder::GetContainerFormat failed"},
        {"GetDecoderInfo",
         [](AbstractBitmapDecoderTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetDecoderInfo(NotNull())).WillOnce(Return(hr)); },
         [](AbstractBitmapDecoderTest& t) { t.decoder.GetDecoderInfo(); }, L"AbstractBitmapDecoder::GetDecoderInfo failed"},
        {"GetFrame",
         [](AbstractBitmapDecoderTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetFrame(3u, NotNull())).WillOnce(Return(hr)); },
         [](AbstractBitmapDecoderTest& t) { t.decoder.GetFrame(3); }, L"AbstractBitmapDecoder::GetFrame failed"},
        {"GetFrameCount",
         [](AbstractBitmapDecoderTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetFrameCount(NotNull())).WillOnce(Return(hr)); },
         [](AbstractBitmapDecoderTest& t) { t.decoder.GetFrameCount(); }, L"AbstractBitmapDecoder::GetFrameCount failed"},
        {"GetMetadataQueryReader",
         [](AbstractBitmapDecoderTest& t, HRESULT hr) {
             EXPECT_CALL(t.platform, GetMetadataQueryReader(NotNull())).WillOnce(Return(hr));
         },
         [](AbstractBitmapDecoderTest& t) { t.decoder.GetMetadataQueryReader(); },
         L"AbstractBitmapDecoder::GetMetadataQueryReader failed"},
        {"GetPreview",
         [](AbstractBitmapDecoderTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetPreview(NotNull())).WillOnce(Return(hr)); },
         [](AbstractBitmapDecoderTest& t) { t.decoder.GetPreview(); }, L"AbstractBitmapDecoder::GetPreview failed"},
        {"GetThumbnail",
         [](AbstractBitmapDecoderTest& t, HRESULT hr) { EXPECT_CALL(t.platform, GetThumbnail(NotNull())).WillOnce(Return(hr)); },
         [](AbstractBitmapDecoderTest& t) { t.decoder.GetThumbnail(); }, L"AbstractBitmapDecoder::GetThumbnail failed"},
    };
    // One code is used for every row, although it speaks of a thumbnail. The wrapper must pass on
    // whatever HRESULT it receives rather than choose one to suit the operation.
    Testing::ExpectEachFailure(cases, *this, *this, platform, WINCODEC_ERR_CODECNOTHUMBNAIL);
}

TEST_F(AbstractBitmapDecoderTest, ResultsAreReturnedAndDeliveredObjectsAdopted)
{
    EXPECT_CALL(platform, GetContainerFormat(NotNull()))
        .WillOnce(DoAll(SetArgPointee<0>(GUID_ContainerFormatGif), Return(S_OK)));
    EXPECT_EQ(decoder.GetContainerFormat(), GUID_ContainerFormatGif);
    EXPECT_CALL(platform, GetFrameCount(NotNull())).WillOnce(DoAll(SetArgPointee<0>(7u), Return(S_OK)));
    EXPECT_EQ(decoder.GetFrameCount(), 7u);

    Testing::MockPalette palette;
    {
        Interface<IWICPalette> holder(&palette);
        // Here the palette is an input: the platform must get the very object inside the holder,
        // and the count stays at 1 because the call neither keeps nor releases it.
        EXPECT_CALL(platform, CopyPalette(&palette)).WillOnce(Return(S_OK));
        decoder.CopyPalette(holder);
        EXPECT_EQ(palette.references, 1);
    }

    Testing::MockBitmapSource preview;
    Testing::MockBitmapSource thumbnail;
    // A query writer is also a query reader, since IWICMetadataQueryWriter derives from
    // IWICMetadataQueryReader, so this mock can be delivered as the reader.
    Testing::MockMetadataQueryWriter reader;
    EXPECT_CALL(platform, GetPreview(_)).WillOnce(DoAll(SetArgPointee<0>(&preview), Return(S_OK)));
    EXPECT_CALL(platform, GetThumbnail(_)).WillOnce(DoAll(SetArgPointee<0>(&thumbnail), Return(S_OK)));
    EXPECT_CALL(platform, GetMetadataQueryReader(_)).WillOnce(DoAll(SetArgPointee<0>(&reader), Return(S_OK)));
    {
        const Interface<IWICBitmapSource> gotPreview = decoder.GetPreview();
        const Interface<IWICBitmapSource> gotThumbnail = decoder.GetThumbnail();
        const Interface<IWICMetadataQueryReader> gotReader = decoder.GetMetadataQueryReader();
        EXPECT_EQ(gotPreview.get(), &preview);
        EXPECT_EQ(gotThumbnail.get(), &thumbnail);
        EXPECT_EQ(gotReader.get(), &reader);
        // Three objects with one reference each. The returned holders took over the delivered
        // references, so the sum falls to 0 when they end.
        EXPECT_EQ(preview.references + thumbnail.references + reader.references, 3) << "no reference added";
    }
    EXPECT_EQ(preview.references + thumbnail.references + reader.references, 0);
}

TEST_F(AbstractBitmapDecoderTest, TheFrameWrapperHoldsTheOnlyReference)
{
    // The raw frame arrives with one reference, held by a temporary. The wrapper adds its own,
    // making 2, and the temporary's release brings it back to 1. Equal numbers of AddRef and
    // Release calls confirm that path.
    Testing::MockBitmapFrameDecode frame;
    EXPECT_CALL(platform, GetFrame(2u, _)).WillOnce(DoAll(SetArgPointee<1>(&frame), Return(S_OK)));
    {
        const BitmapFrameDecode wrapper = decoder.GetFrame(2);
        EXPECT_EQ(wrapper.GetInterface().get(), &frame);
        EXPECT_EQ(frame.references, 1);
        EXPECT_EQ(frame.addRefs, frame.releases) << "the temporary's reference was given back";
    }
    EXPECT_EQ(frame.references, 0);
}

// The wrapper answers 0 by itself. No expectation is set, so any call to the strict platform mock
// would fail the test.
TEST_F(AbstractBitmapDecoderTest, GetColorContextsAsksNothingAndLeavesTheListAlone)
{
    Testing::MockColorContext context;
    std::list<Interface<IWICColorContext>> contexts;
    // Built from the raw pointer, the list entry takes over the context's starting reference. The
    // count must still be 1 afterwards, with the same single entry in the list.
    contexts.emplace_back(&context);
    EXPECT_EQ(decoder.GetColorContexts(contexts), 0u);
    ASSERT_EQ(contexts.size(), 1u);
    EXPECT_EQ(contexts.front().get(), &context);
    EXPECT_EQ(context.references, 1);
    contexts.clear();
}
