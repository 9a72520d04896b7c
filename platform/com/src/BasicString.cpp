// BSTR: characters preceded by their length in bytes and followed by a NUL; the pointer handed out
// is the first character.
#include <oleauto.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

using LengthPrefix = UINT;
static_assert(sizeof(LengthPrefix) % alignof(OLECHAR) == 0, "the characters must stay aligned after the prefix");

// The longest string whose byte length the prefix can hold.
constexpr UINT maxLength = std::numeric_limits<LengthPrefix>::max() / sizeof(OLECHAR);

char* BlockOf(BSTR text) noexcept { return reinterpret_cast<char*>(text) - sizeof(LengthPrefix); }

} // namespace

BSTR SysAllocStringLen(const OLECHAR* strIn, UINT ui)
{
    if (ui > maxLength)
        return nullptr;
    const LengthPrefix bytes = ui * sizeof(OLECHAR);
    // calloc leaves the terminator, and the characters of a string made without a source, zero.
    auto* block = static_cast<char*>(std::calloc(1, sizeof(LengthPrefix) + bytes + sizeof(OLECHAR)));
    if (block == nullptr)
        return nullptr;
    std::memcpy(block, &bytes, sizeof bytes);
    auto* text = reinterpret_cast<BSTR>(block + sizeof(LengthPrefix));
    if (strIn != nullptr)
        std::memcpy(text, strIn, bytes);
    return text;
}

BSTR SysAllocString(const OLECHAR* psz)
{
    if (psz == nullptr)
        return nullptr;
    const std::size_t length = std::char_traits<OLECHAR>::length(psz);
    if (length > maxLength)
        return nullptr;
    return SysAllocStringLen(psz, static_cast<UINT>(length));
}

void SysFreeString(BSTR bstrString)
{
    if (bstrString != nullptr)
        std::free(BlockOf(bstrString));
}

UINT SysStringLen(BSTR pbstr)
{
    if (pbstr == nullptr)
        return 0;
    LengthPrefix bytes = 0;
    std::memcpy(&bytes, BlockOf(pbstr), sizeof bytes);
    return bytes / sizeof(OLECHAR);
}
