#include "FontCollection.h"

#include "Utf16Text.h"

#include <standin/MethodGuard.h>

#include <fontconfig/fontconfig.h>
#include <glib.h>

#include <algorithm>

namespace StandIn::DWrite {

namespace {

std::string Folded(const char* utf8)
{
    gchar* folded = g_utf8_casefold(utf8, -1);
    std::string name(folded);
    g_free(folded);
    return name;
}

// Every family name of every installed face.
std::vector<std::string> InstalledFamilies()
{
    std::vector<std::string> families;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    for (int f = 0; fonts != nullptr && f < fonts->nfont; ++f) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[f], FC_FAMILY, n, &family) == FcResultMatch; ++n)
            families.push_back(Folded(reinterpret_cast<const char*>(family)));
    }
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}

} // namespace

FontCollection::FontCollection() : m_families(InstalledFamilies()) {}

UINT32 FontCollection::GetFontFamilyCount()
{
    return static_cast<UINT32>(m_families.size());
}

// Font family objects are not modelled.
HRESULT FontCollection::GetFontFamily(UINT32 index, IDWriteFontFamily** fontFamily)
{
    return Creating("IDWriteFontCollection::GetFontFamily", fontFamily,
                    [&] { return index < m_families.size() ? E_NOTIMPL : E_INVALIDARG; });
}

HRESULT FontCollection::FindFamilyName(const WCHAR* familyName, UINT32* index, BOOL* exists)
{
    return Guarded("IDWriteFontCollection::FindFamilyName", [&]() -> HRESULT {
        if (AnyNull(familyName, index, exists))
            return E_INVALIDARG;
        const std::string name = Folded(ToUtf8(familyName, std::wcslen(familyName)).c_str());
        const auto found = std::lower_bound(m_families.begin(), m_families.end(), name);
        *exists = found != m_families.end() && *found == name ? TRUE : FALSE;
        *index = *exists ? static_cast<UINT32>(found - m_families.begin()) : UINT32(-1);
        return S_OK;
    });
}

HRESULT FontCollection::GetFontFromFontFace(IDWriteFontFace*, IDWriteFont** font)
{
    return Creating("IDWriteFontCollection::GetFontFromFontFace", font, [] { return E_NOTIMPL; });
}

} // namespace StandIn::DWrite
