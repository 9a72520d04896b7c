// A stream body over a file opened for reading, writing or both.
#pragma once

#include "streams/RandomAccessBody.h"

#include <memory>
#include <string>

namespace StandIn::Wic {

class FileBody final : public RandomAccessBody {
public:
    // Opens an existing file for reading, or creates (truncating) one when writing is asked for.
    static HRESULT Open(const WCHAR* name, bool read, bool write, std::unique_ptr<StreamBody>& body);

    HRESULT SetSize(ULONGLONG size) override;
    HRESULT Stat(STATSTG& stat, DWORD flags) override;
    HRESULT Clone(std::unique_ptr<StreamBody>& clone) override;

private:
    // The open file, shared by a body and its clones; closed with the last of them.
    struct OpenFile {
        OpenFile(int descriptor, std::wstring fileName, bool read, bool write) noexcept;
        ~OpenFile();
        OpenFile(const OpenFile&) = delete;
        OpenFile& operator=(const OpenFile&) = delete;

        int fd;
        std::wstring name;
        bool canRead;
        bool canWrite;
    };

    FileBody(std::shared_ptr<const OpenFile> file, ULONGLONG position) noexcept;

    HRESULT Size(ULONGLONG& size) override;
    ULONGLONG SeekLimit() const noexcept override;
    HRESULT ReadAt(ULONGLONG offset, void* data, ULONG size, ULONG& read) override;
    HRESULT WriteAt(ULONGLONG offset, const void* data, ULONG size, ULONG& written) override;

    std::shared_ptr<const OpenFile> m_file;
};

} // namespace StandIn::Wic
