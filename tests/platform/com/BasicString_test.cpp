#include <oleauto.h>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace {

// The byte length stored just before the first character.
UINT StoredByteLength(BSTR text)
{
    UINT bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<const char*>(text) - sizeof(UINT), sizeof bytes);
    return bytes;
}

TEST(BasicString, StoresTheByteLengthBeforeAndANulAfterTheCharacters)
{
    const struct {
        const OLECHAR* source;
        UINT length;
    } cases[] = {{L"", 0}, {L"x", 1}, {L"ImageQuality", 12}};
    for (const auto& c : cases) {
        BSTR text = SysAllocString(c.source);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(SysStringLen(text), c.length);
        EXPECT_EQ(StoredByteLength(text), c.length * sizeof(OLECHAR));
        EXPECT_EQ(std::wstring(text, c.length), c.source);
        EXPECT_EQ(text[c.length], L'\0');
        SysFreeString(text);
    }
}

TEST(BasicString, AGivenLengthKeepsEmbeddedNulsAndIgnoresTheRest)
{
    const OLECHAR source[] = L"ab\0cdef";
    BSTR text = SysAllocStringLen(source, 5);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 5u);
    EXPECT_EQ(std::wstring(text, 5), std::wstring(source, 5));
    EXPECT_EQ(text[5], L'\0');
    SysFreeString(text);
}

TEST(BasicString, WithoutASourceTheCharactersAreZero)
{
    BSTR text = SysAllocStringLen(nullptr, 3);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(SysStringLen(text), 3u);
    EXPECT_EQ(std::wstring(text, 4), std::wstring(4, L'\0'));
    SysFreeString(text);
}

TEST(BasicString, NullIsTheEmptyString)
{
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
}

TEST(BasicString, RefusesALengthWhoseByteCountOverflows)
{
    for (const UINT length : {std::numeric_limits<UINT>::max(), std::numeric_limits<UINT>::max() / UINT{sizeof(OLECHAR)} + 1})
        EXPECT_EQ(SysAllocStringLen(nullptr, length), nullptr) << length;
}

TEST(TaskMemory, AllocatesWritableMemoryThatFreeReturns)
{
    auto* block = static_cast<unsigned char*>(CoTaskMemAlloc(64));
    ASSERT_NE(block, nullptr);
    std::memset(block, 0xAB, 64);
    CoTaskMemFree(block);
    CoTaskMemFree(nullptr);
}

} // namespace
