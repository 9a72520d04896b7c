// The collection of installed fonts: the families fontconfig knows.
#pragma once

#include <dwrite.h>
#include <standin/Object.h>

#include <string>
#include <vector>

namespace StandIn::DWrite {

class FontCollection final : public Object<IDWriteFontCollection> {
public:
    // Reads the families from fontconfig once; the collection does not follow later installs.
    FontCollection();

    UINT32 GetFontFamilyCount() override;
    HRESULT GetFontFamily(UINT32 index, IDWriteFontFamily** fontFamily) override;
    HRESULT FindFamilyName(const WCHAR* familyName, UINT32* index, BOOL* exists) override;
    HRESULT GetFontFromFontFace(IDWriteFontFace* fontFace, IDWriteFont** font) override;

private:
    // Case-folded UTF-8 names, sorted; DirectWrite matches family names without regard to case.
    std::vector<std::string> m_families;
};

} // namespace StandIn::DWrite
