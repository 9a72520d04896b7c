#include "Stream.h"

#include "native/com/COMUtils.h"
#include "native/win32/PlatformByteCount.h"

namespace Implementation::WIC {

using COM::COMUtils;

namespace {

// The failure texts, one per platform call.
namespace Text {
constexpr const wchar_t* InitializeFromMemory = L"WIC::Stream::InitializeFromMemory failed";
constexpr const wchar_t* InitializeFromFile = L"WIC::Stream::InitializeFromFile failed";
constexpr const wchar_t* InitializeFromStream = L"WIC::Stream::InitializeFromStream failed";
constexpr const wchar_t* InitializeFromStreamRegion = L"WIC::Stream::InitializeFromStream(Region) failed";
} // namespace Text

// The platform takes a writable pointer; the stream writes where the caller's buffer lies.
BYTE* FirstByte(const boost::multi_array_ref<unsigned char, 1>& buffer) { return const_cast<BYTE*>(buffer.data()); }

IStream* Raw(const COM::Interface<IStream>& stream) { return stream.get_type<IStream>(); }

} // namespace

Stream::Stream() noexcept = default;

Stream::Stream(const COM::Interface<IWICStream>& comInterface) noexcept : StorageStream(comInterface) {}

Stream::Stream(const Win32::StorageStream<IWICStream>& stream) noexcept : StorageStream(stream) {}

Stream::Stream(const Stream& src) noexcept = default;

Stream& Stream::operator=(const Stream& rhs) noexcept = default;

Stream::~Stream() = default;

COM::Interface<IWICStream> Stream::CloneInterface() const { return StorageStream::CloneInterface(); }

Win32::StorageStream<IWICStream> Stream::Clone() const { return StorageStream::Clone(); }

void Stream::InitializeFromMemory(const boost::multi_array<unsigned char, 1>& buffer)
{
    InitializeFromMemory(static_cast<const boost::multi_array_ref<unsigned char, 1>&>(buffer));
}

void Stream::InitializeFromMemory(const boost::multi_array_ref<unsigned char, 1>& buffer)
{
    COMUtils::CheckResult(
        WicStream()->InitializeFromMemory(FirstByte(buffer), Win32::PlatformByteCount(buffer.num_elements())),
        Text::InitializeFromMemory);
}

void Stream::InitializeFromFile(const std::wstring& filename, FileAccessMode accessMode)
{
    COMUtils::CheckResult(WicStream()->InitializeFromFilename(filename.c_str(), static_cast<DWORD>(accessMode)),
                          Text::InitializeFromFile);
}

void Stream::InitializeFromStream(const Win32::StorageStream<IStream>& stream)
{
    InitializeFromStream(stream.GetInterface());
}

void Stream::InitializeFromStream(const COM::Interface<IStream>& stream)
{
    COMUtils::CheckResult(WicStream()->InitializeFromIStream(Raw(stream)), Text::InitializeFromStream);
}

void Stream::InitializeFromStream(const Win32::StorageStream<IStream>& stream, const Region& region)
{
    InitializeFromStream(stream.GetInterface(), region);
}

void Stream::InitializeFromStream(const COM::Interface<IStream>& stream, const Region& region)
{
    ULARGE_INTEGER offset{};
    offset.QuadPart = region.offset;
    ULARGE_INTEGER maxSize{};
    maxSize.QuadPart = region.maxSize;
    COMUtils::CheckResult(WicStream()->InitializeFromIStreamRegion(Raw(stream), offset, maxSize),
                          Text::InitializeFromStreamRegion);
}

} // namespace Implementation::WIC
