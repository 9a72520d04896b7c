#include "managed/utility/InteropMarshaller.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

using Nimbrel::Core::Graphics::DirectX::Utility::InteropMarshaller;

TEST(InteropMarshaller, ConvertToStdStringKeepsCodeUnits)
{
    EXPECT_EQ(InteropMarshaller::ConvertToStdString(System::String()), L"");
    EXPECT_EQ(InteropMarshaller::ConvertToStdString(System::String::Empty), L"");
    const std::u16string withNul(u"ab\0cd", 5);
    EXPECT_EQ(InteropMarshaller::ConvertToStdString(System::String(withNul)), std::wstring(L"ab\0cd", 5));
    // A surrogate pair stays two code units.
    EXPECT_EQ(InteropMarshaller::ConvertToStdString(System::String(u"\U0001F600")), std::wstring(L"\xD83D\xDE00"));
}

TEST(InteropMarshaller, ConvertAppendsInOrderAndNullBecomesEmpty)
{
    auto strings = System::gcnew<System::array<System::String>>(3);
    strings[0] = System::String(u"one");
    strings[2] = System::String(u"three");

    std::list<std::wstring> list{L"kept"};
    InteropMarshaller::Convert(strings, list);
    EXPECT_EQ(list, (std::list<std::wstring>{L"kept", L"one", L"", L"three"}));

    std::vector<std::wstring> vector;
    InteropMarshaller::Convert(strings, vector);
    EXPECT_EQ(vector, (std::vector<std::wstring>{L"one", L"", L"three"}));

    InteropMarshaller::Convert(System::gcnew<System::array<System::String>>(0), vector);
    EXPECT_EQ(vector.size(), 3u);
}

TEST(InteropMarshaller, ConvertOfANullArrayIsANullReference)
{
    std::list<std::wstring> list;
    EXPECT_THROW(InteropMarshaller::Convert(nullptr, list), System::NullReferenceException);
}

TEST(InteropMarshaller, ConvertToManagedStringIsTheInverse)
{
    const std::wstring wide(L"x\0y\xD83D\xDE00", 5);
    EXPECT_EQ(InteropMarshaller::ConvertToStdString(InteropMarshaller::ConvertToManagedString(wide)), wide);
}
