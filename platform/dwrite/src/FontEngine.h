// The Pango font map that one factory and everything it makes lay out text with.
#pragma once

#include "GObjectOwner.h"

#include <map>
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

// Pango's font maps and the objects made from them are not safe to share between threads, so each
// factory has its own font map and every call into Pango on its objects holds the engine's lock.
// Factories on different threads thus work in parallel; objects of one factory take turns.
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
    const FontMetrics& MetricsOf(PangoFont* font);

private:
    FontEngine();

    std::mutex m_mutex;
    GObjectOwner<PangoFontMap> m_fontMap;
    struct CachedMetrics {
        GObjectOwner<PangoFont> font;
        FontMetrics metrics;
    };
    std::map<PangoFont*, CachedMetrics> m_metrics;
    std::map<std::pair<PangoDirection, std::string>, GObjectOwner<PangoContext>> m_contexts;
};

} // namespace StandIn::DWrite
