// Injected failures: each FailNext queues one result that the next call of that method takes.
#include <standin/Diagnostics.h>
#include <standin/Faults.h>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace StandIn {
namespace {

class FaultTable {
public:
    void Push(std::string_view method, HRESULT hr)
    {
        const std::lock_guard lock(m_mutex);
        auto found = m_pending.find(method);
        if (found == m_pending.end())
            found = m_pending.emplace(std::string(method), std::deque<HRESULT>{}).first;
        found->second.push_back(hr);
        m_count.fetch_add(1, std::memory_order_release);
    }

    HRESULT Pop(std::string_view method)
    {
        // Every guarded stand-in call asks; without a pending fault it takes no lock.
        if (m_count.load(std::memory_order_acquire) == 0)
            return S_OK;
        const std::lock_guard lock(m_mutex);
        const auto found = m_pending.find(method);
        if (found == m_pending.end())
            return S_OK;
        const HRESULT hr = found->second.front();
        found->second.pop_front();
        m_count.fetch_sub(1, std::memory_order_release);
        if (found->second.empty())
            m_pending.erase(found);
        return hr;
    }

    void Clear()
    {
        const std::lock_guard lock(m_mutex);
        m_pending.clear();
        m_count.store(0, std::memory_order_release);
    }

private:
    std::mutex m_mutex;
    std::map<std::string, std::deque<HRESULT>, std::less<>> m_pending;
    std::atomic<std::size_t> m_count{0}; // faults pending in m_pending
};

// Function-local so that stand-ins may consult it while other libraries initialise.
FaultTable& Faults()
{
    static FaultTable table;
    return table;
}

} // namespace

void Diagnostics::FailNext(std::string_view method, HRESULT hr) { Faults().Push(method, hr); }

void Diagnostics::ClearFaults() { Faults().Clear(); }

HRESULT TakeFault(std::string_view method) { return Faults().Pop(method); }

} // namespace StandIn
