#include "platform/datafile.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/archive.h"
#include "platform/file.h"
#include "platform/safefile.h"

namespace {

constexpr unsigned kReadWrite = CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate;
constexpr int kMostCopies = 1000;

DataFileProblemHandler& ProblemHandler() {
    static DataFileProblemHandler handler;
    return handler;
}

// A file that cannot even be opened for reading is left alone.
void ApplyAttributes(const std::string& path, std::uint8_t attribute) {
    CFile file;
    if (!file.Open(path, CFile::modeRead)) {
        return;
    }
    CFileStatus status;
    status.m_mtime = 0;
    status.m_attribute = attribute;
    CFile::SetStatus(path, status);
    file.Close();
}

void OpenForReadWrite(CFile& file, const std::string& path) {
    if (file.Open(path, kReadWrite)) {
        return;
    }
    ApplyAttributes(path, CFile::hidden);
    if (!file.Open(path, kReadWrite)) {
        throw CFileException(errno);
    }
}

void Protect(const std::string& path) {
    try {
        ApplyAttributes(path, CFile::hidden | CFile::readOnly);
    } catch (const CFileException&) {
        // Nothing more can be done for a file whose attributes cannot be set.
    }
}

std::string Absolute(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

bool IsWritable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

std::string SystemError(int nOsError) {
    std::string text = std::strerror(nOsError);
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

// Taken after the failure, before the file is made read-only again: a read-only folder is the
// reason only where the file itself could not be written in place either.
std::string Reason(const std::string& path, int nOsError) {
    const std::string target = FollowLinks(path);
    const std::filesystem::path file = Absolute(target);
    const bool bFileThere = ::access(target.c_str(), F_OK) == 0;
    const bool bFileWritable = bFileThere && IsWritable(target);
    if (!bFileWritable && !IsWritable(FolderOf(target))) {
        return file.parent_path().string() + " is read-only";
    }
    if (bFileThere && !bFileWritable) {
        return file.string() + " is read-only";
    }
    if (nOsError == 0) {
        return file.string() + " could not be written";
    }
    return SystemError(nOsError) + " (" + file.string() + ")";
}

std::string Problem(const std::string& path, const std::string& subject, int nOsError) {
    return subject + " cannot be saved: " + Reason(path, nOsError) + ".";
}

void StoreInto(CFile& file, const std::function<void(CArchive&)>& store) {
    CArchive ar(&file, CArchive::store);
    store(ar);
    ar.Close();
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

void SetDataFileProblemHandler(DataFileProblemHandler handler) {
    ProblemHandler() = std::move(handler);
}

// The handler hears of a problem only once the file is closed and read-only again, since it may
// keep the player (and the program's events) waiting.
void UseDataFile(const std::string& path, const std::string& subject,
                 const std::function<void(CFile&)>& use) {
    std::string problem;
    try {
        CFile file;
        OpenForReadWrite(file, path);
        use(file);
        file.Close();
    } catch (const CFileException& error) {
        problem = Problem(path, subject, error.m_lOsError);
    } catch (const CArchiveException& error) {
        // A record that could not be written out: the same as any other file failure.
        problem = Problem(path, subject, error.m_lOsError);
    }
    Protect(path);
    if (!problem.empty() && ProblemHandler()) {
        ProblemHandler()(problem);
    }
}

void StoreDataFile(CFile& file, const std::string& path,
                   const std::function<void(CArchive&)>& store) {
    if (!IsWritable(FolderOf(FollowLinks(path)))) {
        file.SeekToBegin();
        StoreInto(file, store);
        return;
    }
    CSafeFile safe(path);
    StoreInto(safe.File(), store);
    safe.Commit();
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
    return Absolute(name);
}
