#include "StorageStream.h"

#include "PlatformByteCount.h"

#include "native/com/COMUtils.h"

namespace Implementation::Win32 {

using COM::COMUtils;

namespace {

// The failure texts, one per operation.
namespace Text {
constexpr const wchar_t* CloneInterface = L"StorageStream::CloneInterface failed";
constexpr const wchar_t* Clone = L"StorageStream::Clone failed";
constexpr const wchar_t* Commit = L"StorageStream::Commit failed";
constexpr const wchar_t* CopyTo = L"StorageStream::CopyTo failed";
constexpr const wchar_t* Read = L"StorageStream::Read failed";
constexpr const wchar_t* Write = L"StorageStream::Write failed";
constexpr const wchar_t* LockRegion = L"StorageStream::LockRegion failed";
constexpr const wchar_t* Revert = L"StorageStream::Revert failed";
constexpr const wchar_t* Seek = L"StorageStream::Seek failed";
constexpr const wchar_t* GetCurrentPosition = L"StorageStream::GetCurrentPosition failed";
constexpr const wchar_t* SetSize = L"StorageStream::SetSize failed";
constexpr const wchar_t* Stat = L"StorageStream::Stat failed";
constexpr const wchar_t* UnlockRegion = L"StorageStream::UnlockRegion failed";
} // namespace Text

// IStream::Clone, then the clone's IWICStream interface (a failed query throws the query's text).
COM::Interface<IWICStream> CloneOf(IStream* stream, const wchar_t* failureText)
{
    IStream* clone = nullptr;
    COMUtils::CheckResult(stream->Clone(&clone), failureText);
    return COM::Interface<IStream>(clone).QueryInterface<IWICStream>(IID_IWICStream);
}

ULONG ReadInto(IStream* stream, StorageStream<IWICStream>::BufferRef& buffer)
{
    ULONG read = 0;
    COMUtils::CheckResult(stream->Read(buffer.data(), PlatformByteCount(buffer.num_elements()), &read), Text::Read);
    return read;
}

ULONG WriteFrom(IStream* stream, const StorageStream<IWICStream>::BufferRef& buffer)
{
    ULONG written = 0;
    COMUtils::CheckResult(stream->Write(buffer.data(), PlatformByteCount(buffer.num_elements()), &written),
                          Text::Write);
    return written;
}

} // namespace

template <class T>
StorageStream<T>::StorageStream() noexcept = default;

template <class T>
StorageStream<T>::StorageStream(const COM::Interface<T>& comInterface) noexcept : COM::ComObject<T>(comInterface)
{
}

template <class T>
StorageStream<T>::StorageStream(const StorageStream& src) noexcept = default;

template <class T>
StorageStream<T>& StorageStream<T>::operator=(const StorageStream& rhs) noexcept = default;

template <class T>
StorageStream<T>::~StorageStream() = default;

template <class T>
COM::Interface<IWICStream> StorageStream<T>::CloneInterface() const
{
    return CloneOf(typed_interface(), Text::CloneInterface);
}

template <class T>
StorageStream<IWICStream> StorageStream<T>::Clone() const
{
    return StorageStream<IWICStream>(CloneOf(typed_interface(), Text::Clone));
}

template <class T>
void StorageStream<T>::Commit(DWORD flags)
{
    COMUtils::CheckResult(typed_interface()->Commit(flags), Text::Commit);
}

template <class T>
void StorageStream<T>::CopyTo(StorageStream& targetStream, ULARGE_INTEGER nBytes, ULARGE_INTEGER* pBytesRead,
                              ULARGE_INTEGER* pBytesWritten)
{
    COMUtils::CheckResult(typed_interface()->CopyTo(targetStream.typed_interface(), nBytes, pBytesRead, pBytesWritten),
                          Text::CopyTo);
}

template <class T>
ULONG StorageStream<T>::Read(Buffer& buffer)
{
    return ReadInto(typed_interface(), buffer);
}

template <class T>
ULONG StorageStream<T>::Read(BufferRef& buffer)
{
    return ReadInto(typed_interface(), buffer);
}

template <class T>
ULONG StorageStream<T>::Write(const Buffer& buffer)
{
    return WriteFrom(typed_interface(), buffer);
}

template <class T>
ULONG StorageStream<T>::Write(const BufferRef& buffer)
{
    return WriteFrom(typed_interface(), buffer);
}

template <class T>
void StorageStream<T>::LockRegion(const StreamLockRegion& lockRegion)
{
    COMUtils::CheckResult(typed_interface()->LockRegion(lockRegion.offset, lockRegion.length, lockRegion.lockType),
                          Text::LockRegion);
}

template <class T>
void StorageStream<T>::Revert()
{
    COMUtils::CheckResult(typed_interface()->Revert(), Text::Revert);
}

template <class T>
void StorageStream<T>::Seek(const StreamSeekOptions& seekOptions, ULARGE_INTEGER* pNewPosition)
{
    COMUtils::CheckResult(typed_interface()->Seek(seekOptions.offset, seekOptions.origin, pNewPosition), Text::Seek);
}

template <class T>
ULONGLONG StorageStream<T>::GetCurrentPosition() const
{
    const StreamSeekOptions stayHere(0, STREAM_SEEK_CUR);
    ULARGE_INTEGER position{};
    COMUtils::CheckResult(typed_interface()->Seek(stayHere.offset, stayHere.origin, &position),
                          Text::GetCurrentPosition);
    return position.QuadPart;
}

template <class T>
void StorageStream<T>::SetSize(ULARGE_INTEGER newSize)
{
    COMUtils::CheckResult(typed_interface()->SetSize(newSize), Text::SetSize);
}

template <class T>
void StorageStream<T>::Stat(DWORD flags, STATSTG& statInfo) const
{
    COMUtils::CheckResult(typed_interface()->Stat(&statInfo, flags), Text::Stat);
}

template <class T>
void StorageStream<T>::UnlockRegion(const StreamLockRegion& lockRegion)
{
    COMUtils::CheckResult(typed_interface()->UnlockRegion(lockRegion.offset, lockRegion.length, lockRegion.lockType),
                          Text::UnlockRegion);
}

template <class T>
ULONGLONG StorageStream<T>::GetSize() const
{
    STATSTG statInfo{};
    Stat(STATFLAG_NONAME, statInfo);
    return statInfo.cbSize.QuadPart;
}

template class StorageStream<IWICStream>;

} // namespace Implementation::Win32
