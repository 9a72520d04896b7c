// Implementation::Win32::StorageStream<T>: the operations of a COM storage stream.
#pragma once

#include "StreamLockRegion.h"
#include "StreamSeekOptions.h"

#include "native/com/ComObject.h"

#include <objidl.h>
#include <wincodec.h>

#include <boost/multi_array.hpp>

namespace Implementation::Win32 {

// Instance: IWICStream. StorageStream<IStream> names only the argument of operations that take
// any storage stream; it has no code of its own.
// Every operation calls one IStream method and throws com_runtime_error with its text when the
// method fails.
template <class T>
class StorageStream : public COM::ComObject<T> {
public:
    using Buffer = boost::multi_array<unsigned char, 1>;
    using BufferRef = boost::multi_array_ref<unsigned char, 1>;

    StorageStream() noexcept;
    // Shares the stream (one more reference).
    explicit StorageStream(const COM::Interface<T>& comInterface) noexcept;
    StorageStream(const StorageStream& src) noexcept;
    StorageStream& operator=(const StorageStream& rhs) noexcept;
    ~StorageStream() override;

    // A new stream over the same bytes with its own position. Text "StorageStream::CloneInterface failed".
    virtual COM::Interface<IWICStream> CloneInterface() const;
    // The same, wrapped. Text "StorageStream::Clone failed".
    virtual StorageStream<IWICStream> Clone() const;
    // Text "StorageStream::Commit failed".
    virtual void Commit(DWORD flags);
    // Copies nBytes from the current position into targetStream; either count pointer may be null.
    // Text "StorageStream::CopyTo failed".
    virtual void CopyTo(StorageStream& targetStream, ULARGE_INTEGER nBytes, ULARGE_INTEGER* pBytesRead,
                        ULARGE_INTEGER* pBytesWritten);
    // Fills the buffer from the current position; returns the count read. Text "StorageStream::Read failed".
    virtual ULONG Read(Buffer& buffer);
    virtual ULONG Read(BufferRef& buffer);
    // Writes the whole buffer at the current position; returns the count written.
    // Text "StorageStream::Write failed".
    virtual ULONG Write(const Buffer& buffer);
    virtual ULONG Write(const BufferRef& buffer);
    // Text "StorageStream::LockRegion failed".
    virtual void LockRegion(const StreamLockRegion& lockRegion);
    // Text "StorageStream::Revert failed".
    virtual void Revert();
    // pNewPosition, when not null, receives the position after the move. Text "StorageStream::Seek failed".
    virtual void Seek(const StreamSeekOptions& seekOptions, ULARGE_INTEGER* pNewPosition);
    // The position from the start. Text "StorageStream::GetCurrentPosition failed".
    virtual ULONGLONG GetCurrentPosition() const;
    // Text "StorageStream::SetSize failed".
    virtual void SetSize(ULARGE_INTEGER newSize);
    // Text "StorageStream::Stat failed".
    virtual void Stat(DWORD flags, STATSTG& statInfo) const;
    // Text "StorageStream::UnlockRegion failed".
    virtual void UnlockRegion(const StreamLockRegion& lockRegion);
    // The stream's size in bytes, read with Stat (so it fails with Stat's text).
    virtual ULONGLONG GetSize() const;

    // The held pointer as an IStream; no reference added.
    IStream* typed_interface() const noexcept { return this->GetInterface().template get_type<IStream>(); }
};

extern template class StorageStream<IWICStream>;

} // namespace Implementation::Win32
