// List<T>: adding, checked indexing, membership and iteration.
#include "Lifetime.h"

#include "support/ManagedFailure.h"

#include <System/ArgumentOutOfRangeException.h>
#include <System/Collections/Generic/List.h>
#include <System/String.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using System::gcnew;
using System::ref;
using System::Collections::Generic::List;

TEST(List, AddIndexAndClear)
{
    auto list = gcnew<List<System::String>>();
    EXPECT_EQ(list->get_Count(), 0);
    list->Add(u"a");
    list->Add(System::String());
    list->Add(u"c");
    EXPECT_EQ(list->get_Count(), 3);
    EXPECT_EQ(list->get_Item(0), u"a");
    EXPECT_TRUE(list->get_Item(1) == nullptr);
    list->set_Item(1, u"b");
    list[2] = u"z";
    std::vector<std::u16string> items;
    for (const auto& item : list) {
        items.push_back(item.u16());
    }
    EXPECT_EQ(items, (std::vector<std::u16string>{u"a", u"b", u"z"}));
    list->Clear();
    EXPECT_EQ(list->get_Count(), 0);
    EXPECT_EQ(list->begin(), list->end());
}

TEST(List, IndexOutsideTheListThrows)
{
    auto list = gcnew<List<int>>();
    list->Add(1);
    const std::function<void()> accesses[] = {
        [&] { list->get_Item(1); },
        [&] { list->get_Item(-1); },
        [&] { list->set_Item(1, 0); },
        [&] { list[5] = 0; },
        [] { gcnew<List<int>>()->get_Item(0); },
    };
    for (const auto& access : accesses) {
        Testing::ExpectArgumentFailure<System::ArgumentOutOfRangeException>(
            access,
            u"Index was out of range. Must be non-negative and less than the size of the collection. "
            u"(Parameter 'index')",
            u"index");
    }
}

TEST(List, ContainsComparesValuesAndHandleIdentity)
{
    auto numbers = gcnew<List<int>>();
    numbers->Add(4);
    EXPECT_TRUE(numbers->Contains(4));
    EXPECT_FALSE(numbers->Contains(5));

    auto strings = gcnew<List<System::String>>();
    strings->Add(System::String(std::u16string(u"text")));
    EXPECT_TRUE(strings->Contains(u"text"));
    EXPECT_FALSE(strings->Contains(System::String()));

    LifetimeTests::Journal journal;
    auto shape = gcnew<LifetimeTests::Tracked>(journal, "A");
    auto lookAlike = gcnew<LifetimeTests::Tracked>(journal, "A");
    auto shapes = gcnew<List<ref<LifetimeTests::IShape>>>();
    shapes->Add(shape);
    EXPECT_TRUE(shapes->Contains(shape));
    EXPECT_FALSE(shapes->Contains(lookAlike));
    EXPECT_FALSE(shapes->Contains(nullptr));
}

} // namespace
