#include "native/com/COMUtils.h"
#include "native/com/Subsystem.h"
#include "native/com/exceptions/com_runtime_error.h"

#include <standin/Diagnostics.h>

#include <gtest/gtest.h>

#include <objbase.h>

#include <string>

using Implementation::COM::COMUtils;
using Implementation::COM::Subsystem;
using Implementation::COM::Exceptions::com_runtime_error;

TEST(ComRuntimeError, ToWstringJoinsMessageAndLowercaseHexCode)
{
    struct Case {
        std::wstring message;
        HRESULT hr;
        std::wstring expected;
    };
    const Case cases[] = {
        {L"D2D::D2DFactory::CreateFactory failed", E_FAIL, L"D2D::D2DFactory::CreateFactory failedError code = 0x80004005"},
        {L"COM::Interface::QueryInterface failed", E_NOINTERFACE,
         L"COM::Interface::QueryInterface failedError code = 0x80004002"},
        {L"x", D2DERR_RECREATE_TARGET, L"xError code = 0x8899000c"},
        {L"", 0, L"Error code = 0x0"},
        {L"positive", 0x1a, L"positiveError code = 0x1a"},
    };
    for (const Case& c : cases) {
        const com_runtime_error error(c.message, c.hr);
        EXPECT_EQ(error.to_wstring(), c.expected);
        EXPECT_STREQ(error.what(), "");
        EXPECT_EQ(error.hresult(), c.hr);
    }
}

TEST(ComRuntimeError, NarrowMessageIsWhatAndWidenedInToWstring)
{
    const com_runtime_error error(std::string("GeometrySink::Close failed"), E_FAIL);
    EXPECT_STREQ(error.what(), "GeometrySink::Close failed");
    EXPECT_EQ(error.to_wstring(), L"GeometrySink::Close failedError code = 0x80004005");
}

TEST(ComRuntimeError, NarrowMessageIsWidenedInFull)
{
    const std::string message("before\0after\xe9", 13);
    const com_runtime_error error(message, E_FAIL);
    EXPECT_EQ(error.message(), std::wstring(L"before\0after\u00e9", 13));
    EXPECT_EQ(error.to_wstring(), std::wstring(L"before\0after\u00e9Error code = 0x80004005", 13 + 23));
}

TEST(ComRuntimeError, CopiesKeepEverything)
{
    const com_runtime_error original(std::string("narrow"), E_INVALIDARG);
    com_runtime_error copy(L"other", S_OK);
    copy = original;
    EXPECT_STREQ(copy.what(), "narrow");
    EXPECT_EQ(copy.to_wstring(), original.to_wstring());
}

TEST(COMUtils, CheckResultThrowsOnlyForFailures)
{
    const std::wstring built(L"Something failed");
    EXPECT_NO_THROW(COMUtils::CheckResult(S_OK, L"ok"));
    EXPECT_NO_THROW(COMUtils::CheckResult(S_FALSE, built));
    // Both forms of the text: a fixed literal and a string built by the caller.
    for (const auto& check : {+[](const std::wstring& text) { COMUtils::CheckResult(E_OUTOFMEMORY, text); },
                              +[](const std::wstring& text) { COMUtils::CheckResult(E_OUTOFMEMORY, text.c_str()); }}) {
        try {
            check(built);
            ADD_FAILURE() << "no error";
        } catch (const com_runtime_error& error) {
            EXPECT_EQ(error.to_wstring(), L"Something failedError code = 0x8007000e");
        }
    }
}

// The flag is process-wide: one test covers the failure, the success and the later calls.
TEST(Subsystem, InitialisesOnceAndThrowsOnFailure)
{
    StandIn::Diagnostics::FailNext("CoInitializeEx", RPC_E_CHANGED_MODE);
    try {
        Subsystem::Initialze(COINIT_MULTITHREADED);
        FAIL() << "no error";
    } catch (const com_runtime_error& error) {
        EXPECT_EQ(error.to_wstring(), L"COMSubsystem::Initialize failedError code = 0x80010106");
    }
    Subsystem::Initialze(COINIT_MULTITHREADED);
    // Further calls reach nothing: an injected failure would otherwise surface.
    StandIn::Diagnostics::FailNext("CoInitializeEx", E_FAIL);
    EXPECT_NO_THROW(Subsystem::Initialze(COINIT_MULTITHREADED));
    StandIn::Diagnostics::ClearFaults();
    CoUninitialize();
}
