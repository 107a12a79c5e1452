#include "storage/OsFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace OsFile {

namespace {

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Errors by which a folder says no to a new entry, as opposed to a disk
// that is full or failing.
bool isRefusal(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Another program's save of the same file takes milliseconds; one that
// holds the lock longer has hung, and waiting on would hang this save too.
constexpr auto LockWait = std::chrono::seconds(5);

bool lockExclusively(int fd)
{
    const auto deadline = std::chrono::steady_clock::now() + LockWait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool writeAllAt(int fd, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

// The file-size limit (ulimit -f) counts the offset a write reaches, not
// how much the file grows: past it even bytes over old ones are refused.
bool withinFileSizeLimit(std::size_t length)
{
    rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    return length <= limit.rlim_cur;
}

// Makes the file `length` bytes long with `bytes` past its old end
// (`oldSize`), and nothing before that changed. On failure the file is cut
// back to its old length, as it was.
bool grow(int fd, std::string_view tail, off_t oldSize)
{
    // The room is asked for first, so that a full disk says so before any
    // byte is written; a file system that cannot reserve room (EOPNOTSUPP)
    // still takes the write, whose failure then tells the same.
    const off_t tailSize = static_cast<off_t>(tail.size());
    const int reserved = ::posix_fallocate(fd, oldSize, tailSize);
    bool ok = reserved == 0 || reserved == EOPNOTSUPP || reserved == EINVAL;
    // Synced before the old bytes are touched: a file system that finds it
    // is out of room only when the data goes to disk tells it here.
    ok = ok && writeAllAt(fd, tail, oldSize) && ::fdatasync(fd) == 0;
    if (!ok)
        (void)::ftruncate(fd, oldSize);
    return ok;
}

void syncFolder(const std::filesystem::path &target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

std::FILE *openRegularForReading(const std::filesystem::path &path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return nullptr;
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never
    // come; with it the open returns at once and fstat tells what it is, so
    // a file swapped for a FIFO after any earlier check cannot block either.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE *file = ::fdopen(fd, "rb");
    if (!file)
        ::close(fd);
    return file;
}

bool mayWrite(const std::filesystem::path &path)
{
    return ::access(path.c_str(), W_OK) == 0;
}

bool isOwnedByUser(const std::filesystem::path &path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

unsigned long processId()
{
    return static_cast<unsigned long>(::getpid());
}

std::optional<FileStamp> stampOf(const std::filesystem::path &path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<unsigned long long>(info.st_dev);
    stamp.file = static_cast<unsigned long long>(info.st_ino);
    stamp.size = static_cast<unsigned long long>(info.st_size);
    stamp.modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    return stamp;
}

ReplaceResult replaceAtomically(const std::filesystem::path &target, std::string_view bytes,
                                const std::function<std::filesystem::path()> &nextTemporary)
{
    // The mode 0666 lets the umask decide, as for any newly saved file.
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = nextTemporary();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return isRefusal(errno) ? ReplaceResult::Refused : ReplaceResult::Failed;
    }
    if (fd < 0)
        return ReplaceResult::Failed;

    struct stat existing;
    if (::stat(target.c_str(), &existing) == 0)
        ::fchmod(fd, existing.st_mode & 07777);

    // The data must be on disk before the rename makes it the file: a crash
    // in between must leave either the old file or the new one, never an
    // empty one.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temporary.c_str());
        return ReplaceResult::Failed;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        // A sticky folder (such as /tmp) takes the new file but will not let
        // it replace another user's file, however writable that file is.
        const int error = errno;
        ::unlink(temporary.c_str());
        return isRefusal(error) ? ReplaceResult::Refused : ReplaceResult::Failed;
    }
    syncFolder(target);
    return ReplaceResult::Replaced;
}

bool writeInPlace(const std::filesystem::path &target, std::string_view bytes)
{
    // No O_CREAT: only an existing file is written this way. O_NONBLOCK
    // keeps a FIFO put in its place from blocking the open.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        const int flags = ::fcntl(fd, F_GETFL);
        ok = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    }
    // Two programs saving the same file this way would interleave their
    // writes and cuts (one cut to the shorter length, the other writing its
    // longer content past it, or cutting after the other wrote: a file
    // with a gap of NULs). The lock makes them take turns; it goes with the
    // close.
    ok = ok && lockExclusively(fd);
    // Asked again under the lock: another save may have changed it between.
    ok = ok && ::fstat(fd, &info) == 0 && withinFileSizeLimit(bytes.size());
    if (!ok) {
        ::close(fd);
        return false;
    }
    // Nothing of the old file is overwritten until the whole new length is
    // known to fit: what goes past the old end is written first, and a
    // failure there leaves the file as it was. The rest then goes over
    // blocks the file already has, which need no free space; a file that
    // grows shorter is cut to length only afterwards.
    const off_t oldSize = info.st_size;
    const std::size_t kept = std::min(bytes.size(), static_cast<std::size_t>(oldSize));
    ok = (bytes.size() <= kept || grow(fd, bytes.substr(kept), oldSize)) &&
         writeAllAt(fd, bytes.substr(0, kept), 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
         ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

} // namespace OsFile
