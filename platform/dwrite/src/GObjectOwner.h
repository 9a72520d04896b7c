// Owners of GLib and Pango objects: each releases its object the way the library wants.
#pragma once

// The platform types come first: GLib then defines TRUE and FALSE only as macros of the same values.
#include <wtypesbase.h>

#include <pango/pango.h>

#include <memory>

namespace StandIn::DWrite {

struct GObjectRelease {
    void operator()(gpointer object) const noexcept { g_object_unref(object); }
};

struct FontDescriptionRelease {
    void operator()(PangoFontDescription* description) const noexcept { pango_font_description_free(description); }
};

struct AttributeListRelease {
    void operator()(PangoAttrList* list) const noexcept { pango_attr_list_unref(list); }
};

struct TabArrayRelease {
    void operator()(PangoTabArray* tabs) const noexcept { pango_tab_array_free(tabs); }
};

struct GlyphStringRelease {
    void operator()(PangoGlyphString* glyphs) const noexcept { pango_glyph_string_free(glyphs); }
};

template <class T>
using GObjectOwner = std::unique_ptr<T, GObjectRelease>;
using FontDescriptionOwner = std::unique_ptr<PangoFontDescription, FontDescriptionRelease>;
using AttributeListOwner = std::unique_ptr<PangoAttrList, AttributeListRelease>;
using TabArrayOwner = std::unique_ptr<PangoTabArray, TabArrayRelease>;
using GlyphStringOwner = std::unique_ptr<PangoGlyphString, GlyphStringRelease>;

} // namespace StandIn::DWrite
