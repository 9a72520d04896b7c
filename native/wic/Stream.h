// Implementation::WIC::Stream: an imaging stream over memory, a file or another stream.
#pragma once

#include "native/win32/StorageStream.h"

#include <string>

namespace Implementation::WIC {

// Each Initialize operation calls one IWICStream method and throws com_runtime_error with its text
// when the method fails.
class Stream : public Win32::StorageStream<IWICStream> {
public:
    // A window of another stream: maxSize bytes from offset.
    struct Region {
        ULONGLONG offset = 0;
        ULONGLONG maxSize = 0;
    };

    // The desired access of a stream over a file, passed to the platform unchanged.
    enum class FileAccessMode : DWORD {
        Read = 0x80000000,  // GENERIC_READ
        Write = 0x40000000, // GENERIC_WRITE
        ReadWrite = Read | Write,
    };

    Stream() noexcept;
    // Shares the stream (one more reference).
    explicit Stream(const COM::Interface<IWICStream>& comInterface) noexcept;
    explicit Stream(const Win32::StorageStream<IWICStream>& stream) noexcept;
    Stream(const Stream& src) noexcept;
    Stream& operator=(const Stream& rhs) noexcept;
    ~Stream() override;

    COM::Interface<IWICStream> CloneInterface() const override;
    Win32::StorageStream<IWICStream> Clone() const override;

    // Points the stream at the buffer: it reads and writes there and never goes beyond its end (at
    // most its first 4 GiB - 1 bytes). Text "WIC::Stream::InitializeFromMemory failed".
    void InitializeFromMemory(const boost::multi_array<unsigned char, 1>& buffer);
    void InitializeFromMemory(const boost::multi_array_ref<unsigned char, 1>& buffer);
    // Text "WIC::Stream::InitializeFromFile failed".
    void InitializeFromFile(const std::wstring& filename, FileAccessMode accessMode);
    // Text "WIC::Stream::InitializeFromStream failed".
    void InitializeFromStream(const Win32::StorageStream<IStream>& stream);
    void InitializeFromStream(const COM::Interface<IStream>& stream);
    // Text "WIC::Stream::InitializeFromStream(Region) failed".
    void InitializeFromStream(const Win32::StorageStream<IStream>& stream, const Region& region);
    void InitializeFromStream(const COM::Interface<IStream>& stream, const Region& region);

private:
    IWICStream* WicStream() const noexcept { return GetInterface().get_type<IWICStream>(); }
};

} // namespace Implementation::WIC
