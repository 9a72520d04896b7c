#include "native/com/ComObject.h"
#include "native/com/Interface.h"

#include "support/CountingUnknown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Implementation::COM::ComObject;
using Implementation::COM::Interface;
using Implementation::COM::Exceptions::com_runtime_error;
using Testing::CountingUnknown;
using Testing::ICountingBase;
using Testing::ICountingDerived;

TEST(Interface, AdoptsWithoutAddingAndReleasesOnce)
{
    CountingUnknown object;
    {
        Interface<ICountingDerived> holder(&object);
        EXPECT_EQ(object.addRefs, 0);
        EXPECT_TRUE(holder.has_com_pointer());
    }
    EXPECT_EQ(object.releases, 1);
    EXPECT_EQ(object.references, 0);
}

TEST(Interface, CopiesAndUpCastsOwnAReferenceEach)
{
    CountingUnknown object;
    {
        Interface<ICountingDerived> holder(&object);
        Interface<ICountingDerived> copy(holder);
        Interface<ICountingBase> base(holder);
        Interface<ICountingDerived> assigned;
        assigned = holder;
        EXPECT_EQ(object.addRefs, 3);
        EXPECT_EQ(base.get(), static_cast<ICountingBase*>(&object));
    }
    EXPECT_EQ(object.releases, 4);
    EXPECT_EQ(object.references, 0);
}

TEST(Interface, SetSharesTheNewPointerAndGivesBackTheOld)
{
    CountingUnknown first;
    CountingUnknown second;
    Interface<ICountingDerived> holder(&first);

    holder.set(&second);
    EXPECT_EQ(first.references, 0);
    EXPECT_EQ(second.references, 2); // the caller keeps its own

    holder.set(&second); // the same pointer again stays sound
    EXPECT_EQ(second.references, 2);

    holder.set(nullptr);
    EXPECT_FALSE(holder.has_com_pointer());
    EXPECT_EQ(second.references, 1);
}

TEST(Interface, SetOnAnEmptyHolderOnlyAddsTheReference)
{
    CountingUnknown object;
    Interface<ICountingDerived> holder;
    holder.set(&object);
    EXPECT_EQ(object.addRefs, 1);
    EXPECT_EQ(object.releases, 0);
    holder.release();
    EXPECT_EQ(object.references, 1);
}

TEST(Interface, AccessorsOfAnEmptyHolderGiveNullAndRaiseNothing)
{
    Interface<ICountingDerived> holder;
    EXPECT_EQ(holder.add_reference(), 0u);
    EXPECT_EQ(holder.checked_get(), nullptr);
    EXPECT_EQ(holder.get(), nullptr);
    EXPECT_EQ(holder.unchecked_get(), nullptr);
    EXPECT_EQ(&holder, nullptr);
    EXPECT_FALSE(holder.has_com_pointer());
    holder.release();
}

TEST(Interface, AddReferenceReturnsTheCountAndKeepsOneOwned)
{
    CountingUnknown object;
    {
        Interface<ICountingDerived> holder(&object);
        EXPECT_EQ(holder.add_reference(), 2u);
    }
    EXPECT_EQ(object.references, 1); // the extra reference is the caller's to give back
}

TEST(Interface, AddressOfGivesTheHeldPointerAndGetTypeReadsABase)
{
    CountingUnknown object;
    Interface<ICountingDerived> holder(&object);
    holder.add_reference(); // keep the fake alive past the holder
    EXPECT_EQ(&holder, static_cast<ICountingDerived*>(&object));
    EXPECT_EQ(holder.get_type<IUnknown>(), static_cast<IUnknown*>(&object));
}

TEST(Interface, GetPointerTurnsHoldersIntoRawPointers)
{
    CountingUnknown a;
    CountingUnknown b;
    const std::vector<Interface<ICountingDerived>> holders{Interface<ICountingDerived>(&a), Interface<ICountingDerived>(&b)};
    std::vector<ICountingDerived*> raw(holders.size());
    std::transform(holders.begin(), holders.end(), raw.begin(), &Interface<ICountingDerived>::GetPointer);
    EXPECT_EQ(raw[0], &a);
    EXPECT_EQ(raw[1], &b);
}

TEST(Interface, QueryInterfaceAdoptsTheAnswer)
{
    CountingUnknown object;
    {
        Interface<ICountingDerived> holder(&object);
        Interface<ICountingBase> base = holder.QueryInterface<ICountingBase>(Testing::IID_ICountingBase);
        EXPECT_EQ(object.references, 2);
    }
    EXPECT_EQ(object.references, 0);
}

TEST(Interface, FailedQueryInterfaceThrowsWithItsCode)
{
    CountingUnknown object;
    object.queryResult = E_NOINTERFACE;
    Interface<ICountingDerived> holder(&object);
    try {
        (void)holder.QueryInterface<ICountingBase>(Testing::IID_ICountingBase);
        FAIL() << "no error";
    } catch (const com_runtime_error& error) {
        EXPECT_EQ(error.to_wstring(), L"COM::Interface::QueryInterface failedError code = 0x80004002");
    }
    EXPECT_EQ(object.references, 1);
}

TEST(ComObject, SharesItsInterfaceOnCopyAndAssignment)
{
    CountingUnknown first;
    CountingUnknown second;
    {
        ComObject<ICountingDerived> adopted(&first);
        ComObject<ICountingDerived> copy(adopted);
        EXPECT_EQ(first.references, 2);

        ComObject<ICountingDerived> other(&second);
        copy = other;
        EXPECT_EQ(first.references, 1);
        EXPECT_EQ(second.references, 2);

        Interface<ICountingDerived> shared(adopted.GetInterface());
        ComObject<ICountingDerived> fromHolder(shared);
        EXPECT_EQ(first.references, 3);

        fromHolder.SetInterface(&second);
        EXPECT_EQ(second.references, 3);
    }
    EXPECT_EQ(first.references, 0);
    EXPECT_EQ(second.references, 0);
}
