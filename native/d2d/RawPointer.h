// The raw pointer a holder passes to a Direct2D input parameter (null when it holds none).
#pragma once

#include "native/com/Interface.h"

namespace Implementation::D2D {

template <class T>
T* RawPointer(const COM::Interface<T>& holder) noexcept
{
    return holder.template get_type<T>();
}

} // namespace Implementation::D2D
