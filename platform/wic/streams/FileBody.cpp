#include "streams/FileBody.h"

#include <standin/Utf8.h>

#include <objbase.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StandIn::Wic {
namespace {

struct ErrnoResult {
    int error;
    HRESULT hr;
};

constexpr std::array<ErrnoResult, 8> errnoResults{{
    {ENOENT, STG_E_FILENOTFOUND},
    {ENOTDIR, STG_E_FILENOTFOUND},
    {EACCES, STG_E_ACCESSDENIED},
    {EPERM, STG_E_ACCESSDENIED},
    {EROFS, STG_E_ACCESSDENIED},
    {EISDIR, STG_E_ACCESSDENIED},
    {ENOSPC, STG_E_MEDIUMFULL},
    {EFBIG, STG_E_MEDIUMFULL},
}};

HRESULT FromErrno(int error, HRESULT otherwise)
{
    const auto found = std::find_if(errnoResults.begin(), errnoResults.end(),
                                    [error](const ErrnoResult& row) { return row.error == error; });
    return found != errnoResults.end() ? found->hr : otherwise;
}

// 100-nanosecond intervals since 1601-01-01, the platform's file time.
FILETIME ToFileTime(const timespec& time)
{
    constexpr long long secondsFrom1601To1970 = 11644473600LL;
    const auto ticks = static_cast<ULONGLONG>((time.tv_sec + secondsFrom1601To1970) * 10000000LL + time.tv_nsec / 100);
    return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

LPOLESTR CopyName(const std::wstring& name)
{
    const std::size_t bytes = (name.size() + 1) * sizeof(WCHAR);
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
    if (copy != nullptr)
        std::memcpy(copy, name.c_str(), bytes);
    return copy;
}

} // namespace

FileBody::OpenFile::OpenFile(int descriptor, std::wstring fileName, bool read, bool write) noexcept
    : fd(descriptor), name(std::move(fileName)), canRead(read), canWrite(write)
{
}

FileBody::OpenFile::~OpenFile() { ::close(fd); }

FileBody::FileBody(std::shared_ptr<const OpenFile> file, ULONGLONG position) noexcept
    : RandomAccessBody(position), m_file(std::move(file))
{
}

HRESULT FileBody::Open(const WCHAR* name, bool read, bool write, std::unique_ptr<StreamBody>& body)
{
    const std::optional<std::string> path = Utf16ToUtf8(std::wstring_view(name), UnpairedSurrogate::Fail);
    if (!path || path->empty())
        return E_INVALIDARG;
    const int mode = read && write ? O_RDWR : (write ? O_WRONLY : O_RDONLY);
    const int flags = mode | O_CLOEXEC | (write ? O_CREAT | O_TRUNC : 0);
    const int fd = ::open(path->c_str(), flags, 0666);
    if (fd < 0)
        return FromErrno(errno, E_FAIL);
    auto file = std::make_shared<const OpenFile>(fd, std::wstring(name), read, write);
    body.reset(new FileBody(std::move(file), 0));
    return S_OK;
}

HRESULT FileBody::SetSize(ULONGLONG size)
{
    if (!m_file->canWrite)
        return STG_E_ACCESSDENIED;
    if (size > static_cast<ULONGLONG>(std::numeric_limits<off_t>::max()))
        return STG_E_INVALIDFUNCTION;
    return ::ftruncate(m_file->fd, static_cast<off_t>(size)) == 0 ? S_OK : FromErrno(errno, STG_E_WRITEFAULT);
}

HRESULT FileBody::Stat(STATSTG& stat, DWORD flags)
{
    struct stat info {};
    if (::fstat(m_file->fd, &info) != 0)
        return FromErrno(errno, STG_E_READFAULT);
    stat = STATSTG{};
    stat.type = STGTY_STREAM;
    stat.cbSize.QuadPart = static_cast<ULONGLONG>(info.st_size);
    stat.mtime = ToFileTime(info.st_mtim);
    stat.ctime = ToFileTime(info.st_ctim);
    stat.atime = ToFileTime(info.st_atim);
    stat.grfMode = m_file->canRead && m_file->canWrite ? STGM_READWRITE : (m_file->canWrite ? STGM_WRITE : STGM_READ);
    if ((flags & STATFLAG_NONAME) == 0) {
        stat.pwcsName = CopyName(m_file->name);
        if (stat.pwcsName == nullptr)
            return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
}

HRESULT FileBody::Clone(std::unique_ptr<StreamBody>& clone)
{
    clone.reset(new FileBody(m_file, Position()));
    return S_OK;
}

HRESULT FileBody::Size(ULONGLONG& size)
{
    struct stat info {};
    if (::fstat(m_file->fd, &info) != 0)
        return FromErrno(errno, STG_E_READFAULT);
    size = static_cast<ULONGLONG>(info.st_size);
    return S_OK;
}

ULONGLONG FileBody::SeekLimit() const noexcept { return static_cast<ULONGLONG>(std::numeric_limits<off_t>::max()); }

HRESULT FileBody::ReadAt(ULONGLONG offset, void* data, ULONG size, ULONG& read)
{
    read = 0;
    if (!m_file->canRead)
        return STG_E_ACCESSDENIED;
    auto* bytes = static_cast<BYTE*>(data);
    while (read < size) {
        const ssize_t got = ::pread(m_file->fd, bytes + read, size - read, static_cast<off_t>(offset + read));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FromErrno(errno, STG_E_READFAULT);
        if (got == 0)
            break;
        read += static_cast<ULONG>(got);
    }
    return S_OK;
}

HRESULT FileBody::WriteAt(ULONGLONG offset, const void* data, ULONG size, ULONG& written)
{
    written = 0;
    if (!m_file->canWrite)
        return STG_E_ACCESSDENIED;
    const auto* bytes = static_cast<const BYTE*>(data);
    while (written < size) {
        const ssize_t put = ::pwrite(m_file->fd, bytes + written, size - written, static_cast<off_t>(offset + written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return FromErrno(put < 0 ? errno : ENOSPC, STG_E_WRITEFAULT);
        written += static_cast<ULONG>(put);
    }
    return S_OK;
}

} // namespace StandIn::Wic
