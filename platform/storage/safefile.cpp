#include "platform/storage/safefile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kMostCopies = 1000;

// A dot name in the same folder, so the rename stays on one file system.
std::string TempTemplate(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, start) + "." + path.substr(start) + ".XXXXXX";
}

// The new file gets the old one's permissions; a new one those a plain create would give.
void CopyPermissions(const std::string& from, const std::string& to) {
    struct stat info {};
    mode_t mode = 0;
    if (::stat(from.c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::chmod(to.c_str(), mode) != 0) {
        throw CFileException(errno);
    }
}

void CopyBytes(CFile& from, CFile& to) {
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = from.Read(buffer.data(), buffer.size())) > 0;) {
        to.Write(buffer.data(), n);
    }
}

// The first free name of path + suffix, path + suffix + ".1", ..., created and open in `copy`.
std::string CreateCopy(CFile& copy, const std::string& path, const std::string& suffix) {
    for (int n = 0; n < kMostCopies; ++n) {
        std::string name = path + suffix + (n == 0 ? "" : "." + std::to_string(n));
        if (copy.CreateNew(name)) {
            return name;
        }
        if (errno != EEXIST) {
            throw CFileException(errno);
        }
    }
    throw CFileException(EEXIST);
}

}  // namespace

std::string FollowLinks(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    char target[PATH_MAX];
    return ::realpath(path.c_str(), target) != nullptr ? std::string(target) : path;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

CSafeFile::CSafeFile(const std::string& path)
    : m_path(FollowLinks(path)), m_tempPath(TempTemplate(m_path)) {
    if (!m_file.CreateUnique(m_tempPath)) {
        throw CFileException(errno);
    }
    try {
        CopyOldBytes();
        m_file.SeekToBegin();
    } catch (...) {
        m_file.Abort();
        ::unlink(m_tempPath.c_str());
        throw;
    }
}

CSafeFile::~CSafeFile() {
    if (!m_bCommitted) {
        m_file.Abort();
        ::unlink(m_tempPath.c_str());
    }
}

void CSafeFile::CopyOldBytes() {
    CFile old;
    if (old.Open(m_path, CFile::modeRead)) {
        CopyBytes(old, m_file);
    }
}

void CSafeFile::Commit() {
    // The new bytes must be on the disk before the name points at them: a power cut after the
    // rename would otherwise leave an empty or partial file where the old one was.
    m_file.Sync();
    m_file.Close();
    CopyPermissions(m_path, m_tempPath);
    if (std::rename(m_tempPath.c_str(), m_path.c_str()) != 0) {
        throw CFileException(errno);
    }
    m_bCommitted = true;
}

std::string KeepCopy(const std::string& path, const std::string& suffix) {
    const std::string target = FollowLinks(path);
    CFile from;
    if (!from.Open(target, CFile::modeRead)) {
        throw CFileException(errno);
    }
    CFile copy;
    const std::string name = CreateCopy(copy, target, suffix);
    try {
        CopyBytes(from, copy);
        copy.Sync();
        copy.Close();
    } catch (const CFileException&) {
        copy.Abort();
        ::unlink(name.c_str());
        throw;
    }
    return AbsolutePath(name);
}
