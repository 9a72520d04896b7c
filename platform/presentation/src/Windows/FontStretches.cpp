#include <System/Windows/FontStretches.h>

namespace System::Windows {

constinit const FontStretch FontStretches::UltraCondensed{1};
constinit const FontStretch FontStretches::ExtraCondensed{2};
constinit const FontStretch FontStretches::Condensed{3};
constinit const FontStretch FontStretches::SemiCondensed{4};
constinit const FontStretch FontStretches::Normal{5};
constinit const FontStretch FontStretches::Medium{5};
constinit const FontStretch FontStretches::SemiExpanded{6};
constinit const FontStretch FontStretches::Expanded{7};
constinit const FontStretch FontStretches::ExtraExpanded{8};
constinit const FontStretch FontStretches::UltraExpanded{9};

} // namespace System::Windows
