#include "libraries/TiffMemoryFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace StandIn::Wic {

namespace {

TiffMemoryFile& Self(thandle_t handle) { return *static_cast<TiffMemoryFile*>(handle); }

} // namespace

TiffMemoryFile::TiffMemoryFile() : m_writing(true) { Open("w"); }

TiffMemoryFile::TiffMemoryFile(std::span<const BYTE> bytes) : m_writing(false), m_readable(bytes) { Open("rm"); }

TiffMemoryFile::~TiffMemoryFile()
{
    if (m_tiff != nullptr)
        TIFFClose(m_tiff);
}

void TiffMemoryFile::Open(const char* mode)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (options == nullptr)
        return;
    TIFFOpenOptionsSetErrorHandlerExtR(options, &TiffMemoryFile::Report, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options, &TiffMemoryFile::Report, this);
    m_tiff = TIFFClientOpenExt("memory", mode, this, &TiffMemoryFile::Read, &TiffMemoryFile::Write,
                               &TiffMemoryFile::Seek, &TiffMemoryFile::Close, &TiffMemoryFile::Size,
                               &TiffMemoryFile::Map, &TiffMemoryFile::Unmap, options);
    TIFFOpenOptionsFree(options);
}

bool TiffMemoryFile::Finish()
{
    if (m_tiff == nullptr)
        return false;
    const bool flushed = TIFFFlush(m_tiff) == 1;
    TIFFClose(m_tiff);
    m_tiff = nullptr;
    return flushed;
}

std::span<const BYTE> TiffMemoryFile::Contents() const noexcept
{
    return m_writing ? std::span<const BYTE>(m_written) : m_readable;
}

int TiffMemoryFile::Report(TIFF*, void*, const char*, const char*, va_list) { return 1; }

tmsize_t TiffMemoryFile::Read(thandle_t handle, void* data, tmsize_t size)
{
    TiffMemoryFile& file = Self(handle);
    const std::span<const BYTE> contents = file.Contents();
    if (size < 0 || file.m_position >= contents.size())
        return 0;
    const std::size_t count = std::min(contents.size() - file.m_position, static_cast<std::size_t>(size));
    std::memcpy(data, contents.data() + file.m_position, count);
    file.m_position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t TiffMemoryFile::Write(thandle_t handle, void* data, tmsize_t size)
{
    TiffMemoryFile& file = Self(handle);
    if (!file.m_writing || size < 0)
        return file.m_writing ? -1 : 0;
    const std::size_t count = static_cast<std::size_t>(size);
    try {
        if (file.m_written.size() < file.m_position + count)
            file.m_written.resize(file.m_position + count);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    std::memcpy(file.m_written.data() + file.m_position, data, count);
    file.m_position += count;
    return size;
}

toff_t TiffMemoryFile::Seek(thandle_t handle, toff_t offset, int whence)
{
    TiffMemoryFile& file = Self(handle);
    const toff_t base = whence == SEEK_CUR ? file.m_position : whence == SEEK_END ? file.Contents().size() : 0;
    file.m_position = static_cast<std::size_t>(base + offset);
    return file.m_position;
}

int TiffMemoryFile::Close(thandle_t) { return 0; }

toff_t TiffMemoryFile::Size(thandle_t handle) { return Self(handle).Contents().size(); }

int TiffMemoryFile::Map(thandle_t, void**, toff_t*) { return 0; }

void TiffMemoryFile::Unmap(thandle_t, void*, toff_t) {}

} // namespace StandIn::Wic
