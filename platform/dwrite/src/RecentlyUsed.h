// A small cache of the entries used last.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace StandIn::DWrite {

// Keeps at most a capacity of entries, the one used last first: a hit moves to the front, and a new
// entry in a full cache pushes out the one unused longest. Lookups are linear in the capacity, which
// stays small; the common case, a few keys used again and again, finds its key among the first.
template <class Key, class Value>
class RecentlyUsed {
public:
    explicit RecentlyUsed(std::size_t capacity) : m_capacity(capacity) { m_entries.reserve(capacity); }

    // The key's value, made by make() when the key is not held. The reference lasts until the next
    // call.
    template <class Make>
    Value& Find(const Key& key, Make&& make)
    {
        const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                        [&](const Entry& entry) { return entry.first == key; });
        if (found != m_entries.end()) {
            std::rotate(m_entries.begin(), found, found + 1);
            return m_entries.front().second;
        }
        Value made = make();
        if (m_entries.size() == m_capacity)
            m_entries.pop_back();
        m_entries.emplace(m_entries.begin(), key, std::move(made));
        return m_entries.front().second;
    }

    [[nodiscard]] std::size_t size() const noexcept { return m_entries.size(); }

    void clear() noexcept { m_entries.clear(); }

private:
    using Entry = std::pair<Key, Value>;

    std::size_t m_capacity;
    std::vector<Entry> m_entries;
};

} // namespace StandIn::DWrite
