// The calling thread's apartment, as the runtime's other parts see it.
#pragma once

namespace StandIn {

// Whether the calling thread has entered an apartment (CoInitializeEx) and not yet left it.
bool InApartment() noexcept;

} // namespace StandIn
