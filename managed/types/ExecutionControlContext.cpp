#include "ExecutionControlContext.h"

namespace Nimbrel::Core::Graphics::DirectX::Types {

ExecutionControlContext::ExecutionControlContext(bool multithreaded, std::uint32_t wicContextLevel,
                                                 System::Diagnostics::TraceLevel debugLevel)
    : ExecutionControlContext(multithreaded, true, wicContextLevel, debugLevel)
{
}

ExecutionControlContext::ExecutionControlContext(bool multithreaded, bool sharedDirectWrite,
                                                 std::uint32_t wicContextLevel,
                                                 System::Diagnostics::TraceLevel debugLevel)
    : m_d2dMultithreaded(multithreaded), m_d2dFactoryDebugLevel(debugLevel),
      m_useSharedDirectWriteFactory(sharedDirectWrite), m_wicFactoryContextLevel(wicContextLevel)
{
}

} // namespace Nimbrel::Core::Graphics::DirectX::Types
