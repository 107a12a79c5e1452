#include "storage/OsFile.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <io.h>
#include <thread>
#include <windows.h>

namespace OsFile {

namespace {

bool writeAll(HANDLE handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool seekTo(HANDLE handle, long long offset)
{
    LARGE_INTEGER position{};
    position.QuadPart = offset;
    return ::SetFilePointerEx(handle, position, nullptr, FILE_BEGIN) != 0;
}

// A folder whose access list forbids a new file, or a write-protected
// medium; not a full or failing disk.
bool isRefusal(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
}

// Named pipes and devices live outside the folders, but a path can still
// name one ("CON", "\\.\pipe\x"); only a file on a disk is a file here.
bool isDiskFile(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info;
    return ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &info) &&
           !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Another program's save of the same file takes milliseconds; a lock held
// longer belongs to one that hangs, and the save fails rather than hang too.
constexpr auto LockWait = std::chrono::seconds(5);

// The whole file, however long it grows, for this handle alone.
bool lockExclusively(HANDLE handle)
{
    const auto deadline = std::chrono::steady_clock::now() + LockWait;
    for (;;) {
        OVERLAPPED whole{};
        if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                         &whole))
            return true;
        if (::GetLastError() != ERROR_LOCK_VIOLATION || std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

void ignoreFileSizeSignal() {}

std::FILE *openRegularForReading(const std::filesystem::path &path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return nullptr;
    // Others may go on reading, writing or renaming the file meanwhile, as
    // they may while a POSIX program has it open.
    const HANDLE handle =
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    if (!isDiskFile(handle)) {
        ::CloseHandle(handle);
        return nullptr;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return nullptr;
    }
    std::FILE *file = ::_fdopen(fd, "rb");
    if (!file)
        ::_close(fd);
    return file;
}

bool mayWrite(const std::filesystem::path &path)
{
    return ::_waccess(path.c_str(), 2) == 0;
}

bool isOwnedByUser(const std::filesystem::path &)
{
    return true;
}

unsigned long processId()
{
    return ::GetCurrentProcessId();
}

std::optional<FileStamp> stampOf(const std::filesystem::path &path)
{
    // Opened for its attributes alone, shared every way, so that neither a
    // reader nor a writer elsewhere is in the way or disturbed.
    const HANDLE handle = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = ::GetFileInformationByHandle(handle, &info) != 0;
    ::CloseHandle(handle);
    if (!ok)
        return std::nullopt;
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<unsigned long long>(high) << 32) | low;
    };
    FileStamp stamp;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.file = join(info.nFileIndexHigh, info.nFileIndexLow);
    stamp.size = join(info.nFileSizeHigh, info.nFileSizeLow);
    stamp.modified =
        static_cast<long long>(join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime));
    return stamp;
}

ReplaceResult replaceAtomically(const std::filesystem::path &target, std::string_view bytes,
                                const std::function<std::filesystem::path()> &nextTemporary)
{
    std::filesystem::path temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = nextTemporary();
        handle = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
                return isRefusal(error) ? ReplaceResult::Refused : ReplaceResult::Failed;
        }
    }
    if (handle == INVALID_HANDLE_VALUE)
        return ReplaceResult::Failed;

    // On disk before the move makes it the file, as on POSIX.
    bool ok = writeAll(handle, bytes) && ::FlushFileBuffers(handle);
    ok = ::CloseHandle(handle) && ok;
    // MOVEFILE_WRITE_THROUGH returns only once the move is on disk: the
    // folder's flush of the POSIX version. A target another program holds
    // open without sharing its deletion cannot be replaced; that is a
    // failure, not a refusal, since a write in place would meet the same
    // lock.
    if (ok)
        ok = ::MoveFileExW(temporary.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) {
        ::DeleteFileW(temporary.c_str());
        return ReplaceResult::Failed;
    }
    return ReplaceResult::Replaced;
}

bool writeInPlace(const std::filesystem::path &target, std::string_view bytes)
{
    const HANDLE handle = ::CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // Under a lock, as on POSIX; the lock goes with the handle. Another
    // writer may open the file meanwhile, so that it waits for the lock
    // instead of failing at once. The size is asked under the lock.
    LARGE_INTEGER oldSize{};
    bool ok = isDiskFile(handle) && lockExclusively(handle) && ::GetFileSizeEx(handle, &oldSize);
    // What goes past the old end is written (and flushed) first, so that a
    // full disk is met before any old byte is overwritten and leaves the
    // file as it was; the rest goes over blocks the file already has.
    const std::size_t kept =
        ok ? std::min(bytes.size(), static_cast<std::size_t>(oldSize.QuadPart)) : std::size_t{0};
    if (ok && bytes.size() > kept) {
        ok = seekTo(handle, oldSize.QuadPart) && writeAll(handle, bytes.substr(kept)) &&
             ::FlushFileBuffers(handle);
        if (!ok && seekTo(handle, oldSize.QuadPart))
            ::SetEndOfFile(handle);
    }
    ok = ok && seekTo(handle, 0) && writeAll(handle, bytes.substr(0, kept)) &&
         seekTo(handle, static_cast<long long>(bytes.size())) && ::SetEndOfFile(handle) &&
         ::FlushFileBuffers(handle);
    return ::CloseHandle(handle) && ok;
}

} // namespace OsFile
