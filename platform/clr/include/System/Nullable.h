// System::Nullable<T>: an optional value type.
#pragma once

#include <optional>

namespace System {

template <typename T>
using Nullable = std::optional<T>;

} // namespace System
