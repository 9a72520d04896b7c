// A TIFF file in memory behind libtiff's client procedures: the one memory client of the TIFF
// writer and reader. libtiff's messages are dropped; failures reach the callers as results.
#pragma once

#include <wtypesbase.h>

#include <tiffio.h>

#include <cstdarg>
#include <span>
#include <vector>

namespace StandIn::Wic {

class TiffMemoryFile {
public:
    // An empty file for writing, into bytes of its own.
    TiffMemoryFile();
    // The bytes for reading; they must outlive the file.
    explicit TiffMemoryFile(std::span<const BYTE> bytes);
    TiffMemoryFile(const TiffMemoryFile&) = delete;
    TiffMemoryFile& operator=(const TiffMemoryFile&) = delete;
    ~TiffMemoryFile();

    // Null when libtiff could not open the file (or after Finish).
    TIFF* Tiff() const noexcept { return m_tiff; }

    // Completes a written file; false when libtiff could not write it out.
    bool Finish();
    // The bytes written so far.
    const std::vector<BYTE>& Written() const noexcept { return m_written; }

private:
    void Open(const char* mode);
    std::span<const BYTE> Contents() const noexcept;

    static tmsize_t Read(thandle_t handle, void* data, tmsize_t size);
    static tmsize_t Write(thandle_t handle, void* data, tmsize_t size);
    static toff_t Seek(thandle_t handle, toff_t offset, int whence);
    static int Close(thandle_t handle);
    static toff_t Size(thandle_t handle);
    static int Map(thandle_t handle, void** base, toff_t* size);
    static void Unmap(thandle_t handle, void* base, toff_t size);
    static int Report(TIFF* tiff, void* user, const char* module, const char* format, va_list arguments);

    bool m_writing;
    std::span<const BYTE> m_readable;
    std::vector<BYTE> m_written;
    std::size_t m_position = 0;
    TIFF* m_tiff = nullptr;
};

} // namespace StandIn::Wic
