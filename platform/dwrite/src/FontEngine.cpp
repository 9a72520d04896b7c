#include "FontEngine.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <new>

namespace StandIn::DWrite {

namespace {

// Unhinted outlines and metrics: advances stay fractional and sizes are exact.
void SetMeasuringOptions(PangoContext* context)
{
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
}

double DesignMetric(hb_font_t* font, hb_ot_metrics_tag_t tag)
{
    hb_position_t value = 0;
    hb_ot_metrics_get_position_with_fallback(font, tag, &value);
    return value;
}

GObjectOwner<PangoFontMap> NewFontMap()
{
    GObjectOwner<PangoFontMap> map(pango_cairo_font_map_new());
    if (!map)
        throw std::bad_alloc();
    return map;
}

FontMetrics ReadMetrics(PangoFont* font)
{
    hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(font));
    hb_font_t* design = hb_font_create(face);
    const double unitsPerEm = hb_face_get_upem(face);
    FontDescriptionOwner description(pango_font_describe_with_absolute_size(font));
    const double scale = pango_font_description_get_size(description.get()) / double(PANGO_SCALE) / unitsPerEm;
    const FontMetrics metrics{DesignMetric(design, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER) * scale,
                              -DesignMetric(design, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER) * scale,
                              DesignMetric(design, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP) * scale};
    hb_font_destroy(design);
    return metrics;
}

} // namespace

std::shared_ptr<FontEngine> FontEngine::Create()
{
    // Fontconfig is loaded here, once, rather than by the thread each new Pango font map starts:
    // that thread may still be loading when the process ends.
    static const bool loaded = FcInit() == FcTrue;
    if (!loaded)
        throw std::bad_alloc();
    return std::shared_ptr<FontEngine>(new FontEngine());
}

FontEngine::FontEngine() : m_fontMap(NewFontMap()) {}

FontEngine::~FontEngine()
{
    const auto lock = Lock();
    m_metrics.clear();
    m_contexts.clear();
    m_fontMap.reset();
}

void FontEngine::RenewFontMap()
{
    m_contexts.clear();
    m_metrics.clear();
    m_fontMap = NewFontMap();
    m_madeSinceRenewal = 0;
}

GObjectOwner<PangoContext> FontEngine::Context(PangoDirection direction, const std::string& language)
{
    if (m_madeSinceRenewal >= renewalAfter)
        RenewFontMap();
    const GObjectOwner<PangoContext>& context = m_contexts.Find({direction, language}, [&] {
        ++m_madeSinceRenewal;
        GObjectOwner<PangoContext> made(pango_font_map_create_context(m_fontMap.get()));
        SetMeasuringOptions(made.get());
        pango_context_set_base_dir(made.get(), direction);
        if (!language.empty())
            pango_context_set_language(made.get(), pango_language_from_string(language.c_str()));
        return made;
    });
    return GObjectOwner<PangoContext>(static_cast<PangoContext*>(g_object_ref(context.get())));
}

FontMetrics FontEngine::MetricsOf(PangoFont* font)
{
    const auto read = [&] {
        ++m_madeSinceRenewal;
        return CachedMetrics{GObjectOwner<PangoFont>(static_cast<PangoFont*>(g_object_ref(font))), ReadMetrics(font)};
    };
    return m_metrics.Find(font, read).metrics;
}

CacheSizes FontEngine::Cached()
{
    const auto lock = Lock();
    return CacheSizes{m_metrics.size(), m_contexts.size()};
}

} // namespace StandIn::DWrite
