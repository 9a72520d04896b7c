// The Pango font map that one factory and everything it makes lay out text with.
#pragma once

#include "GObjectOwner.h"
#include "RecentlyUsed.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace StandIn::DWrite {

// A font's vertical metrics in pixels at its size.
struct FontMetrics {
    double ascent = 0;
    double descent = 0;
    double lineGap = 0;
};

// What an engine keeps for reuse.
struct CacheSizes {
    std::size_t fonts = 0;
    std::size_t contexts = 0;
};

// Pango's font maps and the objects made from them are not safe to share between threads, so each
// factory has its own font map and every call into Pango on its objects holds the engine's lock.
// Factories on different threads thus work in parallel; objects of one factory take turns.
//
// The fonts measured and the contexts made are kept for reuse, the ones used last: a process that
// meets ever new sizes or locales holds no more than a few of each. Pango's font map keeps what it
// matched for every size and language it has seen while it lives, so after many new ones the engine
// lays text out with a new map; the old one goes with the last layout that uses it.
class FontEngine {
public:
    static std::shared_ptr<FontEngine> Create();

    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;
    ~FontEngine();

    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_mutex); }

    // A context for measuring as DirectWrite does (no hinting, no rounding of glyph positions) with
    // the base direction and language (empty for Pango's default). One context serves every layout
    // of its direction and language, and nothing changes it once made: a new context for each layout
    // costs Pango its caches. Returns a reference of the caller's own; the caller holds the lock.
    GObjectOwner<PangoContext> Context(PangoDirection direction, const std::string& language);

    // The ascent, descent and line gap of the font's horizontal header (its typographic metrics when
    // the font asks for them), scaled to its size; the caller holds the lock.
    FontMetrics MetricsOf(PangoFont* font);

    // How many fonts and contexts are kept now (for the tests).
    CacheSizes Cached();

private:
    FontEngine();

    // Enough for the fonts of a page and the locales of a few callers at once.
    static constexpr std::size_t fontCapacity = 32;
    static constexpr std::size_t contextCapacity = 8;
    // New fonts and contexts before the font map is renewed; Pango keeps some 10 kB for each.
    static constexpr std::size_t renewalAfter = 1000;

    // Starts a new font map, forgetting the fonts and contexts of the old one.
    void RenewFontMap();

    struct CachedMetrics {
        GObjectOwner<PangoFont> font; // keeps the key alive
        FontMetrics metrics;
    };

    std::mutex m_mutex;
    GObjectOwner<PangoFontMap> m_fontMap;
    std::size_t m_madeSinceRenewal = 0;
    RecentlyUsed<PangoFont*, CachedMetrics> m_metrics{fontCapacity};
    RecentlyUsed<std::pair<PangoDirection, std::string>, GObjectOwner<PangoContext>> m_contexts{contextCapacity};
};

} // namespace StandIn::DWrite
