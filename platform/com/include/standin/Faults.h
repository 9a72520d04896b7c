// The stand-ins' side of fault injection: each method asks for its injected failure on entry.
#pragma once

#include <winerror.h>

#include <string_view>

namespace StandIn {

// Called by a stand-in method on entry: the injected failure of that method, else S_OK.
HRESULT TakeFault(std::string_view method);

} // namespace StandIn
