#include <System/Windows/FontStyles.h>

namespace System::Windows {

constinit const FontStyle FontStyles::Normal{0};
constinit const FontStyle FontStyles::Oblique{1};
constinit const FontStyle FontStyles::Italic{2};

} // namespace System::Windows
