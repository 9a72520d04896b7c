// Implementation::WIC::BitmapFrameEncodeOptionsFactory: the option object of a container.
#pragma once

#include "BitmapFrameEncodeOptionData.h"
#include "IBitmapFrameEncodeOptions.h"

#include "native/com/Interface.h"

#include <boost/shared_ptr.hpp>

#include <ocidl.h>

namespace Implementation::WIC {

class BitmapFrameEncodeOptionsFactory {
public:
    // A new option object of the container that data.m_imageType names, sharing the bag; reads
    // nothing else of data. std::runtime_error for an image type outside Undefined..JXR.
    static boost::shared_ptr<IBitmapFrameEncodeOptions>
    CreateInstance(const COM::Interface<IPropertyBag2>& comInterface, const BitmapFrameEncodeOptionData& data);
};

} // namespace Implementation::WIC
