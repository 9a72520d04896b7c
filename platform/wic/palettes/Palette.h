// A colour table for indexed pixels: predefined, custom, quantised from a bitmap or copied.
#pragma once

#include "palettes/PaletteData.h"

#include <standin/Object.h>

#include <wincodec.h>

#include <mutex>
#include <optional>

namespace StandIn::Wic {

class Palette final : public Object<IWICPalette> {
public:
    Palette() = default;

    // Replaces the contents (the transfer between palettes and bitmaps).
    void Assign(PaletteData data);

    HRESULT InitializePredefined(WICBitmapPaletteType ePaletteType, BOOL fAddTransparentColor) override;
    HRESULT InitializeCustom(WICColor* pColors, UINT cCount) override;
    HRESULT InitializeFromBitmap(IWICBitmapSource* pISurface, UINT cCount, BOOL fAddTransparentColor) override;
    HRESULT InitializeFromPalette(IWICPalette* pIPalette) override;
    HRESULT GetType(WICBitmapPaletteType* pePaletteType) override;
    HRESULT GetColorCount(UINT* pcCount) override;
    HRESULT GetColors(UINT cCount, WICColor* pColors, UINT* pcActualColors) override;
    HRESULT IsBlackWhite(BOOL* pfIsBlackWhite) override;
    HRESULT IsGrayscale(BOOL* pfIsGrayscale) override;
    HRESULT HasAlpha(BOOL* pfHasAlpha) override;

private:
    // Runs a query on the contents under the mutex; WINCODEC_ERR_PALETTEUNAVAILABLE before the
    // palette has been initialised.
    template <class Query>
    HRESULT Read(std::string_view method, Query&& query);

    // Answers a yes-or-no question about the colours.
    template <class Test>
    HRESULT AnswerWhether(std::string_view method, BOOL* answer, Test&& test);

    std::mutex m_mutex;
    std::optional<PaletteData> m_data;
};

} // namespace StandIn::Wic
