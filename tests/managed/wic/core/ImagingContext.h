// A graphics context initialised inside a COM apartment, and helpers for managed failures.
#pragma once

#include <Nimbrel.Core.Graphics.DirectX.h>

#include "support/ComApartment.h"

#include <gtest/gtest.h>

#include <string>

namespace Testing {

class ImagingContext : public ComTest {
protected:
    System::ref<Nimbrel::Core::Graphics::DirectX::D2DGraphicsContext> context =
        System::gcnew<Nimbrel::Core::Graphics::DirectX::D2DGraphicsContext>();

    void SetUp() override
    {
        context->InitializeContext(System::gcnew<Nimbrel::Core::Graphics::DirectX::Types::ExecutionControlContext>());
    }
    void TearDown() override { context->Dispose(); }
};

// The message of the InvalidOperationException the call throws, as UTF-8; empty when none is thrown.
template <class Call>
std::string InvalidOperationMessage(Call&& call)
{
    try {
        call();
    } catch (const System::InvalidOperationException& error) {
        return error.get_Message().ToUtf8();
    }
    ADD_FAILURE() << "no InvalidOperationException";
    return {};
}

} // namespace Testing
