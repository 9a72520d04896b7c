#include "managed/utility/NativeHandle.h"

#include <gtest/gtest.h>

using Nimbrel::Core::Graphics::DirectX::Utility::AdoptNative;
using Nimbrel::Core::Graphics::DirectX::Utility::NativeHandle;

namespace {

struct Counted {
    explicit Counted(int& deletions) : m_deletions(deletions) {}
    virtual ~Counted() { ++m_deletions; }
    int& m_deletions;
};

} // namespace

TEST(NativeHandle, DisposingTwiceDeletesOnce)
{
    int deletions = 0;
    auto handle = System::gcnew<NativeHandle<Counted>>(new Counted(deletions));
    handle->Dispose();
    handle->Dispose();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(handle->get_HandleAddress(), nullptr);
    handle = nullptr;
    EXPECT_EQ(deletions, 1); // not finalised after Dispose
}

TEST(NativeHandle, AHandleNeverDisposedDeletesWhenFinalised)
{
    int deletions = 0;
    {
        auto handle = System::gcnew<NativeHandle<Counted>>(new Counted(deletions));
        auto copy = handle;
        EXPECT_EQ(&copy->get_Handle(), handle->get_HandleAddress());
    }
    EXPECT_EQ(deletions, 1);
}

TEST(NativeHandle, ANullObjectOwnsNothing)
{
    auto handle = System::gcnew<NativeHandle<Counted>>(nullptr);
    EXPECT_NO_THROW(handle->Dispose());
}

TEST(NativeHandle, AdoptNativeHandsTheObjectOver)
{
    int deletions = 0;
    auto handle = AdoptNative(std::make_unique<Counted>(deletions));
    EXPECT_EQ(deletions, 0);
    handle->Dispose();
    EXPECT_EQ(deletions, 1);
}
