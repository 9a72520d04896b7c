// Frame-encode option values as the property bag exchanges them (VARIANTs) and as codecs read them.
#pragma once

#include "encoders/ContainerCodec.h"

#include <optional>

namespace StandIn::Wic {

// The position of the named option (names compare exactly), or nothing.
std::optional<std::size_t> FindOption(std::span<const OptionDescription> options, LPCOLESTR name);

// Every option at its default.
OptionValues DefaultOptionValues(std::span<const OptionDescription> options);

// A variant's value for the option: WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE for another variant type,
// E_INVALIDARG outside the option's range.
HRESULT OptionValueFromVariant(const OptionDescription& option, const VARIANT& variant, double& value);

// Fills an empty variant with the option's type and value.
void VariantFromOptionValue(const OptionDescription& option, double value, VARIANT& variant);

// The options a frame is initialised with: each one the bag holds under its name, the default for
// the others; a value of the wrong type or range fails as a write of it would.
HRESULT ReadOptionValues(IPropertyBag2& bag, std::span<const OptionDescription> options, OptionValues& values);

} // namespace StandIn::Wic
