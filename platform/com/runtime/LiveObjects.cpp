// The count of live stand-in objects, kept by the reference-counting base.
#include <standin/Diagnostics.h>
#include <standin/Object.h>

#include <atomic>

namespace StandIn {
namespace {

std::atomic<std::size_t> g_liveObjects{0};

} // namespace

void ObjectCreated() noexcept { g_liveObjects.fetch_add(1, std::memory_order_relaxed); }

void ObjectDestroyed() noexcept { g_liveObjects.fetch_sub(1, std::memory_order_relaxed); }

std::size_t Diagnostics::LiveObjects() { return g_liveObjects.load(std::memory_order_relaxed); }

} // namespace StandIn
