// TextRenderer holds one reference to a caller's renderer callbacks and gives it back once.
#include "native/directwrite/TextRenderer.h"

#include "support/DWriteMocks.h"

#include <gtest/gtest.h>

using Implementation::COM::Interface;
using Implementation::DirectWrite::TextRenderer;

TEST(TextRenderer, AdoptsSharesAndReleasesItsRendererOnce)
{
    testing::StrictMock<Testing::MockTextRenderer> callbacks;
    {
        const TextRenderer adopted(&callbacks);
        EXPECT_EQ(adopted.typed_interface(), &callbacks);
        {
            const Interface<IDWriteTextRenderer> holder(adopted.GetInterface());
            const TextRenderer shared(holder);
            TextRenderer assigned;
            assigned = shared;
            EXPECT_EQ(callbacks.references, 4);
        }
        EXPECT_EQ(callbacks.references, 1);
    }
    EXPECT_EQ(callbacks.references, 0);
    EXPECT_EQ(callbacks.releases, 4);
}
