// Implementation::WIC::BitmapClipper: a clipper with the source and rectangle it clips.
#pragma once

#include "BitmapSource.h"

namespace Implementation::WIC {

class BitmapClipper : public BitmapSource<IWICBitmapClipper> {
public:
    // No clipper, no source, an all-zero region.
    BitmapClipper() noexcept;
    // Shares the clipper (one more reference); no source, an all-zero region.
    explicit BitmapClipper(const COM::Interface<IWICBitmapClipper>& pInterface) noexcept;
    // Shares the clipper and the source (one more reference each) and copies the region.
    BitmapClipper(const COM::Interface<IWICBitmapClipper>& pInterface, const COM::Interface<IWICBitmapSource>& pSource,
                  const WICRect& clipRegion) noexcept;
    BitmapClipper(const BitmapClipper& src) noexcept;
    BitmapClipper& operator=(const BitmapClipper& rhs) noexcept;
    // Releases the source, then the clipper.
    ~BitmapClipper() override;

    // Initialises the clipper over the held source and region (an empty source pointer when there
    // is none). Text "BitmapClipper::Initialize failed".
    void Initialize();

private:
    COM::Interface<IWICBitmapSource> source;
    WICRect region{};
};

} // namespace Implementation::WIC
