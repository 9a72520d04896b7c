// Types::ExecutionControlContext: the options InitializeContext reads.
#pragma once

#include <System/Diagnostics/TraceLevel.h>
#include <System/IDisposable.h>
#include <System/Object.h>

#include <cstdint>

namespace Nimbrel::Core::Graphics::DirectX::Types {

class ExecutionControlContext final : public System::Object, public System::IDisposable {
public:
    // Single-threaded Direct2D, debug level Off, shared DirectWrite factory, imaging class context 1.
    ExecutionControlContext() = default;
    // The given values with a shared DirectWrite factory.
    ExecutionControlContext(bool multithreaded, std::uint32_t wicContextLevel, System::Diagnostics::TraceLevel debugLevel);
    ExecutionControlContext(bool multithreaded, bool sharedDirectWrite, std::uint32_t wicContextLevel,
                            System::Diagnostics::TraceLevel debugLevel);

    // Create the Direct2D factory in its multi-threaded mode.
    bool get_UseD2DMultiThreaded() const noexcept { return m_d2dMultithreaded; }
    void set_UseD2DMultiThreaded(bool value) noexcept { m_d2dMultithreaded = value; }
    // Create the DirectWrite factory shared (true) or isolated (false).
    bool get_UseSharedDirectWriteFactory() const noexcept { return m_useSharedDirectWriteFactory; }
    void set_UseSharedDirectWriteFactory(bool value) noexcept { m_useSharedDirectWriteFactory = value; }
    // The COM class context of the imaging factory.
    std::uint32_t get_WICFactoryContextLevel() const noexcept { return m_wicFactoryContextLevel; }
    void set_WICFactoryContextLevel(std::uint32_t value) noexcept { m_wicFactoryContextLevel = value; }
    // The Direct2D debug level wanted.
    System::Diagnostics::TraceLevel get_DebugLevel() const noexcept { return m_d2dFactoryDebugLevel; }
    void set_DebugLevel(System::Diagnostics::TraceLevel value) noexcept { m_d2dFactoryDebugLevel = value; }

    // Nothing to release.
    void Dispose() override {}

private:
    bool m_d2dMultithreaded = false;
    System::Diagnostics::TraceLevel m_d2dFactoryDebugLevel = System::Diagnostics::TraceLevel::Off;
    bool m_useSharedDirectWriteFactory = true;
    std::uint32_t m_wicFactoryContextLevel = 1;
};

} // namespace Nimbrel::Core::Graphics::DirectX::Types
