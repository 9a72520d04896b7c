// System::UIntPtr: an unsigned integer the size of a pointer.
#pragma once

#include <System/OverflowException.h>

#include <concepts>
#include <cstdint>
#include <utility>

namespace System {

class UIntPtr final {
public:
    constexpr UIntPtr() noexcept = default;
    // OverflowException for a negative value or one wider than a pointer.
    template <std::integral Integer>
    constexpr explicit UIntPtr(Integer value) : m_value(Checked(value))
    {
    }
    explicit UIntPtr(const void* pointer) noexcept : m_value(reinterpret_cast<std::uintptr_t>(pointer)) {}

    static const UIntPtr Zero;

    void* ToPointer() const noexcept { return reinterpret_cast<void*>(m_value); }
    constexpr std::uint64_t ToUInt64() const noexcept { return m_value; }

    friend constexpr bool operator==(const UIntPtr&, const UIntPtr&) noexcept = default;

private:
    template <std::integral Integer>
    static constexpr std::uintptr_t Checked(Integer value)
    {
        if (!std::in_range<std::uintptr_t>(value)) {
            throw OverflowException();
        }
        return static_cast<std::uintptr_t>(value);
    }

    std::uintptr_t m_value = 0;
};

inline constexpr UIntPtr UIntPtr::Zero{};

} // namespace System
