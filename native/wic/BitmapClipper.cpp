#include "BitmapClipper.h"

#include "native/com/COMUtils.h"

namespace Implementation::WIC {

BitmapClipper::BitmapClipper() noexcept = default;

BitmapClipper::BitmapClipper(const COM::Interface<IWICBitmapClipper>& pInterface) noexcept : BitmapSource(pInterface) {}

BitmapClipper::BitmapClipper(const COM::Interface<IWICBitmapClipper>& pInterface,
                             const COM::Interface<IWICBitmapSource>& pSource, const WICRect& clipRegion) noexcept
    : BitmapSource(pInterface), source(pSource), region(clipRegion)
{
}

BitmapClipper::BitmapClipper(const BitmapClipper& src) noexcept = default;

BitmapClipper& BitmapClipper::operator=(const BitmapClipper& rhs) noexcept
{
    BitmapSource::operator=(rhs);
    source = rhs.source;
    region = rhs.region;
    return *this;
}

// The source member goes before the base's clipper interface, as members always go before bases;
// releasing it here only makes the order visible.
BitmapClipper::~BitmapClipper() { source.release(); }

void BitmapClipper::Initialize()
{
    COM::COMUtils::CheckResult(GetInterface().get_type<IWICBitmapClipper>()->Initialize(source.get(), &region),
                               L"BitmapClipper::Initialize failed");
}

} // namespace Implementation::WIC
