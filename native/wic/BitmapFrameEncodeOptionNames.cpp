#include "BitmapFrameEncodeOptionNames.h"

namespace Implementation::WIC {

const std::wstring BitmapFrameEncodeOptionNames::EnableV5Header32bppBGRA = L"EnableV5Header32bppBGRA";
const std::wstring BitmapFrameEncodeOptionNames::ImageQuality = L"ImageQuality";
const std::wstring BitmapFrameEncodeOptionNames::Luminance = L"Luminance";
const std::wstring BitmapFrameEncodeOptionNames::Chrominance = L"Chrominance";
const std::wstring BitmapFrameEncodeOptionNames::BitmapTransform = L"BitmapTransform";
const std::wstring BitmapFrameEncodeOptionNames::JpegYCrCbSubsampling = L"JpegYCrCbSubsampling";
const std::wstring BitmapFrameEncodeOptionNames::SuppressApp0 = L"SuppressApp0";
const std::wstring BitmapFrameEncodeOptionNames::CompressionQuality = L"CompressionQuality";
const std::wstring BitmapFrameEncodeOptionNames::TiffCompressionMethod = L"TiffCompressionMethod";
const std::wstring BitmapFrameEncodeOptionNames::Lossless = L"Lossless";
const std::wstring BitmapFrameEncodeOptionNames::InterlaceOption = L"InterlaceOption";
const std::wstring BitmapFrameEncodeOptionNames::FilterOption = L"FilterOption";

} // namespace Implementation::WIC
