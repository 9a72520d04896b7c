// The transform-creating functions of Services.h.
#include "Services.h"

#include "transforms/BitmapClipper.h"
#include "transforms/ColorContext.h"
#include "transforms/FormatConverter.h"

namespace StandIn::Wic {
namespace {

template <class Object, class Interface>
HRESULT CreateNew(Interface** created)
{
    if (created == nullptr)
        return E_POINTER;
    *created = new Object;
    return S_OK;
}

} // namespace

HRESULT CreateFormatConverter(IWICFormatConverter** converter) { return CreateNew<FormatConverter>(converter); }

HRESULT CreateBitmapClipper(IWICBitmapClipper** clipper) { return CreateNew<BitmapClipper>(clipper); }

HRESULT CreateColorContext(IWICColorContext** context) { return CreateNew<ColorContext>(context); }

} // namespace StandIn::Wic
