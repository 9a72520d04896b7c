#include "DecodeMocks.h"

#include "native/wic/BitmapFrameDecode.h"

#include "support/ComFailure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>

using Implementation::COM::Interface;
using Implementation::WIC::BitmapFrameDecode;
using testing::_;
using testing::DoAll;
using Testing::ExpectComFailure;
using testing::NotNull;
using testing::Return;
using testing::SetArgPointee;
using testing::StrictMock;

TEST(BitmapFrameDecode, CopiesAndAssignmentsShareTheFrame)
{
    Testing::MockBitmapFrameDecode first;
    Testing::MockBitmapFrameDecode second;
    {
        const BitmapFrameDecode a{Interface<IWICBitmapFrameDecode>(&first)};
        EXPECT_EQ(first.references, 1);
        const BitmapFrameDecode copy(a);
        EXPECT_EQ(first.references, 2);
        BitmapFrameDecode b{Interface<IWICBitmapFrameDecode>(&second)};
        b = a;
        EXPECT_EQ(b.GetInterface().get(), &first);
        EXPECT_EQ(first.references, 3);
        EXPECT_EQ(second.references, 0);
    }
    EXPECT_EQ(first.references, 0);
}

TEST(BitmapFrameDecode, EachOperationCallsTheFrameAndThrowsItsTextWithTheCode)
{
    StrictMock<Testing::MockBitmapFrameDecode> platform;
    {
        const BitmapFrameDecode frame{Interface<IWICBitmapFrameDecode>(&platform)};
        EXPECT_CALL(platform, GetMetadataQueryReader(NotNull())).WillOnce(Return(WINCODEC_ERR_UNSUPPORTEDOPERATION));
        ExpectComFailure([&] { frame.GetMetadataQueryReader(); }, L"BitmapFrameDecode::GetMetadataQueryReader failed",
                         WINCODEC_ERR_UNSUPPORTEDOPERATION);
        EXPECT_CALL(platform, GetThumbnail(NotNull())).WillOnce(Return(WINCODEC_ERR_CODECNOTHUMBNAIL));
        ExpectComFailure([&] { frame.GetThumbnail(); }, L"BitmapFrameDecode::GetThumbnail failed",
                         WINCODEC_ERR_CODECNOTHUMBNAIL);

        Testing::MockBitmapSource thumbnail;
        Testing::MockMetadataQueryWriter reader;
        EXPECT_CALL(platform, GetThumbnail(_)).WillOnce(DoAll(SetArgPointee<0>(&thumbnail), Return(S_OK)));
        EXPECT_CALL(platform, GetMetadataQueryReader(_)).WillOnce(DoAll(SetArgPointee<0>(&reader), Return(S_OK)));
        {
            const Interface<IWICBitmapSource> gotThumbnail = frame.GetThumbnail();
            const Interface<IWICMetadataQueryReader> gotReader = frame.GetMetadataQueryReader();
            EXPECT_EQ(gotThumbnail.get(), &thumbnail);
            EXPECT_EQ(gotReader.get(), &reader);
            EXPECT_EQ(thumbnail.references + reader.references, 2) << "no reference added";
        }
        EXPECT_EQ(thumbnail.references + reader.references, 0);
    }
    EXPECT_EQ(platform.references, 0);
}

TEST(BitmapFrameDecode, GetColorContextsAsksNothingAndLeavesTheListAlone)
{
    StrictMock<Testing::MockBitmapFrameDecode> platform;
    Testing::MockColorContext context;
    {
        const BitmapFrameDecode frame{Interface<IWICBitmapFrameDecode>(&platform)};
        std::list<Interface<IWICColorContext>> contexts;
        contexts.emplace_back(&context);
        EXPECT_EQ(frame.GetColorContexts(4, contexts), 0u);
        ASSERT_EQ(contexts.size(), 1u);
        EXPECT_EQ(contexts.front().get(), &context);
        EXPECT_EQ(context.references, 1);
    }
    EXPECT_EQ(context.references, 0);
    EXPECT_EQ(platform.references, 0);
}
