#include <System/Windows/FontWeights.h>

namespace System::Windows {

// Constant-initialised, so they are ready before any other static initialiser reads them.
constinit const FontWeight FontWeights::Thin{100};
constinit const FontWeight FontWeights::ExtraLight{200};
constinit const FontWeight FontWeights::UltraLight{200};
constinit const FontWeight FontWeights::Light{300};
constinit const FontWeight FontWeights::Normal{400};
constinit const FontWeight FontWeights::Regular{400};
constinit const FontWeight FontWeights::Medium{500};
constinit const FontWeight FontWeights::DemiBold{600};
constinit const FontWeight FontWeights::SemiBold{600};
constinit const FontWeight FontWeights::Bold{700};
constinit const FontWeight FontWeights::ExtraBold{800};
constinit const FontWeight FontWeights::UltraBold{800};
constinit const FontWeight FontWeights::Black{900};
constinit const FontWeight FontWeights::Heavy{900};
constinit const FontWeight FontWeights::ExtraBlack{950};
constinit const FontWeight FontWeights::UltraBlack{950};

} // namespace System::Windows
