/*
 * Wraps a POSIX file descriptor in CFile. It opens only regular files, creates new or uniquely
 * named files, and reads and writes whole buffers across interrupted calls. It also seeks, syncs
 * and closes, and throws each system failure as a CFileException carrying errno. Status maps the
 * permission write bits to the readOnly or normal attribute and back, and can set a modification
 * time. Open, CreateUnique and CreateNew first drop any descriptor already held.
 */
#include "platform/storage/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

namespace {

// Any one of these bits set makes a file count as writable.
constexpr mode_t kAllWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

int AccessMode(unsigned flags) {
    // Read-write takes precedence when both write flags are set; neither flag opens for reading
    // only.
    if (flags & CFile::modeReadWrite) {
        return O_RDWR;
    }
    return (flags & CFile::modeWrite) ? O_WRONLY : O_RDONLY;
}

// Only plain files count: a directory or a device standing under the name cannot be opened.
// The descriptor is opened non-blocking so that a FIFO there cannot hang the open.
int OpenPlainFile(const std::string& path, unsigned flags) {
    // Without O_CREAT a missing file fails the open, and O_TRUNC is never added, so existing
    // contents are kept.
    int osFlags = AccessMode(flags) | O_CLOEXEC | O_NONBLOCK;
    if (flags & CFile::modeCreate) {
        osFlags |= O_CREAT;
    }
    int fd;
    do {
        // The process's umask trims 0666; EINTR from a signal retries the open.
        fd = ::open(path.c_str(), osFlags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    // Non-blocking mode is cleared once the file is known to be regular, so later reads and writes
    // wait as usual.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void FillStatus(const struct stat& info, CFileStatus& status) {
    status.m_mtime = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    status.m_size = static_cast<std::uint64_t>(info.st_size);
    // Example: 0444 maps to readOnly, while 0644 or 0464 map to normal.
    status.m_attribute = (info.st_mode & kAllWriteBits) ? CFile::normal : CFile::readOnly;
}

void SetModificationTime(const std::string& path, std::int64_t mtime) {
    // UTIME_OMIT leaves the access time alone; the modification time is set to whole seconds with
    // 0 nanoseconds.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(mtime), 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        throw CFileException(errno);
    }
}

}  // namespace

CFile::~CFile() {
    // Abort never throws, which a destructor requires; an error from close is lost here.
    Abort();
}

bool CFile::Open(const std::string& path, unsigned flags) {
    Abort();
    m_fd = OpenPlainFile(path, flags);
    return IsOpen();
}

bool CFile::CreateUnique(std::string& path) {
    Abort();
    // mkostemp replaces the trailing XXXXXX of the template in place, so on success path holds the
    // name it created.
    m_fd = ::mkostemp(path.data(), O_CLOEXEC);
    return IsOpen();
}

bool CFile::CreateNew(const std::string& path) {
    Abort();
    do {
        // O_EXCL makes the open fail when anything already stands under the name.
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (m_fd < 0 && errno == EINTR);
    return IsOpen();
}

std::size_t CFile::Read(void* buffer, std::size_t count) {
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_fd, out + done, count - done);
        // At the end of the file this returns fewer than count bytes, and 0 when nothing was left.
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw CFileException(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, std::size_t count) {
    const auto* in = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, in + done, count - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw CFileException(errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

std::uint64_t CFile::GetLength() const {
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        throw CFileException(errno);
    }
    return static_cast<std::uint64_t>(info.st_size);
}

std::uint64_t CFile::GetPosition() const {
    const off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    if (position < 0) {
        throw CFileException(errno);
    }
    return static_cast<std::uint64_t>(position);
}

void CFile::SeekToBegin() {
    if (::lseek(m_fd, 0, SEEK_SET) < 0) {
        throw CFileException(errno);
    }
}

void CFile::SeekToEnd() {
    if (::lseek(m_fd, 0, SEEK_END) < 0) {
        throw CFileException(errno);
    }
}

// Writes go straight to the system, so there is nothing of ours to push out.
void CFile::Flush() {
    if (!IsOpen()) {
        throw CFileException(EBADF);
    }
}

void CFile::Sync() {
    if (::fsync(m_fd) != 0) {
        throw CFileException(errno);
    }
}

void CFile::Close() {
    if (!IsOpen()) {
        return;
    }
    const int fd = m_fd;
    // Cleared first, so a close that throws still leaves the object closed, and the destructor
    // does not close the number a second time.
    m_fd = -1;
    // EINTR is not treated as a failure, and the descriptor counts as closed.
    if (::close(fd) != 0 && errno != EINTR) {
        throw CFileException(errno);
    }
}

void CFile::Abort() {
    if (IsOpen()) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool CFile::GetStatus(CFileStatus& status) const {
    struct stat info {};
    if (!IsOpen() || ::fstat(m_fd, &info) != 0) {
        return false;
    }
    FillStatus(info, status);
    return true;
}

bool CFile::GetStatus(const std::string& path, CFileStatus& status) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return false;
    }
    FillStatus(info, status);
    return true;
}

void CFile::SetStatus(const std::string& path, const CFileStatus& status) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        throw CFileException(errno);
    }
    // Keeps the permission, setuid, setgid and sticky bits, without the file-type bits that chmod
    // does not take.
    const mode_t permissions = info.st_mode & 07777;
    const mode_t wanted =
        (status.m_attribute & readOnly) ? (permissions & ~kAllWriteBits) : (permissions | S_IWUSR);
    // chmod is skipped when nothing changes.
    if (wanted != permissions && ::chmod(path.c_str(), wanted) != 0) {
        throw CFileException(errno);
    }
    // An m_mtime of 0 leaves the time stamp unchanged.
    if (status.m_mtime != 0) {
        SetModificationTime(path, status.m_mtime);
    }
}
